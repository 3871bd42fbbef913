#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace KidsAppPlugin::Modules::Ads {

/// Puts the sample ads of the local ad service on screen: its consent form, privacy options, interstitial and
/// rewarded panels and its banner, each an object of the data that says plainly that it is a sample. The panels'
/// close buttons call `ClosePanel`. With another ad service, or with ads off, it shows nothing.
class SampleAdsView : public Engine::Component {
public:
    Engine::Handle<Engine::Object> consentForm;
    Engine::Handle<Engine::Object> privacyOptionsForm;
    Engine::Handle<Engine::Object> interstitial;
    Engine::Handle<Engine::Object> rewarded;
    Engine::Handle<Engine::Object> bottomBanner;
    Engine::Handle<Engine::Object> topBanner;

    /// The child closes the panel on screen (or agrees to the consent form).
    void ClosePanel();

    void Start() override;
    void LateUpdate() override;

    static void Describe(Engine::Type<SampleAdsView>& type);
};

}  // namespace KidsAppPlugin::Modules::Ads
