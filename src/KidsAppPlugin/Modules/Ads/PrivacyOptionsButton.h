#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Button.h"

namespace KidsAppPlugin::Scripts {

/// A button that reopens the consent service's privacy-options form. It decides once, when first active, whether
/// it is shown (the options are required and the consent flow has answered before); a later answer changes only
/// whether it can be pressed.
class PrivacyOptionsButton : public Engine::Component {
public:
    static constexpr const char* IS_CONSENT_SHOWN_KEY = "IS_CONSENT_SHOWN_KEY";

    Engine::Handle<Engine::Button> privacyButton;

    /// An active privacy-options button in the loaded scenes, or null.
    static PrivacyOptionsButton* Active();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Engine::Type<PrivacyOptionsButton>&) {}

private:
    void OnClick();
};

}  // namespace KidsAppPlugin::Scripts
