/*
 * Checks the command driver itself: the shape of its JSON answers, its errors, what it reports
 * between answers, pausing, serving a stream and repeatability. Most tests build a driver and
 * first step to the home screen, then send commands and look at the parsed answers. Some reach
 * past the commands to the engine's services or the app's frame counter, to compare an answer with
 * what really happened.
 */
#include "Driver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Platform/Links.h"
#include "Engine/Platform/TempFolder.h"
#include "Engine/Services/AnalyticsService.h"
#include "Engine/Services/Services.h"
#include "PlayFixture.h"

namespace {

using json = nlohmann::json;

class DriverTest : public ::testing::Test, protected PlayFixture {
protected:
    // Hides the fixture's version that takes a seed. All drivers here use seed 7, which the
    // repeatability test also builds on.
    App::Options Options() const { return PlayFixture::Options(7); }
    /// Runs a command as it stands: these tests look at the errors themselves.
    static json Run(Driver::Driver& driver, const std::string& command) { return json::parse(driver.Execute(command)); }
    /// Steps past the splash until the home screen is up and its cover has lifted.
    json AtHome(Driver::Driver& driver) {
        // Waits at most 30 half-second steps, 15 s, for the scene, then 2 s more, then up to 10 s
        // for touch to be free. Running out of time is not reported here; the last answer is
        // returned and the caller's own checks fail.
        json step = Run(driver, "step 0");
        for (int i = 0; i < 30 && step["scene"] != "Home"; ++i) step = Run(driver, "step 0.5");
        step = Run(driver, "step 2");
        for (int i = 0; i < 20 && step["blocked"]; ++i) step = Run(driver, "step 0.5");
        return step;
    }
    // Points into the given answer, which must stay alive while the result is used.
    static const json* Named(const json& answer, const std::string& name) {
        for (const json& o : answer["objects"])
            if (o["name"] == name) return &o;
        return nullptr;
    }
};

TEST_F(DriverTest, AnswersCarryEveryKeyAndTheTreeGivesTheHomeSceneOnScreen) {
    Driver::Driver driver(Options());
    json step = AtHome(driver);
    for (const char* key : {"ok", "scene", "game", "blocked", "log", "events", "opened", "sounds"})
        EXPECT_TRUE(step.contains(key)) << key;
    EXPECT_TRUE(step["ok"]);
    EXPECT_EQ(step["scene"], "Home");
    EXPECT_TRUE(step["game"].is_null());
    EXPECT_FALSE(step["blocked"]);

    json tree = Run(driver, "tree");
    const json* button = Named(tree, "PlayButton");
    ASSERT_NE(button, nullptr);
    const json& rect = (*button)["rect"];
    ASSERT_TRUE(rect.is_array());
    EXPECT_GT(rect[2].get<int>(), 0);
    EXPECT_GT(rect[3].get<int>(), 0);
    EXPECT_GE(rect[0].get<int>(), 0);
    // A rect is x, y, width, height in screen pixels, so left plus width may reach 1280 but not
    // pass it, and top plus height may reach 720.
    EXPECT_LE(rect[0].get<int>() + rect[2].get<int>(), 1280);
    EXPECT_LE(rect[1].get<int>() + rect[3].get<int>(), 720);
    EXPECT_TRUE((*button)["components"].contains("Button"));
    // An object with nothing to show on screen still appears in the tree, with a null in place of
    // its rect.
    EXPECT_TRUE((*Named(tree, "Main Camera"))["rect"].is_null());
    // Children name their parent's id.
    const json* sky = Named(tree, "Sky");
    const json* cloud = Named(tree, "Cloud");
    ASSERT_TRUE(sky && cloud);
    EXPECT_EQ((*cloud)["parent"], (*sky)["id"]);
}

TEST_F(DriverTest, ShotWritesTheScreenAsAPicture) {
    Driver::Driver driver(Options());
    AtHome(driver);
    std::string file = (data / "home.png").string();
    EXPECT_TRUE(Run(driver, "shot " + file)["ok"]);
    Engine::Image shot = Engine::Image::Load(file);
    EXPECT_EQ(shot.width(), 1280);
    EXPECT_EQ(shot.height(), 720);
    // The scene is drawn, not only the clear: the play button's middle differs from the sky's corner.
    EXPECT_NE(shot.At(693, 566), shot.At(1279, 0));
}

TEST_F(DriverTest, DownAndUpOnThePlayButtonPressItAndLetItGo) {
    Driver::Driver driver(Options());
    AtHome(driver);
    // Copied, not referenced: the tree it comes from is a temporary that is gone after this
    // statement.
    json rect = (*Named(Run(driver, "tree"), "PlayButton"))["rect"];
    int x = rect[0].get<int>() + rect[2].get<int>() / 2, y = rect[1].get<int>() + rect[3].get<int>() / 2;
    EXPECT_TRUE(Run(driver, "down " + std::to_string(x) + " " + std::to_string(y))["ok"]);
    // The tree is read between down and up, the only time the button is held. After the release
    // the whole rect must equal the first one, so the dip leaves no trace in position or size.
    json held = (*Named(Run(driver, "tree"), "PlayButton"))["rect"];
    EXPECT_LT(held[2].get<int>(), rect[2].get<int>()) << "a held button dips";
    EXPECT_TRUE(Run(driver, "up")["ok"]);
    EXPECT_EQ((*Named(Run(driver, "tree"), "PlayButton"))["rect"], rect);
}

TEST_F(DriverTest, BadCommandsAnswerWithAnError) {
    Driver::Driver driver(Options());
    AtHome(driver);
    // These cover an unknown word, missing, negative, too large and non-numeric arguments, an
    // argument too many, a sequence that does not exist, and play with no game open. Each must
    // give a reason and leave the scene at Home.
    for (const char* command : {"bogus", "step", "step -1", "step 601", "step x", "step nan", "down 10", "move a b",
                                "up 3", "shot", "open", "open Fruit", "play"}) {
        json answer = Run(driver, command);
        EXPECT_FALSE(answer["ok"]) << command;
        EXPECT_TRUE(answer["error"].is_string() && !answer["error"].get<std::string>().empty()) << command;
        EXPECT_EQ(answer["scene"], "Home") << command;
    }
    // A good command still works after the whole run of bad ones.
    EXPECT_TRUE(Run(driver, "list")["sequences"].is_array());
}

TEST_F(DriverTest, AnswersReportEventsLinksAndSoundsSinceTheLastAnswer) {
    Driver::Driver driver(Options());
    // Takes away whatever starting the app has reported, so the next answer holds only what this
    // test causes.
    Run(driver, "step 0");
    std::vector<Engine::AnalyticsParameter> parameters = {{"user_type", std::string("Free User")},
                                                          {"count", std::int64_t(3)}};
    Engine::Services::analytics().LogEvent("back_button", parameters);
    EXPECT_TRUE(Engine::Services::links().Open("https://www.example.org/terms_of_service.php"));
    // 4800 samples on one channel at 48000 per second make a clip of 0.1 s. The answer names it by
    // the clip's name, "Pop".
    auto clip = Engine::AudioClip::FromSamples("Pop", std::vector<std::int16_t>(4800, 1000), 1, 48000);
    Engine::AudioVoice voice = Engine::AudioDevice::Current()->CreateVoice();
    voice.PlayOneShot(clip);

    json answer = Run(driver, "step 0.1");
    ASSERT_EQ(answer["events"].size(), 1u);
    EXPECT_EQ(answer["events"][0]["name"], "back_button");
    EXPECT_EQ(answer["events"][0]["parameters"]["user_type"], "Free User");
    EXPECT_EQ(answer["events"][0]["parameters"]["count"], 3);
    EXPECT_EQ(answer["opened"], json::array({"https://www.example.org/terms_of_service.php"}));
    EXPECT_EQ(answer["sounds"], json::array({"Pop"}));

    // Reporting empties the lists: what one answer has told does not come again in the next.
    json next = Run(driver, "step 0");
    EXPECT_TRUE(next["events"].empty());
    EXPECT_TRUE(next["opened"].empty());
    EXPECT_TRUE(next["sounds"].empty());
}

TEST_F(DriverTest, TheBlockedHookIsAskedForEachAnswer) {
    Driver::Driver driver(Options());
    // The hook is static and so shared by all drivers in the process. It has to be set back to
    // null, or later tests would see touch blocked; with no hook, blocked is false.
    Driver::Driver::touchBlocked = [] { return true; };
    EXPECT_TRUE(Run(driver, "step 0")["blocked"]);
    Driver::Driver::touchBlocked = nullptr;
    EXPECT_FALSE(Run(driver, "step 0")["blocked"]);
}

TEST_F(DriverTest, PausedStepsRunNoFramesAndQuitEndsServing) {
    Driver::Driver driver(Options());
    EXPECT_TRUE(Run(driver, "pause")["ok"]);
    EXPECT_TRUE(driver.app().paused());
    // A paused app still answers commands. Only the frames stand still, as the counter shows after
    // a whole second of stepping.
    std::string tree = driver.Execute("tree");
    uint64_t frames = driver.app().runtime().frameCount();
    Run(driver, "step 1");
    EXPECT_EQ(driver.app().runtime().frameCount(), frames);
    EXPECT_TRUE(Run(driver, "resume")["ok"]);
    Run(driver, "step 1");
    // Steps run at 60 frames a second, and the second asked for while paused is not made up: the
    // count rises by 60, not 120.
    EXPECT_EQ(driver.app().runtime().frameCount(), frames + 60);

    // Serving stops at quit, so the last step is never answered. The output has two lines, one for
    // the first step and one for quit itself.
    std::istringstream in("step 0\nquit\nstep 1\n");
    std::ostringstream out;
    driver.Serve(in, out);
    EXPECT_TRUE(driver.quitting());
    std::string answers = out.str();
    EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 2);
}

TEST_F(DriverTest, TheSameSeedAndCommandsGiveTheSameAnswers) {
    // The list mixes time, pointer input, whole trees and a bad command, so that a difference in
    // any of them shows. The press at 693, 566 lands on the play button.
    const std::vector<std::string> commands = {"step 1", "tree", "down 693 566", "move 700 570", "up",
                                               "step 2", "tree", "bogus",        "list"};
    auto runOnce = [&] {
        // The same start too: the app counts its openings in its data folder.
        std::filesystem::remove_all(data / "data");
        Driver::Driver driver(Options());
        std::vector<std::string> answers;
        for (const auto& c : commands) answers.push_back(driver.Execute(c));
        return answers;
    };
    // The answers are compared as raw text, not parsed, so even the order of keys and the way
    // numbers are written must repeat.
    EXPECT_EQ(runOnce(), runOnce());
}

}  // namespace
