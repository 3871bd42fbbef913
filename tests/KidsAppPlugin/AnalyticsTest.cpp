/*
 * Checks when analytics events leave the queue and what they carry. AnalyticsHandler holds events
 * until an AnalyticsInitializer has resolved its dependencies; from then on a new event goes
 * straight to the recorder in `analytics`, while the held ones follow two seconds later. A test
 * that needs a particular dependency result scripts it before Start, then moves time on with
 * Frames or Run before it looks at the queue or the sent events.
 */
#include <gtest/gtest.h>

#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsInitializer.h"
#include "VexoBase/RoadFixture.h"

using KidsAppPlugin::Modules::AnalyticsService::AnalyticsInitializer;
using KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler;

namespace {

class Analytics : public Fixtures::RoadTest {
protected:
    AnalyticsInitializer* Start() {
        auto* init = Engine::Object::Create("Analytics")->AddComponent<AnalyticsInitializer>();
        Frames(1);
        return init;
    }
    // Throws, and so fails the test, if event i is missing or its first parameter is not a string:
    // the user type has to come first.
    std::string UserTypeOf(size_t i) { return std::get<std::string>(analytics.events.at(i).parameters.at(0).value); }
};

TEST_F(Analytics, HeldEventsGoOutTwoSecondsAfterReadinessWithTheUserTypeOfThatMoment) {
    analytics.dependencies.Succeed(1, 3);
    AnalyticsHandler::LogEvent("first", {{"n", std::int64_t(1)}});
    AnalyticsHandler::LogEvent("second");
    Start();
    EXPECT_EQ(AnalyticsHandler::EventQueue().size(), 2u);
    Frames(4);
    ASSERT_TRUE(AnalyticsInitializer::IsInitialized());
    EXPECT_TRUE(analytics.collecting);
    EXPECT_TRUE(analytics.fatal);
    // Set after the held events were logged but before they go out, so finding "Paid User" on them
    // shows that the type is read at sending, not at logging.
    preferences->SetString("UserType", "Paid User");
    AnalyticsHandler::LogEvent("meanwhile", {{"x", 2.5}});
    ASSERT_EQ(analytics.events.size(), 1u);  // goes out at once, before the held ones
    Run(1.9f);
    EXPECT_EQ(analytics.events.size(), 1u);
    // 1.9 s was still short of the two-second delay; this makes 2.05 s and passes it.
    Run(0.15f);
    ASSERT_EQ(analytics.events.size(), 3u);
    EXPECT_EQ(analytics.events[1].name, "first");
    EXPECT_EQ(analytics.events[2].name, "second");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(analytics.events[i].parameters[0].name, "user_type");
        EXPECT_EQ(UserTypeOf(i), "Paid User");
    }
    EXPECT_EQ(analytics.events[1].parameters.size(), 2u);
    EXPECT_EQ(analytics.events[2].parameters.size(), 1u);  // the user type alone
    EXPECT_TRUE(AnalyticsHandler::EventQueue().empty());
}

TEST_F(Analytics, WithoutAUserTypeEventsSayFreeUser) {
    Start();
    Run(2.1f);
    AnalyticsHandler::LogEvent("play_button_clicked");
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(UserTypeOf(0), "Free User");
}

TEST_F(Analytics, AFailedCheckLogsOneErrorAndHoldsEveryEventForTheRun) {
    analytics.dependencies.Fail(1, "UnavailableOther");
    Start();
    AnalyticsHandler::LogEvent("held");
    Run(3);
    EXPECT_FALSE(AnalyticsInitializer::IsInitialized());
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_EQ(AnalyticsHandler::EventQueue().size(), 1u);
    EXPECT_EQ(errors, std::vector<std::string>{"Could not resolve all analytics dependencies: UnavailableOther"});
    // Still one call after three seconds: a failed check is not repeated.
    EXPECT_EQ(analytics.dependencies.calls, 1);
}

TEST_F(Analytics, NamesAreCleanedOfPrefabCloneAndSlashes) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Every occurrence goes, not just the first or a trailing one: the fourth name loses two
    // ".prefab", a slash and two "(Clone)" and leaves "ab". In "./Menu" the dot stays, as it is
    // not part of ".prefab".
    for (const Case& c : std::vector<Case>{{"Sequences/Shelf.prefab", "SequencesShelf"},
                                           {"Apple(Clone)", "Apple"},
                                           {"./Menu", ".Menu"},
                                           {"a.prefab.prefab/(Clone)(Clone)b", "ab"},
                                           {"", ""}})
        EXPECT_EQ(AnalyticsHandler::RemovePrefabAndCloneText(c.in), c.out) << c.in;
}

}  // namespace
