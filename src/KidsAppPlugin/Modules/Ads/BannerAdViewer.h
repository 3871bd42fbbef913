#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Scene/Type.h"
#include "Engine/Services/AdService.h"
#include "QRV/GameUtils/SingletonBehaviour.h"

namespace KidsAppPlugin::Scripts {

/// The banner's load cycle: wait for the ad service, create the view, load it; after a load error a new view
/// 10 s later, and while offline a new attempt every 30 s, without limit. A fresh view is shown or hidden by the
/// module's `ShowBannerAtStart`.
class BannerAdViewer : public QRV::GameUtils::SingletonBehaviour<BannerAdViewer> {
public:
    static constexpr float _retryDelayAfterError = 10;  // seconds
    static constexpr float kOfflineRetryDelay = 30;     // seconds

    void StartLoadingAndShowAd();
    void DestroyAndReload();
    void DestroyAd();
    void SetAdVisibility(bool value);
    bool IsShowing() const { return isShowing_; }
    Engine::AdId bannerView() const { return _bannerView; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Engine::Type<BannerAdViewer>&) {}

private:
    void CreateView();
    void Load();
    void OnEvent(const Engine::AdEvent& e);

    Engine::AdId _bannerView = 0;
    Engine::RoutineHandle adLoadRoutine;
    bool isShowing_ = false;
};

}  // namespace KidsAppPlugin::Scripts
