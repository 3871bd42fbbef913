/*
 * Shows the consent service's privacy options form when its button is pressed, and keeps a shared
 * list of enabled instances from which Active answers. Awake must find the button before Start
 * attaches the click listener. The service is asked through Required in Start, for visibility, and
 * again after each form, for whether the button can be pressed.
 */
#include "KidsAppPlugin/Modules/Ads/PrivacyOptionsButton.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Services/AdService.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/PlatformServices.h"

namespace KidsAppPlugin::Scripts {
namespace {

std::vector<PrivacyOptionsButton*>& Enabled() {
    // Raw pointers are enough here because OnEnable adds and OnDisable removes each instance.
    // Active returns the front, the one enabled longest.
    static std::vector<PrivacyOptionsButton*> all;
    return all;
}

bool Required() {
    Engine::AdService* service = PlatformServices::Ads();
    // Without an ad service the options count as not required, so the button is hidden.
    return service && service->GetPrivacyOptionsStatus() == Engine::PrivacyOptionsStatus::Required;
}

}  // namespace

PrivacyOptionsButton* PrivacyOptionsButton::Active() { return Enabled().empty() ? nullptr : Enabled().front(); }

void PrivacyOptionsButton::Awake() { privacyButton = object().GetComponent<Engine::Button>(); }

void PrivacyOptionsButton::OnEnable() { Enabled().push_back(this); }

void PrivacyOptionsButton::OnDisable() { std::erase(Enabled(), this); }

void PrivacyOptionsButton::Start() {
    if (privacyButton) {
        Engine::Handle<PrivacyOptionsButton> self(this);
        privacyButton->onClick.AddListener(
            [self] {
                if (self) self->OnClick();
            },
            lifetime());
    }
    object().SetActive(Required() && PlatformServices::Prefs().HasKey(IS_CONSENT_SHOWN_KEY));
}

void PrivacyOptionsButton::OnClick() {
    Engine::Log::Info("Showing privacy options form using button.");
    Modules::AnalyticsService::Analytics::AnalyticsHandler::LogEvent("settings_ump");
    Engine::AdService* service = PlatformServices::Ads();
    if (!service) return;
    Engine::Handle<PrivacyOptionsButton> self(this);
    service->ShowPrivacyOptionsForm([self](const std::string& error) {
        if (!error.empty()) Engine::Log::Error("Error showing privacy options form with error: {}", error);
        // The answer may arrive after the button is gone, hence both checks. This runs after an
        // error too.
        if (self && self->privacyButton) self->privacyButton->interactable = Required();
    });
}

}  // namespace KidsAppPlugin::Scripts
