/*
 * Runs a keypad that collects digits in text fields and checks them as a year of birth. Start
 * wires the buttons, ShowParentalGate stores the caller's action and shows the panel, and
 * OnButtonClicked fills the fields and passes the joined digits to CheckAnswer once they are full.
 * A passing year schedules the stored action. The fields themselves are the input state, with the
 * placeholder marking those still to fill.
 */
#include "KidsAppPlugin/Modules/ParentalGate/ParentalGateHandler.h"

#include <charconv>

#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Scene/Object.h"
#include "KidsAppPlugin/CommonCanvasHandler.h"
#include "KidsAppPlugin/Log.h"
#include "KidsAppPlugin/PluginManager.h"

namespace KidsAppPlugin::Modules::ParentalGate::Scripts {
namespace {

using Modules::AudioHandler::CommonSound;

constexpr int kDigits = 10;

void Play(CommonSound sound) {
    if (auto* facade = PluginManager::Instance()) facade->PlaySound(sound);
}

void BlockTouch(bool value) {
    if (auto* facade = PluginManager::Instance()) facade->BlockTouch(value);
}

}  // namespace

void ParentalGateHandler::Start() {
    if (auto* facade = PluginManager::Instance()) facade->BindHandlers();
    if (closeButton) closeButton->onClick.AddListener([this] { HideParentalGate(); }, lifetime());
    if (parentalGate)
        if (auto* canvas = CommonCanvasHandler::Instance()) canvas->InitPanel(*parentalGate);
    for (auto& field : inputTexts)
        if (field) field->text = kEmptyField;
    int digit = 1;
    for (auto& key : inputButtons) {
        if (key) {
            const int number = digit;
            if (auto* label = key->object().GetComponentInChildren<Engine::Text>(true))
                label->text = std::to_string(number);
            key->onClick.AddListener([this, number] { OnButtonClicked(number); }, lifetime());
        }
        // After 9 comes (9 + 1) % 10 = 0, and an eleventh key would get 1 again. The step stands
        // outside the null test, so a missing key still uses up its digit.
        digit = (digit + 1) % kDigits;
    }
    ResetGate();
}

void ParentalGateHandler::ResetGate() {
    for (auto& field : inputTexts)
        if (field) field->text = kEmptyField;
    BlockTouch(false);
}

void ParentalGateHandler::ShowParentalGate(std::function<void()> onAccessGranted) {
    _onAccessGranted = std::move(onAccessGranted);
    // A checked year stays in the fields. Without this reset the next showing would start full,
    // and its first tap would check the old year again.
    ResetGate();
    if (parentalGate)
        if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Show, *parentalGate);
}

void ParentalGateHandler::OnButtonClicked(int number) {
    Play(CommonSound::ButtonClick);
    for (auto& field : inputTexts)
        if (field && field->text == kEmptyField) {
            field->text = std::to_string(number);
            break;
        }
    std::string answer;
    for (auto& field : inputTexts) {
        if (!field) continue;
        // One unfilled field ends the call, so the check runs on the tap that fills the last one:
        // with four fields, taps 1, 9, 9, 0 give "1990" on the fourth.
        if (field->text == kEmptyField) return;
        answer += field->text;
    }
    CheckAnswer(answer);
    // The hide that the check started frees touch again when it ends.
    BlockTouch(true);
}

void ParentalGateHandler::CheckAnswer(const std::string& answer) {
    int yearOfBirth = 0;
    auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), yearOfBirth);
    // from_chars stops at the first character that is not a digit without reporting an error, so
    // the end is compared too; "19x5" would otherwise pass as 19.
    if (answer.empty() || error != std::errc() || end != answer.data() + answer.size()) {
        ::Log::PrintError("Unable to parse dob!");
    } else {
        const int age = Engine::DeviceInfo::Now().year - yearOfBirth;
        // Both limits are included: in 2024, 2006 gives 18 and 1924 gives 100, which pass, while
        // 2007 gives 17 and is refused.
        if (age >= MinAge && age <= MaxAge) {
            ::Log::Print("Access granted!");
            Invoke([this] { OnCorrectAns(); }, Duration);
        } else {
            ::Log::Print("Access denied!");
            Play(CommonSound::Error);
        }
    }
    // Reached after a pass, a refusal and an unreadable year alike, so a showing allows one
    // complete answer.
    Hide();
}

void ParentalGateHandler::OnCorrectAns() {
    if (_onAccessGranted) {
        // Taken first: the action may show the gate again and leave a new one.
        auto action = std::move(_onAccessGranted);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly to keep
        // a spent action from running twice.
        _onAccessGranted = nullptr;
        action();
    }
}

void ParentalGateHandler::HideParentalGate() {
    Play(CommonSound::ButtonClick);
    Hide();
}

void ParentalGateHandler::Hide() {
    if (parentalGate)
        if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Hide, *parentalGate);
}

void ParentalGateHandler::Describe(Engine::Type<ParentalGateHandler>& type) {
    type.Field("parentalGate", &ParentalGateHandler::parentalGate)
        .Field("inputTexts", &ParentalGateHandler::inputTexts)
        .Field("inputButtons", &ParentalGateHandler::inputButtons)
        .Field("closeButton", &ParentalGateHandler::closeButton)
        .Operation("OnButtonClicked", &ParentalGateHandler::OnButtonClicked)
        .Operation("HideParentalGate", &ParentalGateHandler::HideParentalGate);
}

}  // namespace KidsAppPlugin::Modules::ParentalGate::Scripts
