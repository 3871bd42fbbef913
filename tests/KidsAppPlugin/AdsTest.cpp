/*
 * Tests the ad module and its banner, interstitial, rewarded, sample and privacy parts, for the
 * greater part against a scripted ad service. `ads` is the script and the record at once: tests
 * tell it which consent or load calls fail, and then read which ads exist, which are shown and how
 * many calls were made. Run moves time on, and many checks sit just before and just after a delay
 * ends. The usual order is Module to create the module, then Ready to wait until the service has
 * started.
 */
#include <gtest/gtest.h>

#include "Engine/Services/LocalAdService.h"
#include "Engine/Services/Services.h"
#include "KidsAppPlugin/Modules/Ads/AdsHandler.h"
#include "KidsAppPlugin/Modules/Ads/BannerAdViewer.h"
#include "KidsAppPlugin/Modules/Ads/InterstitialAdViewer.h"
#include "KidsAppPlugin/Modules/Ads/PrivacyOptionsButton.h"
#include "KidsAppPlugin/Modules/Ads/RewardedAdViewer.h"
#include "KidsAppPlugin/Modules/Ads/SampleAdsView.h"
#include "VexoBase/RoadFixture.h"

using KidsAppPlugin::Modules::Ads::RewardedAdViewer;
using KidsAppPlugin::Scripts::AdsHandler;
using KidsAppPlugin::Scripts::BannerAdViewer;

