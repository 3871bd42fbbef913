#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "Driver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/TempFolder.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "KidsAppPlugin/GameScenes.h"
#include "KidsAppPlugin/PluginManager.h"
#include "PlayFixture.h"
#include "Road.h"

// A toddler at the screen: seeded random taps, drags and long presses in every game, after which `play` still wins;
// and on every screen random input that also presses Back, puts down a second finger, pauses and resumes and
// resizes the window, at any moment of a transition, after which touch is free and the way home works.
//
// CI runs a few seeds. SUPERMARKET_TODDLER_SEEDS=N runs seeds 1 to N instead (the games test then spreads the seeds
// over the sequences, each seed playing two sequences in turn).

namespace {

using json = nlohmann::json;

constexpr float kGameToddle = 30;      // seconds of game time of random input in each game
constexpr float kScreenToddle = 6;     // seconds of game time of random input on a screen
constexpr float kFreeWithin = 15;      // seconds after the input within which touch must be free again
constexpr float kHomeWithin = 60;      // seconds within which the way home must lead home
constexpr float kMaxPause = 0.4f;      // seconds between two actions, at most
constexpr float kLongPressMin = 0.5f;  // seconds a long press holds, from...
constexpr float kLongPressMax = 2.0f;  // ...to
constexpr int kMaxDragFrames = 30;
constexpr int kCiSeeds = 3;
constexpr int kShards = 6;          // the games test's parts, run side by side
constexpr int kSequencesASeed = 2;  // when many seeds are asked
const char* const kSeedsVariable = "SUPERMARKET_TODDLER_SEEDS";

/// Seeds 1 to N when the variable names N, else none: CI's own seeds are chosen by each test.
int SeedsAsked() {
    const char* value = std::getenv(kSeedsVariable);
    return value ? std::max(0, std::atoi(value)) : 0;
}

const std::vector<glm::ivec2> kSizes = {{1280, 720}, {1440, 1080}, {2520, 1080}, {800, 600}, {1920, 1080}};

float Now() { return Engine::Runtime::Current().time(); }

/// The random input, and every error the app logs meanwhile.
class Toddler {
public:
    /// In a game the toddler keeps off the back button and acts as one finger; on a screen anything goes.
    Toddler(Driver::Driver& driver, unsigned seed, bool anything)
        : driver_(driver), random_(seed), anything_(anything) {}

    json Run(const std::string& command) {
        json answer = json::parse(driver_.Execute(command));
        for (const json& line : answer["log"])
            if (line["level"] == "error") errors_.push_back(command + ": " + line["text"].get<std::string>());
        return answer;
    }

    /// Random input for `seconds` of game time.
    void Play(float seconds) {
        float until = Now() + seconds;
        while (Now() < until) {
            Act();
            int pause = Int(0, int(kMaxPause / Driver::Driver::kFrame));
            if (pause > 0) Run("step " + std::to_string(float(pause) * Driver::Driver::kFrame));
        }
        // Whatever is held is let go.
        Run("up");
        Engine::Input::Get().PushUp(kSecondFinger);
        Run("step 0");
    }

    /// Steps until touch is free and no scene waits to load; gives whether it came within `limit` seconds.
    bool Free(float limit) {
        float until = Now() + limit;
        json answer = Run("step 0");
        while (answer["blocked"] || Engine::Runtime::Current().scenes().loadPending()) {
            if (Now() > until) return false;
            answer = Run("step 0.1");
        }
        return true;
    }

    /// Closes what panel is open and presses the way back until the home screen is up with touch free.
    std::string GoHome(float limit) {
        float until = Now() + limit;
        while (Now() < until) {
            if (!Free(kFreeWithin)) return "touch stayed blocked in " + Scene();
            if (Engine::Object* close = Front({"Close", "Later", "Negative"})) {
                Press(close);
                continue;
            }
            std::string scene = Scene();
            if (scene == "Home") return {};
            if (scene == "MoreApps")
                Press(Driver::FindActive(driver_.app(), "PlayButton"));
            else if (Engine::Object* back = Driver::FindActive(driver_.app(), "BackButton"))
                Press(back);
            else
                Run("step 0.5");
        }
        return "the way home did not lead home from " + Scene();
    }

    std::string Scene() { return driver_.app().runtime().scenes().active().name(); }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    static constexpr int kSecondFinger = 1;

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

