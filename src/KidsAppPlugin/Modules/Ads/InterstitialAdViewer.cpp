/*
 * Loads one interstitial at a time and decides whether a show request may go through. adLoadState
 * drives it: a load sets Loading, LoadAfter hands the request to the ad service, and OnEvent moves
 * the state to Loaded, Failed or None as the service reports back. ShowInterstitialAd reads that
 * state, and either shows the ad, declines, or starts a load. Failures and closed ads lead back
 * into LoadInterstitialAd(delay), so the cycle feeds itself.
 */
#include "KidsAppPlugin/Modules/Ads/InterstitialAdViewer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"
#include "KidsAppPlugin/Modules/Ads/AdRetryInternal.h"
#include "KidsAppPlugin/Modules/Ads/AdsHandler.h"
#include "KidsAppPlugin/PlatformServices.h"
#include "Library/Extensions/Extensions.h"

using KidsAppPlugin::PlatformServices;
using KidsAppPlugin::Scripts::AdsHandler;

namespace {

float Now() { return Engine::Runtime::Current().time(); }

}  // namespace

void InterstitialAdViewer::Awake() {
    // A second instance destroys its own object and returns before the base Awake, so the first
    // one stays registered.
    if (Instance() && Instance() != this) {
        Engine::Object::Destroy(&object());
        return;
    }
    SingletonBehaviour::Awake();
    // The gap counts from here even though nothing has been shown. With a gap of 90, a viewer that
    // wakes at 3 s refuses a show at 50 s (47 < 90) and allows one from 93 s.
    LastInterstitialShownTime = Now();
    if (!object().parent()) Engine::Object::DontDestroyOnLoad(&object());
}

void InterstitialAdViewer::OnDestroy() {
    if (interstitialAd)
        if (auto* service = PlatformServices::Current().ads) service->Destroy(interstitialAd);
    SingletonBehaviour::OnDestroy();
}

void InterstitialAdViewer::StartLoadingAd() {
    Engine::Handle<InterstitialAdViewer> self(this);
    Library::Extensions::BehaviourExtensions::WaitUntilAndInvoke(
        *this, [] { return AdsHandler::Instance() && AdsHandler::Instance()->IsInitialized(); },
        [self] {
            if (self) self->LoadInterstitialAd();
        });
}

void InterstitialAdViewer::LoadInterstitialAd() {
    // Offline, the state stays as it is and no retry is scheduled here; a later show request in
    // state None or Failed tries again.
    if (adLoadState == AdLoadState::Loading || !AdsHandler::IsNetworkReachable()) return;
    Engine::Log::Info("Loading the interstitial ad.");
    // Set before the routine starts, so a second call during the delay returns above instead of
    // starting a parallel load.
    adLoadState = AdLoadState::Loading;
    StartRoutine(LoadAfter(kFirstLoadDelay));
}

void InterstitialAdViewer::LoadInterstitialAd(float delay) {
    // A negative delay means no reload and leaves the state untouched. Loaded is refused too, so a
    // ready ad is not replaced; callers must therefore set None or Failed first. Unlike the
    // overload without a delay, this one does not check the network.
    if (delay < 0 || adLoadState == AdLoadState::Loading || adLoadState == AdLoadState::Loaded) return;
    Engine::Log::Info("Loading the interstitial ad.");
    adLoadState = AdLoadState::Loading;
    StartRoutine(LoadAfter(delay));
}

Engine::Routine InterstitialAdViewer::LoadAfter(float delay) {
    co_await Engine::Seconds(delay);
    // A load asked for before the ad service has started waits for it, as the first load does.
    Engine::Until started([] { return AdsHandler::Instance() && AdsHandler::Instance()->IsInitialized(); });
    co_await started;
    Engine::AdService* service = PlatformServices::Current().ads;
    AdsHandler* module = AdsHandler::Instance();
    if (!service || !module) co_return;
    // The previous ad, shown or failed, is released before its id is overwritten; otherwise the
    // service would keep an ad that this viewer can no longer name.
    if (interstitialAd) service->Destroy(interstitialAd);
    Engine::Handle<InterstitialAdViewer> self(this);
    interstitialAd = service->LoadFullScreenAd(Engine::AdFormat::Interstitial, module->InterstitialADUnitId(),
                                               [self](const Engine::AdEvent& e) {
                                                   if (self) self->OnEvent(e);
                                               });
}

