#include "KidsAppPlugin/SettingsHandler.h"

#include "KidsAppPlugin/CommonCanvasHandler.h"
#include "KidsAppPlugin/PluginManager.h"
#include "KidsAppPlugin/PrefsHandler.h"

namespace KidsAppPlugin {

void SettingsHandler::Start() {
    if (auto* facade = PluginManager::Instance()) facade->BindHandlers();
    if (settings)
        if (auto* canvas = CommonCanvasHandler::Instance()) canvas->InitPanel(*settings);
}

void SettingsHandler::ShowSettings() {
    if (settings)
        if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Show, *settings);
}

void SettingsHandler::HideSettings() {
    if (auto* facade = PluginManager::Instance()) facade->PlaySound(Modules::AudioHandler::CommonSound::ButtonClick);
    if (settings)
        if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Hide, *settings);
}

bool SettingsHandler::IsBgmEnabled() const { return PrefsHandler::GetStatus(PrefsAttribute::MusicStatus); }

bool SettingsHandler::IsSfxEnabled() const { return PrefsHandler::GetStatus(PrefsAttribute::SoundsStatus); }

}  // namespace KidsAppPlugin