    /// The first of these names that is active in the app's own panels, with a place on screen.
    Engine::Object* Front(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            Engine::Object* o = Driver::FindActive(driver_.app(), name);
            Engine::Object* root = o;
            while (root && root->parent()) root = root->parent();
            if (o && root->name() == "PluginManager" && Reachable(*o)) return o;
        }
        return nullptr;
    }

    /// A press at the middle of the object's place reaches it: it is on screen and nothing covers it.
    static bool Reachable(Engine::Object& o) {
        auto rect = Driver::ScreenRect(o);
        if (!rect) return false;
        glm::vec2 middle(rect->x + rect->z / 2, rect->y + rect->w / 2);
        glm::vec2 screen(Engine::Screen::size());
        if (middle.x < 0 || middle.y < 0 || middle.x >= screen.x || middle.y >= screen.y) return false;
        for (Engine::Object* picked = Engine::Input::Get().Pick(middle); picked; picked = picked->parent())
            if (picked == &o) return true;
        return false;
    }

    void Press(Engine::Object* o) {
        auto rect = o ? Driver::ScreenRect(*o) : std::nullopt;
        if (!rect) {
            Run("step 0.1");
            return;
        }
        glm::vec2 at(rect->x + rect->z / 2, rect->y + rect->w / 2);
        Run(Down(at));
        Run("up");
        Run("step 0.2");
    }

    static std::string Point(glm::vec2 p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); }
    static std::string Down(glm::vec2 p) { return "down " + Point(p); }
    static std::string Move(glm::vec2 p) { return "move " + Point(p); }

    bool OffLimits(glm::vec2 p) {
        if (anything_) return false;
        Engine::Object* back = Driver::FindActive(driver_.app(), "BackButton");
        auto rect = back ? Driver::ScreenRect(*back) : std::nullopt;
        const float margin = 20;
        return rect && p.x >= rect->x - margin && p.x <= rect->x + rect->z + margin && p.y >= rect->y - margin &&
               p.y <= rect->y + rect->w + margin;
    }

    /// Half the time a point on something that shows (where taps do something), else anywhere; never off limits.
    glm::vec2 Somewhere() {
        glm::vec2 screen(Engine::Screen::size());
        for (int tries = 0; tries < 20; ++tries) {
            glm::vec2 p(Real(0, screen.x - 1), Real(0, screen.y - 1));
            if (Int(0, 1) == 0) {
                std::vector<glm::vec4> shown = Shown(screen);
                if (!shown.empty()) {
                    const glm::vec4& r = shown[std::size_t(Int(0, int(shown.size()) - 1))];
                    p = glm::clamp(glm::vec2(r.x + Real(0, r.z), r.y + Real(0, r.w)), glm::vec2(0), screen - 1.0f);
                }
            }
            if (!OffLimits(p)) return p;
        }
        return screen / 2.0f;
    }

    /// The places on screen of what the loaded scenes show.
    std::vector<glm::vec4> Shown(glm::vec2 screen) {
        std::vector<glm::vec4> rects;
        auto& scenes = driver_.app().runtime().scenes();
        std::vector<Engine::Object*> stack;
        for (auto* scene : {&scenes.active(), &scenes.persistent()})
            for (auto& root : scene->roots()) stack.push_back(root.get());
        while (!stack.empty()) {
            Engine::Object* o = stack.back();
            stack.pop_back();
            if (!o->activeSelf()) continue;
            if (auto r = Driver::ScreenRect(*o); r && r->z > 0 && r->w > 0 && r->z < screen.x && r->x + r->z > 0 &&
                                                 r->y + r->w > 0 && r->x < screen.x && r->y < screen.y)
                rects.push_back(*r);
            for (auto& c : o->children()) stack.push_back(c.get());
        }
        return rects;
    }

    void Act() {
        int choice = Int(0, anything_ ? 9 : 5);
        switch (choice) {
            case 0:
            case 1:
            case 2:  // a tap
                Run(Down(Somewhere()));
                Run("up");
                break;
            case 3:
            case 4: {  // a drag
                glm::vec2 from = Somewhere(), to = Somewhere();
                int frames = Int(1, kMaxDragFrames);
                Run(Down(from));
                for (int i = 1; i <= frames; ++i) Run(Move(from + (to - from) * (float(i) / float(frames))));
                Run("up");
                break;
            }
            case 5: {  // a long press
                Run(Down(Somewhere()));
                Run("step " + std::to_string(Real(kLongPressMin, kLongPressMax)));
                Run("up");
                break;
            }
            case 6:  // Back
                if (Engine::Object* back = Driver::FindActive(driver_.app(), "BackButton")) Press(back);
                break;
            case 7: {  // a second finger while the first holds or moves
                auto& input = Engine::Input::Get();
                Run(Down(Somewhere()));
                input.PushDown(Somewhere(), kSecondFinger);
                Run(Move(Somewhere()));
                input.PushMove(Somewhere(), kSecondFinger);
                Run("step 0");
                if (Int(0, 1) == 0) {
                    input.PushUp(kSecondFinger);
                    Run("up");
                } else {
                    Run("up");
                    input.PushUp(kSecondFinger);
                }
                Run("step 0");
                break;
            }
            case 8:  // away and back, maybe with a finger down
                if (Int(0, 1) == 0) Run(Down(Somewhere()));
                Run("pause");
                Run("step 1");
                Run("resume");
                Run("up");
                break;
            case 9:  // the window changes its size
                driver_.app().Resize(kSizes[std::size_t(Int(0, int(kSizes.size()) - 1))]);
                Run("step 0");
                break;
        }
    }

    Driver::Driver& driver_;
    std::mt19937 random_;
    bool anything_;
    std::vector<std::string> errors_;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

