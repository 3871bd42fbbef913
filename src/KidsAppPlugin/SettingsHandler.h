#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace KidsAppPlugin {

/// The settings panel: the music and sound switches, the app's version, and buttons for the support mail and the
/// store page. The switches live in the preferences; the toggles only mirror them.
class SettingsHandler : public Engine::Component {
public:
    static constexpr const char* kVersionPrefix = "Version: ";

    Engine::Handle<Engine::Object> settings;
    Engine::Handle<Engine::Toggle> musicToggleBtn;
    Engine::Handle<Engine::Toggle> soundsToggleBtn;
    Engine::Handle<Engine::Button> closeButton;
    Engine::Handle<Engine::Text> versionInfoText;
    std::string versionName;  // taken when first active

    void ShowSettings();
    void HideSettings();
    bool IsBgmEnabled() const;
    bool IsSfxEnabled() const;
    void OnSupportClicked();
    void OnRateUsClicked();

    void Start() override;

    static void Describe(Engine::Type<SettingsHandler>& type);

private:
    /// Setting a toggle to another state runs its change handler too.
    void RefreshToggles();
    void OnMusicChanged(bool state);
    void OnSoundsChanged(bool state);
};

}  // namespace KidsAppPlugin
