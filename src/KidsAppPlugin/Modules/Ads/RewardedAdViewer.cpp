/*
 * Keeps a rewarded ad loaded and passes the earned reward on to listeners. Start queues the first
 * load; from then on OnEvent moves adLoadState and asks for the next load after a failure or a
 * close. Both LoadRewardedAd overloads end in LoadAfter, the one place that requests an ad from
 * the service. ShowRewardedAd depends on that state, and its reward arrives separately through
 * OnRewardEarned.
 */
#include "KidsAppPlugin/Modules/Ads/RewardedAdViewer.h"

#include "Engine/Core/Log.h"
#include "KidsAppPlugin/Modules/Ads/AdRetryInternal.h"
#include "KidsAppPlugin/Modules/Ads/AdsHandler.h"
#include "KidsAppPlugin/PlatformServices.h"
#include "Library/Extensions/Extensions.h"

namespace KidsAppPlugin::Modules::Ads {

using Scripts::AdsHandler;

void RewardedAdViewer::Start() { StartLoadingAd(); }

void RewardedAdViewer::OnDestroy() {
    // The service holds the ad under its id, so it has to be told to release it; 0 means none was
    // requested.
    if (rewardedAd)
        if (auto* service = PlatformServices::Current().ads) service->Destroy(rewardedAd);
}

void RewardedAdViewer::StartLoadingAd() {
    // The module may come later than this viewer: it waits for both the module and the service.
    Engine::Handle<RewardedAdViewer> self(this);
    Library::Extensions::BehaviourExtensions::WaitUntilAndInvoke(
        *this, [] { return AdsHandler::Instance() && AdsHandler::Instance()->IsInitialized(); },
        [self] {
            if (self) self->LoadRewardedAd();
        });
}

// Also logs a warning, so each load attempt made offline leaves a trace.
bool RewardedAdViewer::NetworkReachable() const {
    if (PlatformServices::Current().networkReachable) return true;
    Engine::Log::Warning("No Internet Connection");
    return false;
}

void RewardedAdViewer::LoadRewardedAd() {
    // Loading is the only state refused, so at most one request is under way.
    if (adLoadState == AdLoadState::Loading || !NetworkReachable()) return;
    Engine::Log::Info("Loading the rewarded ad.");
    adLoadState = AdLoadState::Loading;
    StartRoutine(LoadAfter(0));
}

void RewardedAdViewer::LoadRewardedAd(float delay) {
    // A negative delay ends the retries. Offline also returns here without scheduling anything:
    // after a failure the state stays Failed, and the next ShowRewardedAd starts over.
    if (delay < 0 || adLoadState == AdLoadState::Loading || !NetworkReachable()) return;
    Engine::Log::Info("Loading the rewarded ad.");
    // Set before the wait, so calls made during the delay are turned away.
    adLoadState = AdLoadState::Loading;
    StartRoutine(LoadAfter(delay));
}

Engine::Routine RewardedAdViewer::LoadAfter(float delay) {
    // A delay of 0 skips this wait, so with the service ready the request goes out without
    // suspending at all.
    if (delay > 0) co_await Engine::Seconds(delay);
    // A load asked for before the ad service has started waits for it, as the first load does.
    if (!AdsHandler::Instance() || !AdsHandler::Instance()->IsInitialized()) {
        Engine::Until started([] { return AdsHandler::Instance() && AdsHandler::Instance()->IsInitialized(); });
        co_await started;
    }
    Engine::AdService* service = PlatformServices::Current().ads;
    if (!service) co_return;
    // Releases the used or failed ad while its id is still known; the next statement overwrites
    // it.
    if (rewardedAd) service->Destroy(rewardedAd);
    Engine::Handle<RewardedAdViewer> self(this);
    // The unit id comes from this component, not from the module, so several viewers can each use
    // their own.
    rewardedAd = service->LoadFullScreenAd(Engine::AdFormat::Rewarded, useTestAd ? ADTestUnitId : _adUnitId,
                                           [self](const Engine::AdEvent& e) {
                                               if (self) self->OnEvent(e);
                                           });
}

void RewardedAdViewer::OnEvent(const Engine::AdEvent& e) {
    switch (e.type) {
        case Engine::AdEventType::LoadFailed:
            // Leaving Loading comes first, since the reload below refuses that state, and the
            // counter is raised before the delay is computed from it.
            adLoadState = AdLoadState::Failed;
            ++adFailedRetryCounter;
            Engine::Log::Error("Rewarded ad failed to load an ad with error : {}", e.message);
            LoadRewardedAd(GetDelayForReloadingAfterFail());
            break;
        case Engine::AdEventType::Loaded:
            // Starts the back-off afresh: a count of 3 returns to 0, and the next failure counts
            // as 1.
            adFailedRetryCounter = 0;
            adLoadState = AdLoadState::Loaded;
            Engine::Log::Info("Rewarded ad loaded with response : {}", e.message);
            break;
        case Engine::AdEventType::Paid:
            Engine::Log::Info("Rewarded ad paid {} {}.", e.valueMicros, e.currencyCode);
            break;
        case Engine::AdEventType::Impression: Engine::Log::Info("Rewarded ad recorded an impression."); break;
        case Engine::AdEventType::Clicked: Engine::Log::Info("Rewarded ad was clicked."); break;
        case Engine::AdEventType::Opened: Engine::Log::Info("Rewarded ad full screen content opened."); break;
        case Engine::AdEventType::Rewarded:
            Engine::Log::Info("User has earned the reward. Reward type : {} Reward amount : {}", e.rewardType,
                              e.rewardAmount);
            // The state is left alone here: the reward and the close are separate events, and only
            // the close starts the next load.
            OnRewardEarned();
            break;
        case Engine::AdEventType::Closed:
            Engine::Log::Info("Rewarded ad full screen content closed.");
            // IsAdLoaded must stop reporting the used ad. If the reload cannot start because the
            // network is down, None also lets the next ShowRewardedAd try again.
            adLoadState = AdLoadState::None;
            Engine::Log::Info("Rewarded Ad full screen content closed.");
            LoadRewardedAd();
            break;
        case Engine::AdEventType::FailedToOpen:
            Engine::Log::Error("Rewarded ad failed to open full screen content with error : {}", e.message);
            adLoadState = AdLoadState::Failed;
            // Failing to open shares its counter with failing to load, so a mix of both lengthens
            // the same run.
            ++adFailedRetryCounter;
            Engine::Log::Error("Rewarded ad failed to open full screen content with error : {}", e.message);
            LoadRewardedAd(GetDelayForReloadingAfterFail());
            break;
    }
}

float RewardedAdViewer::GetDelayForReloadingAfterFail() const {
    return DelayForReloadingAfterFail(adFailedRetryCounter, adFailedRetryDelay, maxAdFailedRetryCount, "Reward ");
}

bool RewardedAdViewer::ShowRewardedAd() {
    Engine::Log::Info("Inside ShowRewardedAd");
    // Starts a load but returns false even so; the ad is not shown by itself once it arrives, so
    // the caller must ask again.
    if (adLoadState == AdLoadState::None || adLoadState == AdLoadState::Failed) {
        Engine::Log::Warning("Rewarded ad is not loaded yet. Loading Now!!");
        LoadRewardedAd();
        return false;
    }
    Engine::AdService* service = PlatformServices::Current().ads;
    // A load still in progress fails this test and ends in the warning below, without a second
    // request.
    if (adLoadState == AdLoadState::Loaded && rewardedAd && service && service->CanShow(rewardedAd)) {
        Engine::Log::Info("Showing rewarded ad.");
        service->Show(rewardedAd);
        // True means the ad was handed over for showing, not that a reward was earned; wait for
        // OnRewardEarned for that.
        return true;
    }
    Engine::Log::Warning("Rewarded ad is not ready yet.");
    return false;
}

// The operation is bound to ShowFromData, which drops the bool that ShowRewardedAd returns.
void RewardedAdViewer::Describe(Engine::Type<RewardedAdViewer>& type) {
    type.Field("useTestAd", &RewardedAdViewer::useTestAd)
        .Field("_adUnitId", &RewardedAdViewer::_adUnitId)
        .Field("adFailedRetryDelay", &RewardedAdViewer::adFailedRetryDelay)
        .Event("OnRewardEarned", &RewardedAdViewer::OnRewardEarned)
        .Operation("ShowRewardedAd", &RewardedAdViewer::ShowFromData);
}

}  // namespace KidsAppPlugin::Modules::Ads