// ---- every game

/// Plays the sequence through: in each game the toddler first, then `play`.
void ToddleThrough(const std::string& sequence, int seed) {
    SCOPED_TRACE(sequence + " seed " + std::to_string(seed));
    Engine::Testing::TempFolder data;
    Driver::Driver driver(PlayOptions(data / "data", seed));
    Toddler toddler(driver, unsigned(seed), false);
    json answer = toddler.Run("open " + sequence);
    ASSERT_TRUE(answer["ok"]) << answer["error"];
    constexpr int kMostGames = 12;
    for (int i = 0; i < kMostGames && !answer["game"].is_null(); ++i) {
        std::string game = answer["game"];
        SCOPED_TRACE(game);
        toddler.Play(kGameToddle);
        ASSERT_TRUE(toddler.Free(kFreeWithin)) << "touch stayed blocked";
        answer = toddler.Run("step 0");
        if (answer["game"].is_null()) break;  // the toddler won the last game
        // The toddler may have won the game itself; else `play` still wins it.
        if (answer["game"] == game) {
            answer = toddler.Run("play");
            ASSERT_TRUE(answer["ok"]) << answer["error"];
        }
        // The next game's cover lifts.
        ASSERT_TRUE(toddler.Free(kFreeWithin)) << "touch stayed blocked after the game";
        answer = toddler.Run("step 0");
    }
    EXPECT_TRUE(answer["game"].is_null()) << "the sequence is over";
    EXPECT_EQ(toddler.GoHome(kHomeWithin), "");
    EXPECT_TRUE(toddler.errors().empty()) << Joined(toddler.errors());
}

std::vector<std::string> SequenceNames() {
    Engine::Testing::TempFolder data;
    Driver::Driver driver(PlayOptions(data / "data", 1));
    std::vector<std::string> names;
    json listed = json::parse(driver.Execute("list"));
    for (const json& s : listed["sequences"]) names.push_back(s["name"]);
    EXPECT_FALSE(names.empty()) << listed.dump();
    return names;
}

class ToddlerGamesTest : public ::testing::TestWithParam<int> {};

TEST_P(ToddlerGamesTest, RandomInputInEveryGameAndPlayStillWins) {
    std::vector<std::string> sequences = SequenceNames();
    ASSERT_FALSE(sequences.empty());
    const int shard = GetParam();
    const int asked = SeedsAsked();
    if (asked > 0) {
        // Seed s plays two sequences, in turn: a hundred seeds play every sequence five or six times.
        for (int seed = 1; seed <= asked; ++seed)
            for (int k = 0; k < kSequencesASeed; ++k) {
                std::size_t sequence = std::size_t(kSequencesASeed * (seed - 1) + k) % sequences.size();
                if (int(sequence) % kShards == shard) ToddleThrough(sequences[sequence], seed);
            }
        return;
    }
    for (std::size_t i = shard; i < sequences.size(); i += kShards) ToddleThrough(sequences[i], 1 + int(i) % kCiSeeds);
}

INSTANTIATE_TEST_SUITE_P(Shards, ToddlerGamesTest, ::testing::Range(0, kShards));

// ---- every screen

