/*
 * Fills one shared panel anew for each message and leaves showing and hiding it to the common
 * canvas. Every request follows the same order: reset, set the texts, add the buttons it needs,
 * show. Because the panel, its buttons and the two kept callbacks are shared, a new request
 * replaces the one before it and nothing is queued.
 */
#include "KidsAppPlugin/PopUpDialogHandler.h"

#include "KidsAppPlugin/CommonCanvasHandler.h"
#include "KidsAppPlugin/PluginManager.h"

namespace KidsAppPlugin {

// The labels are found before ResetPopUp, which clears their text. That reset also wipes anything
// already filled in, so pop-ups should be requested after this has run.
void PopUpDialogHandler::Start() {
    if (auto* facade = PluginManager::Instance()) facade->BindHandlers();
    if (positiveBtn) _positiveBtnLabel = positiveBtn->object().GetComponentInChildren<Engine::Text>(true);
    if (negativeBtn) _negativeBtnLabel = negativeBtn->object().GetComponentInChildren<Engine::Text>(true);
    ResetPopUp();
    if (popUpDailog)
        if (auto* canvas = CommonCanvasHandler::Instance()) canvas->InitPanel(*popUpDailog);
}

void PopUpDialogHandler::ResetPopUp() {
    SetTexts("", "");
    for (auto* label : {_positiveBtnLabel.get(), _negativeBtnLabel.get()})
        if (label) label->text.clear();
    for (auto* button : {positiveBtn.get(), negativeBtn.get()})
        if (button) {
            // Without this, listeners would pile up: after two requests one click would run the
            // callback twice. The kept callbacks are not cleared here, so what they captured lives
            // on until the same button is given a new one.
            button->onClick.RemoveAllListeners();
            button->object().SetActive(false);
        }
}

void PopUpDialogHandler::SetTexts(const std::string& title, const std::string& message) {
    if (titleField) titleField->text = title;
    if (messageField) messageField->text = message;
}

// `kept` must be a member of this component, because the listener holds its address and reads it
// at the click. The callback is stored even when the button is missing, but then nothing runs it.
void PopUpDialogHandler::AddButton(Engine::Button* button, Engine::Text* label, const std::string& text, Callback& kept,
                                   Callback callback) {
    kept = std::move(callback);
    if (!button) return;
    button->object().SetActive(true);
    if (label) label->text = text;
    Engine::Handle<PopUpDialogHandler> self(this);
    Callback* which = &kept;
    button->onClick.AddListener(
        [self, which] {
            if (!self) return;
            // Runs a copy, since the callback may request another pop-up and so assign over the
            // kept function while it is still running.
            Callback run = *which;
            if (run) run();
            // Tested again because the callback may have destroyed this component.
            if (self) self->HidePopUpDialog();
        },
        lifetime());
}

void PopUpDialogHandler::Show() {
    if (!popUpDailog) return;
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Show, *popUpDailog);
}

// Leaves both buttons inactive, so the user has nothing here to close it with; the caller ends it
// with HidePopUpDialog.
void PopUpDialogHandler::ShowPopUpWithNoButton(const std::string& title, const std::string& message) {
    ResetPopUp();
    SetTexts(title, message);
    Show();
}

// Uses the positive button; the negative one stays inactive from the reset.
void PopUpDialogHandler::ShowPopUpWithSingleButton(const std::string& title, const std::string& message,
                                                   const std::string& btnLabel, Callback onBtnClick) {
    ResetPopUp();
    SetTexts(title, message);
    AddButton(positiveBtn.get(), _positiveBtnLabel.get(), btnLabel, _onPositiveBtnClicked, std::move(onBtnClick));
    Show();
}

void PopUpDialogHandler::ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                                   const std::string& positivebtnLabel, Callback onPositiveBtnClick,
                                                   const std::string& negativebtnLabel, Callback onNegativeBtnClick) {
    ResetPopUp();
    SetTexts(title, message);
    AddButton(positiveBtn.get(), _positiveBtnLabel.get(), positivebtnLabel, _onPositiveBtnClicked,
              std::move(onPositiveBtnClick));
    AddButton(negativeBtn.get(), _negativeBtnLabel.get(), negativebtnLabel, _onNegativeBtnClicked,
              std::move(onNegativeBtnClick));
    Show();
}

// Texts, listeners and callbacks stay as they are, since the next request resets the panel before
// filling it.
void PopUpDialogHandler::HidePopUpDialog() {
    if (!popUpDailog) return;
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Hide, *popUpDailog);
}

void PopUpDialogHandler::Describe(Engine::Type<PopUpDialogHandler>& type) {
    type.Field("popUpDailog", &PopUpDialogHandler::popUpDailog)
        .Field("titleField", &PopUpDialogHandler::titleField)
        .Field("messageField", &PopUpDialogHandler::messageField)
        .Field("positiveBtn", &PopUpDialogHandler::positiveBtn)
        .Field("negativeBtn", &PopUpDialogHandler::negativeBtn);
}

}  // namespace KidsAppPlugin
