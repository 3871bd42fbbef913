#pragma once

#include <glm/glm.hpp>
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/Services/AdService.h"

class InterstitialAdViewer;

namespace KidsAppPlugin::Scripts {

class BannerAdViewer;

enum class BannerAdSizeEnum { Banner = 0, MediumRectangle = 2, LeaderBoard = 4, AdaptiveBanner = 5 };

/// The ad module: one persistent instance that asks for consent, starts the ad service only when the consent flow
/// allows requests (every request tagged as directed at children), makes the banner and interstitial viewers on its
/// own object, and is the one door through which screens and games show or hide the banner and ask for an
/// interstitial. Reachable once it has become active; null before.
class AdsHandler : public Engine::Component {
public:
    static constexpr const char* IS_CONSENT_SHOWN_KEY = "IS_CONSENT_SHOWN_KEY";
    static constexpr const char* kSampleBannerUnitId = "sample-banner";
    static constexpr const char* kSampleInterstitialUnitId = "sample-interstitial";

    bool isChildDirected = true;
    bool hasBannerAds = false;
    bool ShowBannerAtStart = false;
    bool useBannerTestId = true;
    std::string _bannerADUnitId;
    Engine::AdPosition bannerAdPosition = Engine::AdPosition::Bottom;
    BannerAdSizeEnum bannerAdSize = BannerAdSizeEnum::Banner;
    bool bannerAdCustomWidth = false;
    int bannerAdWidth = 0;
    bool hasInterstitialAds = false;
    bool useInterstitialTestId = true;
    std::string _interstitialADUnitId;
    float TimeBetweenInterstitialAdInSecs = 90;

    static AdsHandler* Instance() { return instance_.get(); }

    void ShowBannerAd();
    void HideBannerAd();
    void ShowInterstitialAd();
    void LoadBannerAd();

    bool IsInitialized() const { return isInitialized_; }
    std::string BannerADUnitId() const;
    std::string InterstitialADUnitId() const;
    /// The service's banner size and, for an adaptive banner, its width in pixels.
    Engine::BannerSize BannerAdSize() const;
    int BannerAdPixelWidth() const;
    bool IsBannerAdShowing() const;
    glm::vec2 BannerSize() const;
    static bool IsNetworkReachable();

    KidsAppPlugin::Scripts::BannerAdViewer* bannerAdViewer() const { return _bannerAdViewer.get(); }
    InterstitialAdViewer* interstitialAdViewer() const { return _interstitialAdViewer.get(); }

    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    static void Describe(Engine::Type<AdsHandler>& type);

private:
    void RequestConsent();
    void OnConsentFormAnswered(const std::string& error);
    void InitializeAdNetwork();
    void LoadInterstitialAd();

    static inline Engine::Handle<AdsHandler> instance_;
    bool isInitialized_ = false;
    bool _adsStarted = false;
    Engine::Handle<BannerAdViewer> _bannerAdViewer;
    Engine::Handle<InterstitialAdViewer> _interstitialAdViewer;
};

}  // namespace KidsAppPlugin::Scripts