enum class Start { Splash, Home, Selection, SubSelection, Game, MoreApps, Settings, ParentalGate };

struct ScreenCase {
    Start start;
    const char* name;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

/// Leads to the screen by the real buttons (or, for what no button of the home screen opens, as the app does), and
/// lets the toddler in at a random moment of the transition.
void ToddleOn(const ScreenCase& screen, int seed) {
    SCOPED_TRACE(std::string(screen.name) + " seed " + std::to_string(seed));
    Engine::Testing::TempFolder data;
    Driver::Driver driver(PlayOptions(data / "data", seed));
    Toddler toddler(driver, unsigned(seed) * 7919u + unsigned(screen.start), true);
    std::mt19937 random{unsigned(seed)};
    auto atHome = [&] {
        for (int i = 0; i < 40 && toddler.Scene() != "Home"; ++i) toddler.Run("step 0.5");
        ASSERT_TRUE(toddler.Free(kFreeWithin));
    };
    auto press = [&](const std::string& name) {
        Engine::Object* o = Driver::FindActive(driver.app(), name);
        ASSERT_NE(o, nullptr) << name;
        auto rect = Driver::ScreenRect(*o);
        ASSERT_TRUE(rect) << name;
        toddler.Run("down " + std::to_string(int(rect->x + rect->z / 2)) + " " +
                    std::to_string(int(rect->y + rect->w / 2)));
        toddler.Run("up");
    };
    PluginManager* facade = PluginManager::Instance();
    ASSERT_NE(facade, nullptr);
    switch (screen.start) {
        case Start::Splash: break;
        case Start::Home: atHome(); break;
        case Start::Selection:
            atHome();
            press("PlayButton");
            break;
        case Start::SubSelection: {
            atHome();
            press("PlayButton");
            ASSERT_TRUE(toddler.Free(kFreeWithin));
            std::vector<Driver::MenuSequence> menus = Driver::ReadMenus(driver.app());
            auto sub = std::find_if(menus.begin(), menus.end(), [](auto& m) { return !m.button.empty(); });
            ASSERT_NE(sub, menus.end());
            press(sub->tile);
            break;
        }
        case Start::Game: {
            std::vector<Driver::MenuSequence> menus = Driver::ReadMenus(driver.app());
            ASSERT_FALSE(menus.empty());
            std::string name = menus[std::size_t(random() % menus.size())].name;
            ASSERT_TRUE(toddler.Run("open " + name)["ok"]) << name;
            break;
        }
        case Start::MoreApps:
            atHome();
            facade->SwitchScene(GameScenes::MoreAppsScene, nullptr);
            break;
        case Start::Settings:
            atHome();
            facade->ShowSettings();
            break;
        case Start::ParentalGate:
            atHome();
            facade->ShowParentalGate([] {
                if (auto* f = PluginManager::Instance()) f->ShowSettings();
            });
            break;
    }
    // Any moment of the transition: from at once to a second on.
    if (int frames = int(random() % 60)) toddler.Run("step " + std::to_string(float(frames) * Driver::Driver::kFrame));
    toddler.Play(kScreenToddle);
    EXPECT_TRUE(toddler.Free(kFreeWithin)) << "touch stayed blocked in " << toddler.Scene();
    EXPECT_EQ(toddler.GoHome(kHomeWithin), "");
    EXPECT_FALSE(toddler.Run("step 0")["blocked"]);
    EXPECT_TRUE(toddler.errors().empty()) << Joined(toddler.errors());
}

class ToddlerScreensTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ToddlerScreensTest, RandomInputAtAnyMomentLeavesTouchFreeAndTheWayHome) {
    const int asked = SeedsAsked();
    for (int seed = 1; seed <= (asked > 0 ? asked : kCiSeeds); ++seed) ToddleOn(GetParam(), seed);
}

INSTANTIATE_TEST_SUITE_P(Screens, ToddlerScreensTest,
                         ::testing::Values(ScreenCase{Start::Splash, "Splash"}, ScreenCase{Start::Home, "Home"},
                                           ScreenCase{Start::Selection, "Selection"},
                                           ScreenCase{Start::SubSelection, "SubSelection"},
                                           ScreenCase{Start::Game, "Game"}, ScreenCase{Start::MoreApps, "MoreApps"},
                                           ScreenCase{Start::Settings, "Settings"},
                                           ScreenCase{Start::ParentalGate, "ParentalGate"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
