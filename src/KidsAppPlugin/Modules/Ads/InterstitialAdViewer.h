#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Scene/Type.h"
#include "Engine/Services/AdService.h"
#include "KidsAppPlugin/Modules/Ads/AdLoadState.h"
#include "QRV/GameUtils/SingletonBehaviour.h"

/// The interstitial's load cycle and its minimum gap between two shows. Loads wait for the ad service; a failure
/// reloads after a wait that grows after five in a row and stops after twenty, until the next show request.
class InterstitialAdViewer : public QRV::GameUtils::SingletonBehaviour<InterstitialAdViewer> {
public:
    static constexpr float kFirstLoadDelay = 2;  // seconds
    static constexpr float kAfterCloseDelay = 5;
    static constexpr int maxAdFailedRetryCount = 5;

    Engine::AdId interstitialAd = 0;
    float LastInterstitialShownTime = 0;  // app time, seconds
    AdLoadState adLoadState = AdLoadState::None;
    float adFailedRetryDelay = 10;
    int adFailedRetryCounter = 0;

    void StartLoadingAd();
    void LoadInterstitialAd();
    void LoadInterstitialAd(float delay);
    void ShowInterstitialAd();
    float GetDelayForReloadingAfterFail() const;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Engine::Type<InterstitialAdViewer>& type);

private:
    Engine::Routine LoadAfter(float delay);
    void OnEvent(const Engine::AdEvent& e);
};
