/*
 * Drives the grown-ups' side of the app: the parental gate, settings, legal links, rating dialog,
 * feedback mail and usage figures. The fixtures build small object trees by hand, wire them into
 * the handlers' fields and run two frames so the handlers can start. Tests then call handlers or
 * the facade and run frames for slides and delays. Results are read from panel positions, stored
 * preferences, recorded links and the analytics queue, where events stay because these tests start
 * no AnalyticsInitializer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Platform/DeviceInfo.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "KidsAppPlugin/CommonCanvasHandler.h"
#include "KidsAppPlugin/GrownUpsFixture.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AppUsageDataHandler.h"
#include "KidsAppPlugin/Modules/FeedBack/EmailHandler.h"
#include "KidsAppPlugin/Modules/ParentalGate/ParentalGateHandler.h"
#include "KidsAppPlugin/RateUsDialogHandler.h"
#include "KidsAppPlugin/SettingsHandler.h"
#include "KidsAppPlugin/TouchBlockHandler.h"

namespace {

using KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler;
using KidsAppPlugin::Modules::AnalyticsService::Analytics::AppUsageDataHandler;
using KidsAppPlugin::Modules::ParentalGate::Scripts::ParentalGateHandler;

// The year the fixed clock reports. Birth years are written relative to it, so the expected ages
// do not drift with the real date.
constexpr int kYear = 2030;
constexpr float kFrame = 1.0f / 60;

std::string Param(const std::string& event, const std::string& name) {
    for (const auto& e : AnalyticsHandler::EventQueue())
        if (e.EventName == event)
            for (const auto& p : e.Parameters)
                if (p.name == name) {
                    if (auto* s = std::get_if<std::string>(&p.value)) return *s;
                    if (auto* i = std::get_if<std::int64_t>(&p.value)) return std::to_string(*i);
                    if (auto* d = std::get_if<double>(&p.value)) return std::to_string(int(*d));
                }
    return "<none>";
}

/// The framework's root with a shared canvas, a touch block and a panel for the handler under test.
class GrownUps : public Fixtures::GrownUpsTest {
protected:
    // The canvas has to be the root's first child, because Panel hangs its panels on child 0.
    // Anything put under the root before it would receive them instead.
    GrownUps() {
        Engine::DeviceInfo::SetFixedTime(Engine::LocalTime{.year = kYear, .month = 6, .day = 1});
        auto* canvas = Engine::Object::Create("CommonCanvas", &Root());
        canvas->AddComponent<Engine::RectTransform>()->sizeDelta = {1920, 1080};
        canvas->AddComponent<KidsAppPlugin::CommonCanvasHandler>();
        Root().AddComponent<KidsAppPlugin::TouchBlockHandler>()->touchBlockPanel =
            Engine::Object::Create("Block", canvas);
    }
    // The fixed time is global to the process, so it is cleared here or later tests would still
    // see the year 2030.
    ~GrownUps() override { Engine::DeviceInfo::SetFixedTime(std::nullopt); }

    // Makes a panel parked at y = -1500, off the canvas. A handler shows it by moving it to y = 0,
    // which is what the tests look for through Y.
    Engine::Object* Panel(const std::string& name) {
        auto* panel = Engine::Object::Create(name, Root().children()[0].get());
        panel->AddComponent<Engine::RectTransform>()->anchoredPosition = {0, -1500};
        return panel;
    }
    static float Y(Engine::Object* panel) { return panel->GetComponent<Engine::RectTransform>()->anchoredPosition.y; }
};

// A full gate: four digit fields, ten keys with labels, and a close button. The order in which the
// keys are added matters, since the gate numbers them by position.
class Gate : public GrownUps {
protected:
    Gate() {
        gate = Root().AddComponent<ParentalGateHandler>();
        gate->parentalGate = Panel("Gate");
        for (int i = 0; i < 4; ++i)
            gate->inputTexts.emplace_back(
                Engine::Object::Create("D", gate->parentalGate.get())->AddComponent<Engine::Text>());
        for (int i = 0; i < 10; ++i) {
            auto* key = Engine::Object::Create("Key", gate->parentalGate.get());
            Engine::Object::Create("Label", key)->AddComponent<Engine::Text>();
            gate->inputButtons.emplace_back(key->AddComponent<Engine::Button>());
        }
        gate->closeButton = Engine::Object::Create("Close", gate->parentalGate.get())->AddComponent<Engine::Button>();
        Frames(2);
    }
    // Maps a digit to its key's index, with zero last: 1 gives (1 + 9) % 10 = 0, 9 gives 8 and 0
    // gives 9. The click handler is called directly, without going through touch input.
    void Key(int digit) { gate->inputButtons[size_t((digit + 9) % 10)]->onClick(); }
    void Answer(int year) {
        for (char c : std::to_string(year)) Key(c - '0');
    }

    ParentalGateHandler* gate = nullptr;
};

TEST_F(Gate, NumbersTheKeysOneToNineThenZeroAndShowsDashes) {
    std::string labels;
    for (auto& key : gate->inputButtons) labels += key->object().GetComponentInChildren<Engine::Text>(true)->text;
    EXPECT_EQ(labels, "1234567890");
    for (auto& field : gate->inputTexts) EXPECT_EQ(field->text, "-");
}

// The gate takes a birth year and compares its distance from the current year with the range 18 to
// 100, both ends included. With 2030 as the year, 2012 and 1930 pass, while 2013 (17) and 1929
// (101) fail. 2031 gives a negative age and fails too. The same gate serves all six rounds, so
// each one also shows that the entry before it was cleared.
TEST_F(Gate, RunsTheActionOnceJustAfterAnAgeFromEighteenToAHundred) {
    struct Case {
        int year;
        bool granted;
    } cases[] = {{kYear - 18, true},  {kYear - 100, true},  {kYear - 40, true},
                 {kYear - 17, false}, {kYear - 101, false}, {kYear + 1, false}};
    for (const Case& c : cases) {
        int runs = 0;
        gate->ShowParentalGate([&] { ++runs; });
        // Forty frames, about two thirds of a second, let the slide to y = 0 finish.
        Frames(40);
        EXPECT_NEAR(Y(gate->parentalGate.get()), 0, 1) << c.year;
        const std::string year = std::to_string(c.year);
        // The fourth digit submits the answer by itself, as there is no confirm key. After three
        // the panel must still stand in place.
        for (int i = 0; i < 3; ++i) Key(year[size_t(i)] - '0');
        Frames(1);
        EXPECT_NEAR(Y(gate->parentalGate.get()), 0, 1) << "three digits only fill fields";
        Key(year[3] - '0');
        Frames(int(0.5f / kFrame));  // the hide has ended; the action waits for 0.52 s
        EXPECT_EQ(runs, 0) << c.year;
        // The frames so far stop at 0.5 s, short of the 0.52 s delay; ten more carry the clock
        // well past it.
        Frames(10);
        EXPECT_EQ(runs, c.granted ? 1 : 0) << c.year;
        EXPECT_FALSE(gate->parentalGate->activeSelf());
        EXPECT_FALSE(PluginManager::Instance()->IsTouchEnabled()) << "touch is free again";
        // Another second without a second run shows that the stored action is used up once it has
        // run.
        Frames(60);
        EXPECT_EQ(runs, c.granted ? 1 : 0) << "once only";
    }
    // Three of the six years are refused and each refusal logs this line.
    EXPECT_GE(std::count(lines.begin(), lines.end(), "Plugin Manager: Access denied!"), 3);
}

TEST_F(Gate, TheCloseButtonNeverRunsTheAction) {
    int runs = 0;
    gate->ShowParentalGate([&] { ++runs; });
    Frames(40);
    // Closes with one digit already entered, so a half-filled answer is covered too.
    Key(1);
    gate->closeButton->onClick();
    // Two seconds, far beyond the delay after which a granted action would have run.
    Frames(120);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(gate->parentalGate->activeSelf());
}

// A settings panel with both switches and the version text, all wired before the two frames in
// which the handler starts.
class SettingsPanel : public GrownUps {
protected:
    SettingsPanel() {
        handler = Root().AddComponent<KidsAppPlugin::SettingsHandler>();
        handler->settings = Panel("Settings");
        handler->musicToggleBtn =
            Engine::Object::Create("Music", handler->settings.get())->AddComponent<Engine::Toggle>();
        handler->soundsToggleBtn =
            Engine::Object::Create("Sounds", handler->settings.get())->AddComponent<Engine::Toggle>();
        handler->versionInfoText =
            Engine::Object::Create("Version", handler->settings.get())->AddComponent<Engine::Text>();
        Frames(2);
    }
    KidsAppPlugin::SettingsHandler* handler = nullptr;
};

TEST_F(SettingsPanel, TheSwitchesAreSavedAtOnceAndSurviveARestart) {
    EXPECT_TRUE(handler->versionInfoText->text.starts_with("Version: "));
    handler->ShowSettings();
    Frames(40);
    // SetIsOn notifies its listeners, as a tap would, so the change is stored and logged without
    // any further call.
    handler->soundsToggleBtn->SetIsOn(false);
    handler->musicToggleBtn->SetIsOn(false);
    EXPECT_EQ(Param("SFX_Turn_on_off", "status"), "off");
    EXPECT_EQ(Param("music_turn_on_off", "status"), "off");
    OpenPreferences();  // what the file holds, as the next start reads it
    // The fallback is 1, so a switch that never reached the file reads as on and fails the test.
    EXPECT_EQ(preferences->GetInt("sounds", 1), 0);
    EXPECT_EQ(preferences->GetInt("music", 1), 0);
    EXPECT_FALSE(PluginManager::Instance()->IsSfxEnabled());
    EXPECT_FALSE(PluginManager::Instance()->IsBgmEnabled());
    // Showing the panel again mirrors the stored switches.
    handler->musicToggleBtn->SetIsOnWithoutNotify(true);
    // The toggle was just set to on without notifying anyone, so the stored value is still 0 and
    // the two disagree. Showing the panel must take the stored one.
    handler->ShowSettings();
    EXPECT_FALSE(handler->musicToggleBtn->isOn);
}

TEST_F(SettingsPanel, RateAndSupportOpenTheStoreAndTheMail) {
    handler->OnRateUsClicked();
    handler->OnSupportClicked();
    // Taking the links also empties the record, so each later look sees just the links opened
    // since.
    auto opened = links.TakeOpened();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "market://details?id=org.example.app");
    EXPECT_TRUE(opened[1].starts_with("mailto:help@example.org?subject=")) << opened[1];
    EXPECT_EQ(Param("Rate_button_tap", "Rate_button_tap"), "Rate_button_tap");
}

// With true as the first argument the link waits behind the gate; with false it opens within the
// call, which is why the terms link is checked without running a frame. This gate has no keys, so
// the digits go straight to OnButtonClicked.
TEST_F(GrownUps, TheLegalLinksWaitForTheGate) {
    auto* gate = Root().AddComponent<ParentalGateHandler>();
    gate->parentalGate = Panel("Gate");
    for (int i = 0; i < 4; ++i)
        gate->inputTexts.emplace_back(
            Engine::Object::Create("D", gate->parentalGate.get())->AddComponent<Engine::Text>());
    Frames(2);
    PluginManager::Instance()->OpenPrivacyPolicy(true, false);
    Frames(40);
    EXPECT_TRUE(links.TakeOpened().empty());
    // Types 2000, an age of 30, which the gate accepts. The 90 frames after it cover the hide and
    // the delay before the action.
    for (char c : std::to_string(kYear - 30)) gate->OnButtonClicked(c - '0');
    Frames(90);
    EXPECT_EQ(links.TakeOpened(), std::vector<std::string>{"https://www.example.org/privacypolicy.php"});
    PluginManager::Instance()->OpenTermsOfService(false, true);
    EXPECT_EQ(links.TakeOpened(), std::vector<std::string>{"https://www.example.org/terms_of_service.php"});
}

// A rating dialog whose feedback button sits in an inactive holder, so that a test can see the
// holder being switched on.
class Rating : public GrownUps {
protected:
    Rating() {
        dialog = Root().AddComponent<RateUsDialogHandler>();
        dialog->rateUsDialog = Panel("RateUs");
        auto* holder = Engine::Object::Create("Holder", dialog->rateUsDialog.get());
        holder->SetActive(false);
        dialog->giveFeedbackBtn = Engine::Object::Create("Feedback", holder);
        Frames(2);
    }
    /// Whether a request showed the dialog; it is hidden again afterwards.
    bool Request() {
        // The facade decides between the dialog and the store's review prompt. A panel within one
        // unit of y = 0 after the slide means the dialog was chosen; closing it again gives the
        // next request the same starting point.
        PluginManager::Instance()->ShowRateUsDialog();
        Frames(40);
        const bool shown = std::abs(Y(dialog->rateUsDialog.get())) < 1;
        if (shown) {
            dialog->CloseRateUsDialog();
            Frames(40);
        }
        return shown;
    }
    RateUsDialogHandler* dialog = nullptr;
};

TEST_F(Rating, RequestsAlternateThenAlwaysOpenTheDialog) {
    std::string seen;
    // Up to the eighth request odd ones go to the store review and even ones to the dialog; from
    // the ninth on it is the dialog each time. 'R' by itself only says that no dialog came, so the
    // count of four reviews below confirms where those requests went.
    for (int i = 0; i < 10; ++i) seen += Request() ? 'D' : 'R';
    EXPECT_EQ(seen, "RDRDRDRDDD");
    EXPECT_EQ(review.requests, 4);
    EXPECT_EQ(preferences->GetInt("RateUsCount"), 10);
}

TEST_F(Rating, OnceRatedTheDialogNeverComesBack) {
    preferences->SetInt("Rated", 1);
    // Nine earlier requests make this the tenth, which would open the dialog for someone who has
    // not rated. With Rated set neither the dialog nor the review appears, yet the request is
    // still counted.
    preferences->SetInt("RateUsCount", 9);
    EXPECT_FALSE(Request());
    EXPECT_EQ(preferences->GetInt("RateUsCount"), 10);
    EXPECT_EQ(review.requests, 0);
}

TEST_F(Rating, HighStarsLeadToTheStoreAndLowOnesToTheMail) {
    dialog->UserRatingSelected(2);
    auto opened = links.TakeOpened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("mailto:"));
    // Low stars leave Rated at 0, so the dialog may come back. Four stars open the store and set
    // it to 1, which ends the requests.
    EXPECT_EQ(preferences->GetInt("Rated"), 0);
    dialog->UserRatingSelected(4);
    EXPECT_EQ(links.TakeOpened(), std::vector<std::string>{"market://details?id=org.example.app"});
    EXPECT_EQ(preferences->GetInt("Rated"), 1);
    // Both ratings logged this event, and Param returns the older one, hence two stars and not
    // four.
    EXPECT_EQ(Param("custom_rateus_popup", "user_action"), "2_star_clicked");
    dialog->OnClick_ShowFeedbackButton();
    EXPECT_TRUE(dialog->giveFeedbackBtn->parent()->activeSelf());
}

TEST_F(GrownUps, TheFeedbackMailEscapesItsBodyAndIsALinkTheSystemTakes) {
    using Wopple::FeedBack::EmailHandler;
    // The body holds a space and a plus because both are easily confused in links: the space must
    // become %20 and the plus %2B, so that neither is read as the other.
    const std::string link = EmailHandler::MailLink("a b+c");
    const std::string head = "mailto:help@example.org?subject=FeedBack%20-%20Fenwo%20Games&body=a%20b%2Bc";
    ASSERT_TRUE(link.starts_with(head)) << link;
    std::string breaks;
    // Eleven escaped CR LF pairs, 66 characters, separate the user's text from the support
    // information that follows.
    for (int i = 0; i < 11; ++i) breaks += "%0D%0A";
    EXPECT_EQ(link.substr(head.size(), breaks.size()), breaks);
    EXPECT_TRUE(link.ends_with(EmailHandler::Escape(std::string(31, '~') + "\r\n\r\n")));
    EXPECT_TRUE(Engine::Links::IsSafe(link));
    const std::string info = Wopple::FeedBack::SystemInformation::GetSystemInfo();
    EXPECT_TRUE(info.starts_with("~~~~~ SUPPORT INFORMATION ~~~~~\r\nApplication: "));
}

TEST_F(GrownUps, UsageFiguresCountOpeningsAndPlayTime) {
    auto* usage = Root().AddComponent<AppUsageDataHandler>();
    Frames(1);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"first_app_open"});
    // The installer name has to appear exactly once among the parameters of the first opening.
    const auto& first = AnalyticsHandler::EventQueue()[0].Parameters;
    EXPECT_EQ(std::count_if(first.begin(), first.end(), [](auto& p) { return p.name == "app_installer_name"; }), 1);
    EXPECT_EQ(preferences->GetInt("AppOpenCounter"), 1);
    while (runtime.time() < 75) runtime.Frame(0.1f);
    usage->OnApplicationQuit();
    // With a single opening, the 75 seconds of this session are both the average and the highest.
    // 75 also lies between 60 and 299, hence the group "1-5 minutes".
    EXPECT_FLOAT_EQ(preferences->GetFloat("AveragePlayTimeInSeconds"), 75);
    EXPECT_FLOAT_EQ(preferences->GetFloat("HighestPlayTimeInSeconds"), 75);
    EXPECT_EQ(Param("app_quit", "session_time_group"), "1-5 minutes");
    EXPECT_EQ(Param("game_length", "length"), "1-5 minutes");

    // Clears the first start's events, since Param would otherwise search those too. A second
    // component on the same preferences then acts as the next start: it raises the counter to 2
    // and logs app_open instead of first_app_open.
    AnalyticsHandler::ClearQueue();
    Root().AddComponent<AppUsageDataHandler>();
    Frames(1);
    EXPECT_EQ(Param("app_open", "app_open_counter"), "2");
    // While the counter is 0 the average is left as it is.
    preferences->SetInt("AppOpenCounter", 0);
    usage->OnApplicationPause(true);
    EXPECT_FLOAT_EQ(preferences->GetFloat("AveragePlayTimeInSeconds"), 75);
}

// Checks the edges of the groups: a lower bound belongs to its own group and an upper one to the
// next. So 59 seconds is still "0-60 seconds" while 60 is "1-5 minutes", and 3600 is the first
// value of "60+ minutes".
TEST(UsageGroups, EachRowTakesItsSeconds) {
    struct Case {
        std::int64_t seconds;
        const char* group;
    } cases[] = {{0, "0-60 seconds"},     {59, "0-60 seconds"},    {60, "1-5 minutes"},
                 {299, "1-5 minutes"},    {300, "5-15 minutes"},   {1499, "15-25 minutes"},
                 {2100, "35-45 minutes"}, {3599, "45-60 minutes"}, {3600, "60+ minutes"}};
    for (const Case& c : cases) EXPECT_EQ(AppUsageDataHandler::SessionGroup(c.seconds), c.group) << c.seconds;
}

}  // namespace
