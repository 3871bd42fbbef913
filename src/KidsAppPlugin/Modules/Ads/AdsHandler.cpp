/*
 * Runs ad consent, the start of the ad network and the banner and interstitial viewers behind one
 * component. `Start` asks for consent and then sets up the viewers without waiting for the answer.
 * The network is initialized only after the consent form has answered without error and the
 * service allows ad requests. Later show, hide and load calls are passed to the viewers, and do
 * nothing when that kind of ad is off or has no viewer.
 */
#include "KidsAppPlugin/Modules/Ads/AdsHandler.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Settings.h"
#include "Engine/Scene/Object.h"
#include "KidsAppPlugin/Modules/Ads/BannerAdViewer.h"
#include "KidsAppPlugin/Modules/Ads/InterstitialAdViewer.h"
#include "KidsAppPlugin/Modules/Ads/PrivacyOptionsButton.h"
#include "KidsAppPlugin/PlatformServices.h"
#include "Library/Extensions/Extensions.h"

namespace KidsAppPlugin::Scripts {
namespace {

const char* ConsentName(Engine::ConsentStatus s) {
    switch (s) {
        case Engine::ConsentStatus::Unknown: return "Unknown";
        case Engine::ConsentStatus::NotRequired: return "NotRequired";
        case Engine::ConsentStatus::Required: return "Required";
        case Engine::ConsentStatus::Obtained: return "Obtained";
    }
    // Reached only by a value outside the enum.
    return "Unknown";
}

const char* Bool(bool b) { return b ? "True" : "False"; }

}  // namespace

void AdsHandler::Start() {
    // A second handler destroys its whole object, not just itself, and leaves before asking for
    // consent or adding viewers.
    if (instance_ && instance_.get() != this) {
        Engine::Object::Destroy(&object());
        return;
    }
    instance_ = this;
    // Only a root object is marked to survive scene loads; a child shares the fate of its parent.
    if (!object().parent()) Engine::Object::DontDestroyOnLoad(&object());
    RequestConsent();
    using Library::Extensions::CustomExtensions;
    if (hasBannerAds) {
        _bannerAdViewer = CustomExtensions::GetOrAddComponent<BannerAdViewer>(object());
        _bannerAdViewer->StartLoadingAndShowAd();
    }
    if (hasInterstitialAds) {
        _interstitialAdViewer = CustomExtensions::GetOrAddComponent<InterstitialAdViewer>(object());
        _interstitialAdViewer->StartLoadingAd();
    }
    // Until this is set, the show and hide calls return without effect.
    _adsStarted = true;
}

void AdsHandler::OnDestroy() {
    // A destroyed duplicate must not clear the reference to the handler that stays.
    if (instance_.get() == this) instance_ = nullptr;
}

void AdsHandler::RequestConsent() {
    Engine::AdService* service = PlatformServices::Ads();
    if (!service) return;
    // The answers may come after this component is gone, so the callbacks hold a handle and test
    // it.
    Engine::Handle<AdsHandler> self(this);
    service->UpdateConsentInfo(false, [self, service](const std::string& error) {
        Engine::Log::Info("OnConsentInfoUpdated");
        // An empty string means success. After an error no form is requested, so this pass does
        // not start the network.
        if (!error.empty()) {
            Engine::Log::Error("{}", error);
            return;
        }
        service->LoadAndShowConsentFormIfRequired([self](const std::string& formError) {
            if (self) self->OnConsentFormAnswered(formError);
        });
        // These two lines do not wait for the form, so they may log the state from before it was
        // answered.
        Engine::Log::Info("OnConsentInfoUpdated 2 : {}", Bool(service->CanRequestAds()));
        Engine::Log::Info("Status 2 : {}", ConsentName(service->GetConsentStatus()));
    });
}

void AdsHandler::OnConsentFormAnswered(const std::string& error) {
    Engine::AdService* service = PlatformServices::Ads();
    Engine::Log::Info("Load and Show ConsentForm");
    // Written before the error check, so a form that failed is also recorded as shown.
    PlatformServices::Prefs().SetInt(IS_CONSENT_SHOWN_KEY, 1);
    if (!error.empty()) {
        Engine::Log::Error("{}", error);
        return;
    }
    if (!service) return;
    Engine::Log::Info("OnConsentInfoUpdated 1 : {}", Bool(service->CanRequestAds()));
    Engine::Log::Info("Status 1 : {}", ConsentName(service->GetConsentStatus()));
    if (service->CanRequestAds()) InitializeAdNetwork();
    // The button can be pressed only while the service requires privacy options; with no active
    // button there is nothing to update.
    if (auto* button = PrivacyOptionsButton::Active())
        if (button->privacyButton)
            button->privacyButton->interactable =
                service->GetPrivacyOptionsStatus() == Engine::PrivacyOptionsStatus::Required;
}

void AdsHandler::InitializeAdNetwork() {
    Engine::AdService* service = PlatformServices::Ads();
    Engine::Log::Info("Initializing the ad network");
    // Set before `Initialize`, so that the network starts with it. `OnConsentFormAnswered` has
    // already checked that a service exists.
    if (isChildDirected) service->SetChildDirected(true);
    Engine::Handle<AdsHandler> self(this);
    service->Initialize([self](const Engine::AdAdapters& adapters) {
        Engine::Log::Info("Ad network initialization complete, with {} adapters", adapters.size());
        for (auto& [name, ready] : adapters)
            Engine::Log::Info(ready ? "Adapter: " + name + " is initialized." : "Adapter: " + name + " not ready.");
        // Set once the network has answered, even if some adapters reported that they are not
        // ready.
        if (self) self->isInitialized_ = true;
    });
}

void AdsHandler::ShowBannerAd() {
    if (!hasBannerAds || !_adsStarted || !_bannerAdViewer) return;
    _bannerAdViewer->SetAdVisibility(true);
}

void AdsHandler::HideBannerAd() {
    if (!hasBannerAds || !_adsStarted || !_bannerAdViewer) return;
    _bannerAdViewer->SetAdVisibility(false);
}

void AdsHandler::ShowInterstitialAd() {
    if (!hasInterstitialAds || !_adsStarted || !_interstitialAdViewer) return;
    _interstitialAdViewer->ShowInterstitialAd();
}

void AdsHandler::LoadBannerAd() {
    if (hasBannerAds && _bannerAdViewer) _bannerAdViewer->DestroyAndReload();
}

void AdsHandler::LoadInterstitialAd() {
    if (hasInterstitialAds && _adsStarted && _interstitialAdViewer) _interstitialAdViewer->LoadInterstitialAd();
}

std::string AdsHandler::BannerADUnitId() const {
    // The test id wins over everything, then the handler's own id; the settings are asked only
    // when that one is empty. With no settings either, the result is empty.
    if (useBannerTestId) return kSampleBannerUnitId;
    if (_bannerADUnitId.empty() && PlatformServices::Settings()) return PlatformServices::Settings()->bannerAdUnitId;
    return _bannerADUnitId;
}

std::string AdsHandler::InterstitialADUnitId() const {
    if (useInterstitialTestId) return kSampleInterstitialUnitId;
    // The same order of choice as for the banner.
    if (_interstitialADUnitId.empty() && PlatformServices::Settings())
        return PlatformServices::Settings()->interstitialAdUnitId;
    return _interstitialADUnitId;
}

Engine::BannerSize AdsHandler::BannerAdSize() const {
    switch (bannerAdSize) {
        case BannerAdSizeEnum::Banner: return Engine::BannerSize::Banner;
        case BannerAdSizeEnum::MediumRectangle: return Engine::BannerSize::MediumRectangle;
        case BannerAdSizeEnum::LeaderBoard: return Engine::BannerSize::LeaderBoard;
        case BannerAdSizeEnum::AdaptiveBanner: return Engine::BannerSize::Adaptive;
    }
    // A number outside the enum is logged and treated as the plain banner.
    Engine::Log::Error("Ad Size Not Proper");
    return Engine::BannerSize::Banner;
}

int AdsHandler::BannerAdPixelWidth() const {
    // Only the adaptive size needs a width; the others get 0. On a screen 1080 pixels wide the
    // result is 1080, or `bannerAdWidth` when the custom width is on.
    if (bannerAdSize != BannerAdSizeEnum::AdaptiveBanner) return 0;
    return bannerAdCustomWidth ? bannerAdWidth : Engine::Screen::size().x;
}

bool AdsHandler::IsBannerAdShowing() const { return _bannerAdViewer && _bannerAdViewer->IsShowing(); }

glm::vec2 AdsHandler::BannerSize() const {
    Engine::AdService* service = PlatformServices::Ads();
    // Zero stands for "no banner", so callers need not check for a service, viewer or view first.
    if (!service || !_bannerAdViewer || !_bannerAdViewer->bannerView()) return glm::vec2(0);
    return glm::vec2(service->BannerPixels(_bannerAdViewer->bannerView()));
}

bool AdsHandler::IsNetworkReachable() {
    // Each call without a connection logs the warning again.
    if (PlatformServices::NetworkReachable()) return true;
    Engine::Log::Warning("No Internet Connection");
    return false;
}

void AdsHandler::OnApplicationFocus(bool focused) {
    // On return to the app a banner that counts as showing is shown again; a hidden one stays
    // hidden.
    if (focused && _bannerAdViewer && _bannerAdViewer->IsShowing() && hasBannerAds && _adsStarted)
        _bannerAdViewer->SetAdVisibility(true);
}

void AdsHandler::Describe(Engine::Type<AdsHandler>& type) {
    // Only configuration is listed here; the viewers and the started and initialized flags are
    // run-time state and left out.
    type.Field("isChildDirected", &AdsHandler::isChildDirected)
        .Field("hasBannerAds", &AdsHandler::hasBannerAds)
        .Field("ShowBannerAtStart", &AdsHandler::ShowBannerAtStart)
        .Field("useBannerTestId", &AdsHandler::useBannerTestId)
        .Field("_bannerADUnitId", &AdsHandler::_bannerADUnitId)
        .Field("bannerAdPosition", &AdsHandler::bannerAdPosition)
        .Field("bannerAdSize", &AdsHandler::bannerAdSize)
        .Field("bannerAdCustomWidth", &AdsHandler::bannerAdCustomWidth)
        .Field("bannerAdWidth", &AdsHandler::bannerAdWidth)
        .Field("hasInterstitialAds", &AdsHandler::hasInterstitialAds)
        .Field("useInterstitialTestId", &AdsHandler::useInterstitialTestId)
        .Field("_interstitialADUnitId", &AdsHandler::_interstitialADUnitId)
        .Field("TimeBetweenInterstitialAdInSecs", &AdsHandler::TimeBetweenInterstitialAdInSecs);
}

}  // namespace KidsAppPlugin::Scripts
