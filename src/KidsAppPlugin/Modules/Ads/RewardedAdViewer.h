#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/Services/AdService.h"
#include "KidsAppPlugin/Modules/Ads/AdLoadState.h"

namespace KidsAppPlugin::Modules::Ads {

/// A rewarded ad where the data places one: it starts loading when first active, once the ad module exists and
/// the ad service is ready, and raises `OnRewardEarned` when the user has earned the reward. Its failures back
/// off as the interstitial's do; a closed ad reloads at once.
class RewardedAdViewer : public Engine::Component {
public:
    static constexpr const char* ADTestUnitId = "sample-rewarded";
    static constexpr int maxAdFailedRetryCount = 5;

    bool useTestAd = true;
    std::string _adUnitId;
    Engine::AdId rewardedAd = 0;
    AdLoadState adLoadState = AdLoadState::None;
    float adFailedRetryDelay = 10;
    int adFailedRetryCounter = 0;
    Engine::Event<> OnRewardEarned;

    void StartLoadingAd();
    /// Whether an ad was put on screen.
    bool ShowRewardedAd();
    bool IsAdLoaded() const { return rewardedAd && adLoadState == AdLoadState::Loaded; }
    float GetDelayForReloadingAfterFail() const;

    void Start() override;
    void OnDestroy() override;

    static void Describe(Engine::Type<RewardedAdViewer>& type);

private:
    void LoadRewardedAd();
    void LoadRewardedAd(float delay);
    bool NetworkReachable() const;
    Engine::Routine LoadAfter(float delay);
    void OnEvent(const Engine::AdEvent& e);
    void ShowFromData() { ShowRewardedAd(); }
};

}  // namespace KidsAppPlugin::Modules::Ads
