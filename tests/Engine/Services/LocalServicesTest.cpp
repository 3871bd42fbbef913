#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/TempFolder.h"
#include "Engine/Services/AnswerQueue.h"
#include "Engine/Services/LocalAdService.h"
#include "Engine/Services/LocalAnalyticsService.h"
#include "Engine/Services/LocalReviewService.h"
#include "Engine/Services/ScriptedAdService.h"

namespace Engine {
namespace {

using Testing::TempFolder;

TEST(AnswerQueue, AnswersComeOnLaterPollsInOrder) {
    AnswerQueue queue;
    std::vector<int> order;
    // The delay of 1 skips one poll. The first poll therefore runs only the second post, and the
    // second poll runs this one and then the one posted meanwhile, giving 1, 2, 3.
    queue.Post([&] { order.push_back(2); }, 1);
    queue.Post([&] {
        order.push_back(1);
        queue.Post([&] { order.push_back(3); });  // posted while answering: the next poll
    });
    EXPECT_TRUE(order.empty());
    queue.Poll();
    EXPECT_EQ(order, std::vector<int>{1});
    queue.Poll();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(queue.Idle());
}

// The consent flow as the app runs it: update, form, then the ad network when ads may be requested.
struct ConsentFlow {
    // The callbacks write to this object, so it has to live until the last answer is polled. The
    // form is requested from within the first answer, so its own answer needs a further poll.
    explicit ConsentFlow(LocalAdService& ads) {
        ads.UpdateConsentInfo(false, [&](const std::string& error) {
            updateError = error;
            ads.LoadAndShowConsentFormIfRequired([&](const std::string& answer) {
                formAnswered = true;
                formError = answer;
            });
        });
    }
    std::string updateError, formError;
    bool formAnswered = false;
};

TEST(LocalAdService, OffAllowsNoRequests) {
    // No Preferences are needed here: with ads off there is no consent answer to store.
    LocalAdService ads(AdsMode::Off, nullptr);
    ConsentFlow flow(ads);
    ads.Poll();
    ads.Poll();
    EXPECT_TRUE(flow.formAnswered);
    EXPECT_EQ(flow.formError, "");
    EXPECT_EQ(ads.CurrentPanel(), LocalAdService::Panel::None);
    EXPECT_FALSE(ads.CanRequestAds());
    EXPECT_EQ(ads.GetPrivacyOptionsStatus(), PrivacyOptionsStatus::NotRequired);

    std::vector<AdEvent> events;
    AdId banner = ads.CreateBanner("unit", BannerSize::Banner, AdPosition::Bottom, 0,
                                   [&](const AdEvent& e) { events.push_back(e); });
    ads.LoadBanner(banner);
    ads.LoadFullScreenAd(AdFormat::Interstitial, "unit", [&](const AdEvent& e) { events.push_back(e); });
    // Even a refusal that is certain from the start waits for the poll.
    EXPECT_TRUE(events.empty());
    ads.Poll();
    ASSERT_EQ(events.size(), 2u);
    for (const AdEvent& e : events) {
        EXPECT_EQ(e.type, AdEventType::LoadFailed);
        EXPECT_EQ(e.message, LocalAdService::kNotAllowed);
    }
    // The banner never loaded, so showing it must leave nothing visible.
    ads.Show(banner);
    EXPECT_TRUE(ads.VisibleBanners().empty());
}

TEST(LocalAdService, SampleAsksConsentOnceThenServesSampleAds) {
    TempFolder temp;
    Preferences prefs(temp / "prefs.json");
    {
        LocalAdService ads(AdsMode::Sample, &prefs);
        ConsentFlow flow(ads);
        // One poll answers the update and, from within that answer, brings up the form.
        ads.Poll();
        EXPECT_EQ(ads.GetConsentStatus(), ConsentStatus::Required);
        EXPECT_EQ(ads.CurrentPanel(), LocalAdService::Panel::ConsentForm);
        EXPECT_FALSE(ads.CanRequestAds());
        ads.ClosePanel();
        // Closing the form settles the consent, but its callback waits for the next poll.
        EXPECT_FALSE(flow.formAnswered);
        ads.Poll();
        EXPECT_TRUE(flow.formAnswered);
        EXPECT_TRUE(ads.CanRequestAds());
        EXPECT_EQ(ads.GetPrivacyOptionsStatus(), PrivacyOptionsStatus::Required);

        std::vector<AdEventType> banner, rewarded;
        AdId bannerId = ads.CreateBanner("unit", BannerSize::MediumRectangle, AdPosition::Top, 0,
                                         [&](const AdEvent& e) { banner.push_back(e.type); });
        ads.LoadBanner(bannerId);
        AdId rewardedId =
            ads.LoadFullScreenAd(AdFormat::Rewarded, "unit", [&](const AdEvent& e) { rewarded.push_back(e.type); });
        ads.Poll();
        EXPECT_EQ(banner, std::vector<AdEventType>{AdEventType::Loaded});
        ads.Show(bannerId);
        ASSERT_EQ(ads.VisibleBanners().size(), 1u);
        EXPECT_EQ(ads.VisibleBanners()[0].pixels, LocalAdService::kMediumRectanglePixels);
        ads.Hide(bannerId);
        EXPECT_TRUE(ads.VisibleBanners().empty());

        ASSERT_TRUE(ads.CanShow(rewardedId));
        ads.Show(rewardedId);
        EXPECT_EQ(ads.CurrentPanel(), LocalAdService::Panel::Rewarded);
        // While the ad is up it cannot be shown a second time.
        EXPECT_FALSE(ads.CanShow(rewardedId));
        ads.ClosePanel();
        ads.Poll();
        // The reward has to come before Closed, so a listener knows on closing whether one was
        // earned.
        EXPECT_EQ(rewarded, (std::vector<AdEventType>{AdEventType::Loaded, AdEventType::Opened, AdEventType::Impression,
                                                      AdEventType::Rewarded, AdEventType::Closed}));
        ads.Destroy(rewardedId);
        ads.Show(rewardedId);  // gone: nothing happens
    }
    // The next run remembers the answer and shows no form.
    LocalAdService ads(AdsMode::Sample, &prefs);
    ConsentFlow flow(ads);
    ads.Poll();
    ads.Poll();
    EXPECT_TRUE(flow.formAnswered);
    EXPECT_EQ(ads.CurrentPanel(), LocalAdService::Panel::None);
    EXPECT_TRUE(ads.CanRequestAds());
}

TEST(LocalAnalyticsService, WritesJsonLinesWithinTheCap) {
    TempFolder temp;
    constexpr std::size_t kCap = 2000;
    LocalAnalyticsService analytics(temp.Path(), kCap);
    bool available = false;
    analytics.CheckDependencies([&](bool ok, const std::string&) { available = ok; });
    EXPECT_FALSE(available);
    analytics.Poll();
    EXPECT_TRUE(available);

    const AnalyticsParameter parameters[] = {
        {"user_type", std::string("Free User")}, {"app_open_counter", std::int64_t(2)}, {"average", 75.5}};
    analytics.LogEvent("app_open", parameters);
    // Read without a poll in between: an event is in the file when LogEvent returns.
    auto text = Files::ReadFile(temp / LocalAnalyticsService::kEventsFile);
    ASSERT_TRUE(text);
    // ordered_json keeps the keys as they stand in the file, where plain json would sort them and
    // change the dump below. Parsing the whole file works because it holds a single line so far.
    auto line = nlohmann::ordered_json::parse(*text);
    EXPECT_EQ(line["event"], "app_open");
    EXPECT_EQ(line["parameters"].dump(), R"({"user_type":"Free User","app_open_counter":2,"average":75.5})");
    ASSERT_EQ(analytics.TakeLoggedEvents().size(), 1u);

    analytics.SetCollectionEnabled(false);
    // With collection off, the event is dropped and not kept for later.
    analytics.LogEvent("ignored", {});
    EXPECT_TRUE(analytics.TakeLoggedEvents().empty());
    analytics.SetCollectionEnabled(true);
    // Enough events to overflow the cap, so that the full file is moved to the .old name and a new
    // one is begun.
    for (int i = 0; i < 100; ++i) analytics.LogEvent("game_length", parameters);
    for (auto file : {LocalAnalyticsService::kEventsFile, "analytics.jsonl.old"}) {
        // The cap holds for each file by itself: both must have more than 1000 and at most 2000
        // bytes.
        auto size = std::filesystem::file_size(temp / file);
        EXPECT_LE(size, kCap) << file;
        EXPECT_GT(size, kCap / 2) << file;
    }

    analytics.SetUncaughtExceptionsFatal(true);
    analytics.RecordException("/Root/Button", "bad \"thing\"\n");
    auto crash = nlohmann::json::parse(*Files::ReadFile(temp / LocalAnalyticsService::kCrashesFile));
    EXPECT_EQ(crash["where"], "/Root/Button");
    // Quotes and the line break must come back unchanged, which needs proper escaping in the file.
    EXPECT_EQ(crash["what"], "bad \"thing\"\n");
    EXPECT_EQ(crash["fatal"], true);
}

TEST(LocalAnalyticsService, UnwritableFolderIsLoggedOnce) {
    TempFolder temp;
    ASSERT_TRUE(Files::WriteFileAtomically(temp / "file", "x"));
    Log::SetEcho(false);
    int warnings = 0;
    // The comparison adds 1 for a warning and 0 for other levels.
    int listener = Log::AddListener([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    LocalAnalyticsService analytics(temp / "file");
    for (int i = 0; i < 3; ++i) analytics.LogEvent("app_open", {});
    Log::RemoveListener(listener);
    EXPECT_EQ(warnings, 1);
    // The events are still kept in memory although none could be written.
    EXPECT_EQ(analytics.TakeLoggedEvents().size(), 3u);
}

TEST(LocalReviewService, ReportsThatThereIsNoStore) {
    LocalReviewService review;
    EXPECT_FALSE(review.HasStore());
    std::string error;
    review.RequestReview([&](const std::string& e) { error = e; });
    EXPECT_EQ(error, "");
    review.Poll();
    EXPECT_EQ(error, LocalReviewService::kNoStore);
}

TEST(ScriptedAdService, FailsAsScriptedThenSucceedsLater) {
    Testing::ScriptedAdService ads;
    // Two failures without delay, then a success that skips two polls. The first poll brings both
    // failures, the second nothing and the third "loaded".
    ads.load.Fail(2, "no fill").Succeed(1, 2);
    std::vector<std::string> answers;
    auto listener = [&](const AdEvent& e) { answers.push_back(e.type == AdEventType::Loaded ? "loaded" : e.message); };
    for (int i = 0; i < 3; ++i) ads.LoadFullScreenAd(AdFormat::Interstitial, "unit", listener);
    ads.Poll();
    EXPECT_EQ(answers, (std::vector<std::string>{"no fill", "no fill"}));
    ads.Poll();
    ads.Poll();
    EXPECT_EQ(answers.back(), "loaded");
    // Each request takes one answer from the script, whether it fails or succeeds.
    EXPECT_EQ(ads.load.calls, 3);
}

}  // namespace
}  // namespace Engine