void InterstitialAdViewer::OnEvent(const Engine::AdEvent& e) {
    switch (e.type) {
        case Engine::AdEventType::LoadFailed:
            // The state must leave Loading first, or the reload below would be refused. The
            // counter goes up before the delay is worked out, so the delay already includes this
            // failure.
            adLoadState = AdLoadState::Failed;
            ++adFailedRetryCounter;
            Engine::Log::Error("Interstitial ad failed to load an ad with error : {}", e.message);
            LoadInterstitialAd(GetDelayForReloadingAfterFail());
            break;
        case Engine::AdEventType::Loaded:
            // Only failures in a row count: after four failures and one success, the next failure
            // is number one again.
            adFailedRetryCounter = 0;
            adLoadState = AdLoadState::Loaded;
            Engine::Log::Info("Interstitial ad loaded with response : {}", e.message);
            break;
        case Engine::AdEventType::Paid:
            Engine::Log::Info("Interstitial ad paid {} {}.", e.valueMicros, e.currencyCode);
            break;
        case Engine::AdEventType::Impression: Engine::Log::Info("Interstitial ad recorded an impression."); break;
        case Engine::AdEventType::Clicked: Engine::Log::Info("Interstitial ad was clicked."); break;
        case Engine::AdEventType::Opened: Engine::Log::Info("Interstitial ad full screen content opened."); break;
        case Engine::AdEventType::Closed:
            Engine::Log::Info("Interstitial ad full screen content closed.");
            // The shown ad is used up. While the state was still Loaded, the delayed load below
            // would return at once.
            adLoadState = AdLoadState::None;
            Engine::Log::Info("Interstitial Ad full screen content closed.");
            LoadInterstitialAd(kAfterCloseDelay);
            break;
        case Engine::AdEventType::FailedToOpen:
            Engine::Log::Error("Interstitial ad failed to open full screen content with error : {}", e.message);
            // An ad that loaded but could not open counts as a failure like any other, and leaving
            // Loaded lets a replacement be requested.
            adLoadState = AdLoadState::Failed;
            ++adFailedRetryCounter;
            Engine::Log::Error("Interstitial ad failed to open full screen content with error : {}", e.message);
            LoadInterstitialAd(GetDelayForReloadingAfterFail());
            break;
        case Engine::AdEventType::Rewarded: break;
    }
}

// The calculation is shared with the rewarded viewer. A negative result makes
// LoadInterstitialAd(delay) decline, which ends the automatic retries.
float InterstitialAdViewer::GetDelayForReloadingAfterFail() const {
    return KidsAppPlugin::Modules::Ads::DelayForReloadingAfterFail(adFailedRetryCounter, adFailedRetryDelay,
                                                                   maxAdFailedRetryCount, "");
}

void InterstitialAdViewer::ShowInterstitialAd() {
    Engine::Log::Info("Inside ShowInterstitialAd");
    switch (adLoadState) {
        // This request shows nothing, it only starts a load, so the caller has to ask again later.
        // It is also the way back once automatic retries have ended.
        case AdLoadState::None:
        case AdLoadState::Failed:
            Engine::Log::Warning("Interstitial ad is not loaded yet. Loading Now!!");
            LoadInterstitialAd();
            return;
        case AdLoadState::Loading: Engine::Log::Warning("Interstitial ad is not ready yet."); return;
        case AdLoadState::Loaded: break;
    }
    // Without the module the gap is 0, so time does not hold back a show.
    float gap = AdsHandler::Instance() ? AdsHandler::Instance()->TimeBetweenInterstitialAdInSecs : 0;
    float since = Now() - LastInterstitialShownTime;
    if (since < gap) {
        Engine::Log::Warning("Interstitial Ad is NOT shown as time passed since last ad is only {} secs < {} secs",
                             since, gap);
        return;
    }
    Engine::AdService* service = PlatformServices::Current().ads;
    // Loaded is this viewer's own record; the service still has the last word on whether the ad
    // can be shown now.
    if (interstitialAd && service && service->CanShow(interstitialAd)) {
        Engine::Log::Info("Showing interstitial ad.");
        // The next gap runs from this request, not from the moment the ad closes.
        LastInterstitialShownTime = Now();
        service->Show(interstitialAd);
    } else {
        Engine::Log::Warning("Interstitial ad is not ready yet.");
    }
}

void InterstitialAdViewer::Describe(Engine::Type<InterstitialAdViewer>& type) {
    type.Field("adFailedRetryDelay", &InterstitialAdViewer::adFailedRetryDelay)
        .Field("adFailedRetryCounter", &InterstitialAdViewer::adFailedRetryCounter);
}
