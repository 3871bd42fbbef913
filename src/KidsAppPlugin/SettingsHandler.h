#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace KidsAppPlugin {

/// The settings panel's handler. So far it answers the two switches and shows or hides its panel, when the data
/// gives one; the panel's controls come with the grown-ups' side.
class SettingsHandler : public Engine::Component {
public:
    Engine::Handle<Engine::Object> settings;

    void ShowSettings();
    void HideSettings();
    bool IsBgmEnabled() const;
    bool IsSfxEnabled() const;

    void Start() override;

    static void Describe(Engine::Type<SettingsHandler>& type) {
        type.Field("settings", &SettingsHandler::settings)
            .Operation("ShowSettings", &SettingsHandler::ShowSettings)
            .Operation("HideSettings", &SettingsHandler::HideSettings);
    }
};

}  // namespace KidsAppPlugin
