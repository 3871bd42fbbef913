/*
 * Declares a component that holds handles to a panel's parts and reuses them for every message.
 * The public handles are exposed as fields through Describe, while the labels and callbacks are
 * filled in at run time.
 */
#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace KidsAppPlugin {

/// The general message pop-up: a title, a message and none, one or two buttons. A button runs its callback and
/// hides the pop-up; it plays no sound.
class PopUpDialogHandler : public Engine::Component {
public:
    using Callback = std::function<void()>;

    // The panel the canvas shows and hides. While it is null, requests still fill the texts and
    // buttons but nothing appears.
    Engine::Handle<Engine::Object> popUpDailog;
    Engine::Handle<Engine::Text> titleField;
    Engine::Handle<Engine::Text> messageField;
    // Serves the single-button form as well as the first button of the double one.
    Engine::Handle<Engine::Button> positiveBtn;
    Engine::Handle<Engine::Button> negativeBtn;

    void ShowPopUpWithNoButton(const std::string& title, const std::string& message);
    void ShowPopUpWithSingleButton(const std::string& title, const std::string& message, const std::string& btnLabel,
                                   Callback onBtnClick);
    void ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                   const std::string& positivebtnLabel, Callback onPositiveBtnClick,
                                   const std::string& negativebtnLabel, Callback onNegativeBtnClick);
    void HidePopUpDialog();

    void Start() override;

    static void Describe(Engine::Type<PopUpDialogHandler>& type);

private:
    // Empties the texts, drops the listeners and deactivates both buttons.
    void ResetPopUp();
    void SetTexts(const std::string& title, const std::string& message);
    void AddButton(Engine::Button* button, Engine::Text* label, const std::string& text, Callback& kept,
                   Callback callback);
    void Show();

    // Found beneath the buttons in Start, and null if a button has no text.
    Engine::Handle<Engine::Text> _positiveBtnLabel;
    Engine::Handle<Engine::Text> _negativeBtnLabel;
    // Read at the click, not when the listener is added.
    Callback _onPositiveBtnClicked;
    Callback _onNegativeBtnClicked;
};

}  // namespace KidsAppPlugin
