/*
 * Takes the banner from waiting for the ad service to a requested ad. StartLoadingAndShowAd and
 * DestroyAndReload each queue a wait on AdsReady, after which CreateView obtains a view from the
 * service and Load requests its ad and sets its visibility. Failures return through OnEvent, which
 * schedules DestroyAndReload, so a retry passes through the same wait as the first load. The
 * methods share _bannerView, where 0 means no view, and adLoadRoutine, the wait in progress.
 */
#include "KidsAppPlugin/Modules/Ads/BannerAdViewer.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "KidsAppPlugin/Modules/Ads/AdsHandler.h"
#include "KidsAppPlugin/PlatformServices.h"
#include "Library/Extensions/Extensions.h"

namespace KidsAppPlugin::Scripts {
namespace {

Engine::AdService* Service() { return PlatformServices::Ads(); }

bool AdsReady() { return AdsHandler::Instance() && AdsHandler::Instance()->IsInitialized(); }

}  // namespace

void BannerAdViewer::Awake() {
    SingletonBehaviour::Awake();
    // Only an object without a parent is marked to persist across scene loads; under a parent the
    // call is skipped.
    if (!object().parent()) Engine::Object::DontDestroyOnLoad(&object());
}

void BannerAdViewer::OnDestroy() {
    if (_bannerView && Service()) Service()->Destroy(_bannerView);
    SingletonBehaviour::OnDestroy();
}

void BannerAdViewer::StartLoadingAndShowAd() {
    Engine::Handle<BannerAdViewer> self(this);
    // The callback can run after this viewer is gone, so it holds a handle and tests it rather
    // than using a raw this.
    adLoadRoutine = Library::Extensions::BehaviourExtensions::WaitUntilAndInvoke(*this, AdsReady, [self] {
        if (!self) return;
        self->CreateView();
        self->Load();
    });
}

void BannerAdViewer::DestroyAndReload() {
    // A wait still pending would otherwise run its callback as well, and the view would be created
    // and loaded twice.
    if (adLoadRoutine) StopRoutine(adLoadRoutine);
    Engine::Handle<BannerAdViewer> self(this);
    adLoadRoutine = Library::Extensions::BehaviourExtensions::WaitUntilAndInvoke(*this, AdsReady, [self] {
        if (!self) return;
        self->DestroyAd();
        self->CreateView();
        self->Load();
    });
}

void BannerAdViewer::CreateView() {
    Engine::AdService* service = Service();
    AdsHandler* module = AdsHandler::Instance();
    if (!service || !module) return;
    Engine::Log::Info("Creating banner view");
    // The old view must go before its id is overwritten, because afterwards nothing here could
    // name it to the service.
    if (_bannerView) DestroyAd();
    Engine::Handle<BannerAdViewer> self(this);
    _bannerView = service->CreateBanner(module->BannerADUnitId(), module->BannerAdSize(), module->bannerAdPosition,
                                        module->BannerAdPixelWidth(), [self](const Engine::AdEvent& e) {
                                            if (self) self->OnEvent(e);
                                        });
}

void BannerAdViewer::Load() {
    Engine::AdService* service = Service();
    AdsHandler* module = AdsHandler::Instance();
    if (!service || !module) return;
    // Offline, no ad is requested and visibility stays as it was. The retry goes through
    // DestroyAndReload, so it starts with a new view.
    if (!PlatformServices::NetworkReachable()) {
        Engine::Log::Warning("No Internet Connection");
        Engine::Handle<BannerAdViewer> self(this);
        Invoke(
            [self] {
                if (self) self->DestroyAndReload();
            },
            kOfflineRetryDelay);
        return;
    }
    if (!_bannerView) CreateView();
    Engine::Log::Info("Loading banner ad.");
    service->LoadBanner(_bannerView);
    // Visibility is set again on each completed pass, so the setting replaces whatever
    // SetAdVisibility chose for an earlier view.
    if (module->ShowBannerAtStart)
        service->Show(_bannerView);
    else
        service->Hide(_bannerView);
    adLoadRoutine = {};
    isShowing_ = module->ShowBannerAtStart;
}

void BannerAdViewer::OnEvent(const Engine::AdEvent& e) {
    switch (e.type) {
        case Engine::AdEventType::Loaded:
            Engine::Log::Info("Banner view loaded an ad with response : {}", e.message);
            break;
        // The only event that changes anything; the others are just logged. No failure count is
        // kept, so the wait stays the same each time.
        case Engine::AdEventType::LoadFailed: {
            Engine::Log::Error("Banner view failed to load an ad with error : {}", e.message);
            Engine::Handle<BannerAdViewer> self(this);
            Invoke(
                [self] {
                    if (self) self->DestroyAndReload();
                },
                _retryDelayAfterError);
            break;
        }
        case Engine::AdEventType::Paid:
            Engine::Log::Info("Banner view paid {} {}.", e.valueMicros, e.currencyCode);
            break;
        case Engine::AdEventType::Impression: Engine::Log::Info("Banner view recorded an impression."); break;
        case Engine::AdEventType::Clicked: Engine::Log::Info("Banner view was clicked."); break;
        case Engine::AdEventType::Opened: Engine::Log::Info("Banner view full screen content opened."); break;
        case Engine::AdEventType::Closed: Engine::Log::Info("Banner view full screen content closed."); break;
        default: break;
    }
}

void BannerAdViewer::DestroyAd() {
    if (!_bannerView) return;
    Engine::Log::Info("Destroying banner ad.");
    if (Engine::AdService* service = Service()) service->Destroy(_bannerView);
    // With the id back at 0 a second call does nothing, and Load knows it has to create a view.
    _bannerView = 0;
}

void BannerAdViewer::SetAdVisibility(bool value) {
    // Without a view yet there is nothing to show or hide; the view to come follows `ShowBannerAtStart`.
    Engine::AdService* service = Service();
    if (!_bannerView || !service) return;
    if (value)
        service->Show(_bannerView);
    else
        service->Hide(_bannerView);
    isShowing_ = value;
}

}  // namespace KidsAppPlugin::Scripts
