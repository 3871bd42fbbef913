/*
 * Connects the settings panel's controls to the stored music and sound switches. Start hooks up
 * the listeners; from then on a flipped toggle goes to its change handler, which writes the
 * preference, sets the toggles again from the preferences and logs an event. The preferences are
 * the only copy of the state: the getters read them directly and nothing is cached here. The panel
 * itself is shown and hidden through CommonCanvasHandler, while music and clicks go through the
 * PluginManager facade.
 */
#include "KidsAppPlugin/SettingsHandler.h"

#include "Engine/Core/Version.h"
#include "KidsAppPlugin/CommonCanvasHandler.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/Modules/FeedBack/EmailHandler.h"
#include "KidsAppPlugin/PluginManager.h"
#include "KidsAppPlugin/PrefsHandler.h"

namespace KidsAppPlugin {
namespace {

using Modules::AnalyticsService::Analytics::AnalyticsHandler;
using Modules::AudioHandler::CommonSound;

void Click() {
    if (auto* facade = PluginManager::Instance()) facade->PlaySound(CommonSound::ButtonClick);
}

const char* OnOff(bool state) { return state ? "on" : "off"; }

}  // namespace

void SettingsHandler::Start() {
    if (auto* facade = PluginManager::Instance()) facade->BindHandlers();
    versionName = Engine::Version();
    // With a version of 1.2 the label reads "Version: 1.2".
    if (versionInfoText) versionInfoText->text = kVersionPrefix + versionName;
    // The listeners capture this, so they are registered with lifetime() to tie them to the
    // component.
    if (musicToggleBtn) musicToggleBtn->onValueChanged.AddListener([this](bool on) { OnMusicChanged(on); }, lifetime());
    if (soundsToggleBtn)
        soundsToggleBtn->onValueChanged.AddListener([this](bool on) { OnSoundsChanged(on); }, lifetime());
    if (closeButton) closeButton->onClick.AddListener([this] { HideSettings(); }, lifetime());
    if (settings)
        if (auto* canvas = CommonCanvasHandler::Instance()) canvas->InitPanel(*settings);
}

void SettingsHandler::RefreshToggles() {
    if (soundsToggleBtn) soundsToggleBtn->SetIsOn(PrefsHandler::GetStatus(PrefsAttribute::SoundsStatus));
    if (musicToggleBtn) musicToggleBtn->SetIsOn(PrefsHandler::GetStatus(PrefsAttribute::MusicStatus));
}

void SettingsHandler::ShowSettings() {
    // Refreshed before the panel appears, so it opens with the stored state; a toggle that
    // differed runs its change handler here.
    RefreshToggles();
    if (settings)
        if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Show, *settings);
}

void SettingsHandler::HideSettings() {
    Click();
    if (settings)
        if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Hide, *settings);
}

void SettingsHandler::OnMusicChanged(bool state) {
    // The preference must be written before RefreshToggles. The toggle then already agrees with it
    // and stays put; in the other order the refresh would put back the old state and run this
    // handler again.
    PrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, state);
    if (auto* facade = PluginManager::Instance()) {
        // Music follows the switch at once; without a facade the preference is still stored and
        // the event still logged.
        if (state)
            facade->PlayBgSound();
        else
            facade->PauseBgMusic();
    }
    RefreshToggles();
    Click();
    AnalyticsHandler::LogEvent("music_turn_on_off", {{"status", std::string(OnOff(state))}});
}

void SettingsHandler::OnSoundsChanged(bool state) {
    // Written first for the same reason as in OnMusicChanged, and because the click below depends
    // on it.
    PrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, state);
    RefreshToggles();
    // The switch is written already: the click is heard when the sounds come on, not when they go off.
    Click();
    AnalyticsHandler::LogEvent("SFX_Turn_on_off", {{"status", std::string(OnOff(state))}});
}

void SettingsHandler::OnSupportClicked() {
    Click();
    Wopple::FeedBack::EmailHandler::SendEmail("");
}

void SettingsHandler::OnRateUsClicked() {
    Click();
    if (auto* facade = PluginManager::Instance()) facade->OpenRateUsInStore();
    AnalyticsHandler::LogEvent("Rate_button_tap", {{"Rate_button_tap", std::string("Rate_button_tap")}});
}

bool SettingsHandler::IsBgmEnabled() const { return PrefsHandler::GetStatus(PrefsAttribute::MusicStatus); }

bool SettingsHandler::IsSfxEnabled() const { return PrefsHandler::GetStatus(PrefsAttribute::SoundsStatus); }

void SettingsHandler::Describe(Engine::Type<SettingsHandler>& type) {
    type.Field("settings", &SettingsHandler::settings)
        .Field("musicToggleBtn", &SettingsHandler::musicToggleBtn)
        .Field("soundsToggleBtn", &SettingsHandler::soundsToggleBtn)
        .Field("closeButton", &SettingsHandler::closeButton)
        .Field("versionInfoText", &SettingsHandler::versionInfoText)
        .Operation("ShowSettings", &SettingsHandler::ShowSettings)
        .Operation("HideSettings", &SettingsHandler::HideSettings)
        .Operation("OnSupportClicked", &SettingsHandler::OnSupportClicked)
        .Operation("OnRateUsClicked", &SettingsHandler::OnRateUsClicked);
}

}  // namespace KidsAppPlugin