namespace {

class Ads : public Fixtures::RoadTest {
protected:
    /// The ad module on a root of its own, with both formats.
    AdsHandler& Module(bool banner = true, bool interstitial = true, bool showBannerAtStart = false) {
        // The fields are set before the frame runs, so the module's first frame already sees the
        // chosen formats.
        Engine::Object* o = Engine::Object::Create("Services");
        auto* module = o->AddComponent<AdsHandler>();
        module->hasBannerAds = banner;
        module->hasInterstitialAds = interstitial;
        module->ShowBannerAtStart = showBannerAtStart;
        Frames(1);
        return *module;
    }
    /// Runs until the service has started, then `seconds` more.
    void Ready(float seconds = 0) {
        ASSERT_TRUE(RunUntil([] { return AdsHandler::Instance() && AdsHandler::Instance()->IsInitialized(); }, 1));
        Run(seconds);
    }
    std::vector<Engine::AdId> OfFormat(Engine::AdFormat f) {
        std::vector<Engine::AdId> ids;
        for (auto& [id, ad] : ads.ads)
            if (ad.format == f) ids.push_back(id);
        return ids;
    }
    int Loads(Engine::AdFormat f) {
        int n = 0;
        for (auto& [id, ad] : ads.ads)
            if (ad.format == f) n += ad.loads;
        return n + destroyedLoads[int(f)];
    }
    int destroyedLoads[3] = {0, 0, 0};
    // Counts whole log lines equal to `text`; a line that merely contains it does not count.
    size_t Count(const std::string& text) { return std::count(lines.begin(), lines.end(), text); }
};

TEST_F(Ads, ConsentThatAllowsRequestsStartsTheServiceTaggedForChildrenAndStoresItsKey) {
    Module();
    EXPECT_NE(AdsHandler::Instance(), nullptr);
    Ready();
    EXPECT_TRUE(ads.childDirected);
    EXPECT_EQ(ads.initializeCalls, 1);
    EXPECT_EQ(preferences->GetInt(AdsHandler::IS_CONSENT_SHOWN_KEY), 1);
    EXPECT_EQ(Count("Adapter: scripted is initialized."), 1u);
}

TEST_F(Ads, AConsentErrorOrNoPermissionKeepsTheServiceStoppedForTheRun) {
    struct Case {
        const char* what;
        std::function<void()> script;
        bool keyStored;
    };
    // Of these cases only the failed update leaves the key unstored. With the form error and the
    // missing permission the consent flow still counts as shown, though the service stays off.
    for (const Case& c : std::vector<Case>{{"update error", [&] { ads.consentUpdate.Fail(1, "offline"); }, false},
                                           {"form error", [&] { ads.consentForm.Fail(1, "dismissed"); }, true},
                                           {"not allowed", [&] { ads.canRequestAds = false; }, true}}) {
        SCOPED_TRACE(c.what);
        c.script();
        AdsHandler& module = Module();
        Run(1);
        EXPECT_FALSE(module.IsInitialized());
        EXPECT_EQ(ads.initializeCalls, 0);
        EXPECT_EQ(preferences->HasKey(AdsHandler::IS_CONSENT_SHOWN_KEY), c.keyStored);
        module.ShowInterstitialAd();
        Run(3);
        EXPECT_TRUE(OfFormat(Engine::AdFormat::Interstitial).empty());  // no request without the service
        // Each case needs a fresh start: no module, no stored consent key and permission given
        // back. The scripted failures need no reset, as each covers a single call.
        Engine::Object::DestroyImmediate(&module.object());
        preferences->DeleteAll();
        ads.canRequestAds = true;
    }
}

TEST_F(Ads, RequestsBeforeTheModuleOrWithAFormatOffDoNothing) {
    EXPECT_EQ(AdsHandler::Instance(), nullptr);
    AdsHandler& module = Module(false, false);
    Ready(3);
    module.ShowBannerAd();
    module.ShowInterstitialAd();
    Run(3);
    EXPECT_TRUE(ads.ads.empty());
    EXPECT_EQ(module.bannerAdViewer(), nullptr);
}

TEST_F(Ads, TheFirstInterstitialWaitsNinetySecondsFromStartAndThenKeepsItsGap) {
    AdsHandler& module = Module(false, true);
    // The first load starts about 2 s after the service has, so at 2.1 s one ad exists; it is
    // loaded a moment later.
    Ready(2.1f);
    ASSERT_EQ(OfFormat(Engine::AdFormat::Interstitial).size(), 1u);
    Run(0.1f);
    auto& viewer = *module.interstitialAdViewer();
    EXPECT_EQ(viewer.adLoadState, AdLoadState::Loaded);
    // About 57 s after the start the request is refused; 35 s more bring it to 92 s, past the 90 s
    // wait.
    Run(55);
    module.ShowInterstitialAd();
    EXPECT_FALSE(ads.ads.begin()->second.shown);
    EXPECT_EQ(lines.back().rfind("Interstitial Ad is NOT shown as time passed since last ad is only", 0), 0u);
    Run(35);
    module.ShowInterstitialAd();
    EXPECT_TRUE(ads.ads.begin()->second.shown);
    // Closed: the next load starts 5 s later.
    Engine::AdId shown = ads.ads.begin()->first;
    ads.Close(shown);
    Run(0.1f);
    EXPECT_EQ(viewer.adLoadState, AdLoadState::Loading);
    // 4.9 s after closing, the old ad is still held, and at 5.2 s the new load has taken its
    // place, although the state reads Loading from the start.
    Run(4.8f);
    EXPECT_EQ(ads.ads.count(shown), 1u);
    Run(0.3f);
    EXPECT_EQ(ads.ads.count(shown), 0u);  // replaced by the new load
    Run(0.1f);
    EXPECT_EQ(viewer.adLoadState, AdLoadState::Loaded);
    // 60 s after the last show a request is skipped, and the ad stays for later.
    Run(55);
    module.ShowInterstitialAd();
    EXPECT_FALSE(ads.ads.begin()->second.shown);
    EXPECT_EQ(viewer.adLoadState, AdLoadState::Loaded);
}

TEST_F(Ads, FailedInterstitialLoadsBackOffAndStopAfterTwentyUntilAShowRequest) {
    struct Case {
        int failures;
        float delay;
    };
    AdsHandler& module = Module(false, true);
    auto& viewer = *module.interstitialAdViewer();
    // Up to 5 failures wait 10 s; from 6 to 20 the delay is (failures - 4) x 10, so 6 gives 20 and
    // 20 gives 160. Past 20 the result is -999, which means no retry.
    for (const Case& c : std::vector<Case>{{1, 10}, {5, 10}, {6, 20}, {7, 30}, {20, 160}, {21, -999}, {40, -999}}) {
        viewer.adFailedRetryCounter = c.failures;
        EXPECT_FLOAT_EQ(viewer.GetDelayForReloadingAfterFail(), c.delay) << c.failures;
    }
    // The table above wrote to the live viewer, so its count goes back to 0 before the real loads.
    viewer.adFailedRetryCounter = 0;
    ads.load.Fail(21);
    Ready(2.1f);
    // Each failure waits its delay before the next load: 5 x 10 s, then 20, 30, ... 160 s: 2 + 50 + 1350 s in all.
    Run(1500);
    EXPECT_EQ(viewer.adFailedRetryCounter, 21);
    EXPECT_EQ(viewer.adLoadState, AdLoadState::Failed);
    // The first load and 20 retries make 21 calls; the 21st failure ends the series.
    int loads = ads.load.calls;
    EXPECT_EQ(loads, 21);
    Run(600);
    EXPECT_EQ(ads.load.calls, loads);  // nothing starts by itself any more
    module.ShowInterstitialAd();
    // The request starts a load after 2 s, not at once; the scripted failures are used up, so this
    // one succeeds.
    Run(1.9f);
    EXPECT_EQ(ads.load.calls, loads);
    Run(0.2f);
    EXPECT_EQ(ads.load.calls, loads + 1);
    Run(0.1f);
    EXPECT_EQ(viewer.adLoadState, AdLoadState::Loaded);
    EXPECT_EQ(viewer.adFailedRetryCounter, 0);  // a success resets the count
}

TEST_F(Ads, TheBannerRetriesWithoutLimitAndAReloadedBannerFollowsShowBannerAtStart) {
    ads.load.Fail(2);
    AdsHandler& module = Module(true, false, false);
    Ready(0.1f);
    ASSERT_NE(module.bannerAdViewer(), nullptr);
    EXPECT_EQ(ads.load.calls, 1);
    module.ShowBannerAd();  // a screen shows it
    EXPECT_TRUE(module.IsBannerAdShowing());
    Run(9.8f);
    EXPECT_EQ(ads.load.calls, 1);
    Run(0.4f);
    EXPECT_EQ(ads.load.calls, 2);  // 10 s after the error, a new view
    // The reload makes a new view, which takes its visibility from ShowBannerAtStart, false here,
    // and not from the earlier show request.
    EXPECT_FALSE(module.IsBannerAdShowing());
    Run(10.2f);
    EXPECT_EQ(ads.load.calls, 3);
    // The third load succeeds, and the views of the failed ones are gone.
    EXPECT_EQ(OfFormat(Engine::AdFormat::Banner).size(), 1u);

    // Offline, a new attempt every 30 s.
    KidsAppPlugin::PlatformServices::SetNetworkReachable(false);
    module.LoadBannerAd();
    Run(0.1f);
    // The attempt is logged but no request reaches the service while the network is unreachable.
    EXPECT_EQ(ads.load.calls, 3);
    EXPECT_EQ(Count("No Internet Connection"), 1u);
    Run(30.1f);
    EXPECT_EQ(Count("No Internet Connection"), 2u);
    KidsAppPlugin::PlatformServices::SetNetworkReachable(true);
    Run(30.1f);
    EXPECT_EQ(ads.load.calls, 4);

    // The app comes back to the front: a banner meant to show is shown again.
    module.ShowBannerAd();
    Engine::AdId banner = module.bannerAdViewer()->bannerView();
    // Hides the view without telling the module, which still means it to show, so the focus brings
    // it back. After HideBannerAd the same focus leaves it hidden.
    ads.Hide(banner);
    runtime.SendFocus(true);
    EXPECT_TRUE(ads.ads[banner].shown);
    module.HideBannerAd();
    runtime.SendFocus(true);
    EXPECT_FALSE(ads.ads[banner].shown);
}

TEST_F(Ads, ARewardedViewerWaitsForTheModuleAndReportsTheReward) {
    Engine::Object* scene = Engine::Object::Create("Shop");
    auto* viewer = scene->AddComponent<RewardedAdViewer>();
    int rewards = 0;
    viewer->OnRewardEarned.AddListener([&] { ++rewards; });
    Run(1);
    EXPECT_TRUE(OfFormat(Engine::AdFormat::Rewarded).empty());  // no module yet
    // Both formats are off: the rewarded viewer is a component of its own and needs just a started
    // module.
    Module(false, false);
    Ready(0.2f);
    ASSERT_EQ(OfFormat(Engine::AdFormat::Rewarded).size(), 1u);
    EXPECT_EQ(ads.ads.begin()->second.unitId, RewardedAdViewer::ADTestUnitId);
    EXPECT_TRUE(viewer->IsAdLoaded());
    EXPECT_TRUE(viewer->ShowRewardedAd());
    Engine::AdId shown = viewer->rewardedAd;
    // The second argument makes the close report an earned reward.
    ads.Close(shown, true);
    Run(0.1f);
    EXPECT_EQ(rewards, 1);
    EXPECT_NE(viewer->rewardedAd, shown);  // closed: the next load at once
    Run(0.1f);
    EXPECT_TRUE(viewer->IsAdLoaded());

    // Failures back off as the interstitial's do, with the rewarded wording; after 21 a show request reloads.
    viewer->adFailedRetryCounter = 6;
    EXPECT_FLOAT_EQ(viewer->GetDelayForReloadingAfterFail(), 20);
    EXPECT_EQ(lines.back(),
              "Reward Ad Failed Retry Delay is increased to 20 secs as ad has failed consequently 6 times");
    // Past the limit the show request returns false but starts a load, which is done within 0.1 s;
    // the interstitial waits 2 s first.
    viewer->adFailedRetryCounter = 21;
    EXPECT_FLOAT_EQ(viewer->GetDelayForReloadingAfterFail(), -999);
    viewer->adLoadState = AdLoadState::Failed;
    EXPECT_FALSE(viewer->ShowRewardedAd());
    Run(0.1f);
    EXPECT_TRUE(viewer->IsAdLoaded());
}

TEST_F(Ads, SampleAdsShowTheConsentFormTheBannerAndTheInterstitialAndWithAdsOffNothing) {
    // The same steps run with ads off and with sample ads; a panel that a step should open is
    // expected only in sample mode.
    for (Engine::AdsMode mode : {Engine::AdsMode::Off, Engine::AdsMode::Sample}) {
        SCOPED_TRACE(mode == Engine::AdsMode::Off ? "off" : "sample");
        Engine::LocalAdService local(mode, preferences.get());
        // Copies the installed services and swaps just the ad service, so the others stay as they
        // were.
        Engine::Services::Entries services = Engine::Services::Installed();
        services.ads = &local;
        Engine::Services::Install(services);
        // The hook holds `local` by reference, so it is removed before `local` goes out of scope
        // at the end of the pass.
        int hook = runtime.AddHook(Engine::Runtime::Phase::Answers, [&] { local.Poll(); });
        Engine::Object* view = Engine::Loader::Instantiate(Engine::ParseYaml(R"(
name: SampleAds
components: {SampleAdsView: {consentForm: ./Consent, interstitial: ./Interstitial, bottomBanner: ./Banner}}
children: [{name: Consent, active: false}, {name: Interstitial, active: false}, {name: Banner, active: false}]
)",
                                                                             "sample.yaml"),
                                                           nullptr, Engine::Loader::DefaultEnvironment());
        AdsHandler& module = Module(true, true, false);
        Run(0.5f);
        bool sample = mode == Engine::AdsMode::Sample;
        EXPECT_EQ(view->Find("Consent")->activeSelf(), sample);
        if (sample) view->GetComponent<KidsAppPlugin::Modules::Ads::SampleAdsView>()->ClosePanel();  // "Agree"
        Run(0.5f);
        EXPECT_FALSE(view->Find("Consent")->activeSelf());
        EXPECT_EQ(module.IsInitialized(), sample);
        module.ShowBannerAd();
        Run(2.5f);
        EXPECT_EQ(view->Find("Banner")->activeSelf(), sample);
        module.HideBannerAd();
        Run(0.1f);
        EXPECT_FALSE(view->Find("Banner")->activeSelf());
        // Brings the first interstitial past its 90 s wait, so that a refusal cannot come from the
        // timing.
        Run(90);
        module.ShowInterstitialAd();
        Run(0.1f);
        EXPECT_EQ(view->Find("Interstitial")->activeSelf(), sample);
        view->GetComponent<KidsAppPlugin::Modules::Ads::SampleAdsView>()->ClosePanel();
        Run(0.1f);
        EXPECT_FALSE(view->Find("Interstitial")->activeSelf());
        Engine::Object::DestroyImmediate(&module.object());
        Engine::Object::DestroyImmediate(view);
        runtime.RemoveHook(hook);
        preferences->DeleteAll();
    }
}

TEST_F(Ads, ThePrivacyButtonShowsOnlyOnceConsentHasAnsweredAndTheOptionsAreRequired) {
    ads.privacyStatus = Engine::PrivacyOptionsStatus::Required;
    auto make = [&] {
        Engine::Object* o = Engine::Object::Create("Privacy");
        o->AddComponent<Engine::Button>();
        o->AddComponent<KidsAppPlugin::Scripts::PrivacyOptionsButton>();
        Frames(1);
        return o;
    };
    Engine::Object* early = make();
    EXPECT_FALSE(early->activeSelf());  // the first run: the consent flow has not stored its key yet
    Module(false, false);
    Ready();
    // By now the consent flow has stored its key, so a button made here stays visible.
    Engine::Object* later = make();
    EXPECT_TRUE(later->activeSelf());
    // Calls the listeners directly, with no pointer press.
    later->GetComponent<Engine::Button>()->onClick();
    EXPECT_EQ(ads.privacyForm.calls, 1);
    EXPECT_EQ(KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler::EventQueue().back().EventName,
              "settings_ump");
}

}  // namespace
