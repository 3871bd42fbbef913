#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace KidsAppPlugin::Modules::ParentalGate::Scripts {

/// The gate before everything a child should not reach alone: a keypad asks for a year of birth, and the caller's
/// action runs only when it gives an age from `MinAge` to `MaxAge`. One action waits at a time; each showing
/// replaces it, and a wrong answer or the close button leaves it unrun.
class ParentalGateHandler : public Engine::Component {
public:
    static constexpr int MinAge = 18;
    static constexpr int MaxAge = 100;
    static constexpr float Duration = 0.52f;  // seconds from a passing answer to the action: the hide has ended
    static constexpr const char* kEmptyField = "-";

    Engine::Handle<Engine::Object> parentalGate;
    std::vector<Engine::Handle<Engine::Text>> inputTexts;      // the year's digits, in reading order
    std::vector<Engine::Handle<Engine::Button>> inputButtons;  // given 1 to 9, then 0, in list order
    Engine::Handle<Engine::Button> closeButton;

    void ShowParentalGate(std::function<void()> onAccessGranted);
    void OnButtonClicked(int number);
    void HideParentalGate();

    void Start() override;

    static void Describe(Engine::Type<ParentalGateHandler>& type);

private:
    void ResetGate();
    void CheckAnswer(const std::string& answer);
    void OnCorrectAns();
    void Hide();

    std::function<void()> _onAccessGranted;
};

}  // namespace KidsAppPlugin::Modules::ParentalGate::Scripts
