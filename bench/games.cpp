#include "games.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ColouringPlay.h"
#include "Driver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"
#include "Road.h"
#include "VexoBase/GameTemplates/Coloring/ColoringGameManager.h"
#include "VexoBase/GameTemplates/Coloring/ColoringMultipleSprites.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPasses = 2;
constexpr int kDrawnEvery = 10;  // frames of play

double ResidentMegabytes() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The work of each frame, from the runtime's input phase to its draw phase (the screen, when drawn, is rasterised
// after it). Paint canvases are drawn within the frame, and the software GL rasterises them on threads of its own
// while this one waits: the frame's time on this thread's clock is its work without the rasteriser.
class FrameClock {
public:
    explicit FrameClock(Engine::Runtime& runtime) {
        runtime.AddHook(Engine::Runtime::Phase::Input, [this] {
            start_ = Clock::now();
            threadStart_ = ThreadMilliseconds();
        });
        runtime.AddHook(Engine::Runtime::Phase::Draw, [this] {
            if (!recording_) return;
            frames_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start_).count());
            threadFrames_.push_back(ThreadMilliseconds() - threadStart_);
        });
    }
    void Begin() {
        frames_.clear();
        threadFrames_.clear();
        recording_ = true;
    }
    /// The frames since Begin(), by the wall clock.
    std::vector<double> End() {
        recording_ = false;
        return std::move(frames_);
    }
    /// The same frames on this thread's clock; ask before the next Begin().
    const std::vector<double>& ThreadFrames() const { return threadFrames_; }

private:
    Clock::time_point start_;
    double threadStart_ = 0;
    std::vector<double> frames_, threadFrames_;
    bool recording_ = false;
};

// What a sequence's games are, for the rows of the table: painting and tracing have budgets of their own.
std::string KindOf(const std::string& sequence) {
    if (sequence.starts_with("Sequence_Paint") || sequence.starts_with("Sequence_Count")) return "colouring";
    if (sequence.starts_with("Sequence_Trace")) return "tracing";
    return "other";
}

constexpr const char* kPaintedPage = "ColourBear";
constexpr int kStrokeFrames = 240;   // four seconds of a finger painting in circles
constexpr float kStrokeRadius = 60;  // pixels
constexpr int kMaxFillFrames = 600;  // a fill takes far less

glm::vec2 Middle(const glm::vec4& r) { return {r.x + r.z / 2, r.y + r.w / 2}; }

void Tap(Driver::Driver& driver, glm::vec2 at) {
    driver.Down(at.x, at.y);
    driver.Up();
}

nlohmann::json Figures(const std::vector<double>& frames) {
    if (frames.empty()) return nullptr;
    return {{"p99", Percentile(frames, kPercentile)},
            {"max", *std::max_element(frames.begin(), frames.end())},
            {"frames", frames.size()}};
}

// The frames of painting itself on the bear page: a brush stroke held for four seconds, then one fill of the
// bucket from its tap to its end.
nlohmann::json MeasurePainting(Driver::Driver& driver, FrameClock& clock) {
    nlohmann::json opened = nlohmann::json::parse(driver.Execute("open Sequence_PaintBear"));
    if (!opened["ok"].get<bool>()) return {{"error", opened["error"]}};
    App::Application& app = driver.app();
    Engine::Object* page = Driver::FindActive(app, kPaintedPage);
    auto* manager = page ? page->GetComponent<VexoBase::Core::GameTemplates::Coloring::ColoringGameManager>() : nullptr;
    auto* engine = manager ? manager->_coloringManger.get() : nullptr;
    // From the game's beginning (the cover lifts then) to the page taking paint, in game time.
    int waited = 0;
    while (engine && !engine->Loaded() && waited < kMaxFillFrames) driver.Step(Driver::Driver::kFrame), ++waited;
    double ready = waited * double(Driver::Driver::kFrame);
    driver.Step(2);
    Engine::Object* brush = page ? page->Find("Tools/Brush") : nullptr;
    Engine::Object* bucket = page ? page->Find("Tools/Bucket") : nullptr;
    Engine::Object* first = engine ? engine->object().Find("Part_0") : nullptr;
    Engine::Object* second = engine ? engine->object().Find("Part_1") : nullptr;
    auto brushRect = brush ? Driver::ScreenRect(*brush) : std::nullopt;
    auto bucketRect = bucket ? Driver::ScreenRect(*bucket) : std::nullopt;
    auto stroke = first ? Driver::SpotOn(*first) : std::nullopt;
    auto fill = second ? Driver::SpotOn(*second) : std::nullopt;
    if (!engine || !brushRect || !bucketRect || !stroke || !fill)
        return {{"error", "the bear page is not as expected"}};
    const glm::vec2 strokeAt = stroke.value(), fillAt = fill.value();

    nlohmann::json out;
    out["readySeconds"] = ready;
    Tap(driver, Middle(*brushRect));
    driver.Down(strokeAt.x, strokeAt.y);
    clock.Begin();
    for (int i = 0; i < kStrokeFrames; ++i) {
        float a = 6.2831853f * float(i) / 60.0f;
        driver.Move(strokeAt.x + kStrokeRadius * std::cos(a), strokeAt.y + kStrokeRadius * std::sin(a));
    }
    out["brush"] = Figures(clock.End());
    driver.Up();
    driver.Step(1);

    Tap(driver, Middle(*bucketRect));
    driver.Down(fillAt.x, fillAt.y);
    clock.Begin();
    driver.Up();
    for (int i = 0; i < kMaxFillFrames && engine->IsFilling(1); ++i) driver.Step(Driver::Driver::kFrame);
    std::vector<double> frames = clock.End();
    out["bucket"] = frames.size() > 2 ? Figures(frames) : nlohmann::json{{"error", "the fill did not start"}};
    driver.Execute("play");  // the page is finished and left, so the walk goes on from the menus
    return out;
}

}  // namespace

double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::size_t(double(samples.size() - 1) * p)];
}

int PlayEverything(const std::string& contentDir, const std::string& dataDir) {
    App::Options options;
    options.contentDir = contentDir;
    options.dataDir = dataDir;
    options.seed = 1;
    options.headless = true;
    options.drawnHeadless = true;
    Driver::Driver driver(options);
    // The screen is drawn, as in the app, so that the pages on it are decoded and counted in its memory. While a
    // game opens each frame is drawn before the clock reads the frame's end: opening is timed as the app pays for it,
    // the pages it shows read ahead on workers as the scene is built, as the app reads them. While a game is played
    // every tenth frame is drawn, after the clock: a frame's work does not include drawing it, and a page shown for a
    // sixth of a second is drawn.
    bool drawnInTheFrame = false;
    int frame = 0;
    Engine::Runtime& runtime = driver.app().runtime();
    runtime.AddHook(Engine::Runtime::Phase::Draw, [&] {
        if (drawnInTheFrame) driver.app().Draw(true);
    });
    FrameClock clock(runtime);
    runtime.AddHook(Engine::Runtime::Phase::Draw, [&] {
        if (!drawnInTheFrame && ++frame % kDrawnEvery == 0) driver.app().Draw(true);
    });
    driver.Step(5);  // past the splash to the home screen
    double homeMegabytes = ResidentMegabytes();
    nlohmann::json painting = MeasurePainting(driver, clock);

    nlohmann::json games = nlohmann::json::array();
    std::vector<std::string> errors;
    std::vector<double> afterPass;
    double peakMegabytes = 0, longestOpen = 0;
    std::string peakGame, longestOpenSequence;
    struct Worst {
        double p99 = 0, threadP99 = 0;
        std::string game, threadGame;
    };
    std::map<std::string, Worst> busiest;  // by kind: the worst p99 on each clock and its game
    for (int pass = 0; pass < kPasses; ++pass) {
        nlohmann::json list = nlohmann::json::parse(driver.Execute("list"));
        for (const auto& entry : list["sequences"]) {
            const std::string name = entry["name"];
            clock.Begin();
            drawnInTheFrame = true;
            nlohmann::json opened = nlohmann::json::parse(driver.Execute("open " + name));
            drawnInTheFrame = false;
            std::vector<double> openFrames = clock.End();
            if (!opened["ok"].get<bool>()) {
                errors.push_back(fmt::format("{}: {}", name, opened["error"].get<std::string>()));
                continue;
            }
            double opening = openFrames.empty() ? 0 : *std::max_element(openFrames.begin(), openFrames.end());
            if (opening > longestOpen) longestOpen = opening, longestOpenSequence = name;
            while (!opened["game"].is_null()) {
                const std::string game = opened["game"];
                clock.Begin();
                opened = nlohmann::json::parse(driver.Execute("play"));
                std::vector<double> frames = clock.End();
                if (!opened["ok"].get<bool>()) {
                    errors.push_back(fmt::format("{} / {}: {}", name, game, opened["error"].get<std::string>()));
                    break;
                }
                double megabytes = ResidentMegabytes();
                if (megabytes > peakMegabytes) peakMegabytes = megabytes, peakGame = game;
                double p99 = Percentile(frames, kPercentile);
                double threadP99 = Percentile(clock.ThreadFrames(), kPercentile);
                auto& worst = busiest[KindOf(name)];
                if (p99 > worst.p99) worst.p99 = p99, worst.game = game;
                if (threadP99 > worst.threadP99) worst.threadP99 = threadP99, worst.threadGame = game;
                if (pass == 0)
                    games.push_back(
                        {{"game", game}, {"p99", p99}, {"threadP99", threadP99}, {"frames", frames.size()}});
            }
            driver.Execute("step 2");  // back at the menus
        }
        afterPass.push_back(ResidentMegabytes());
    }
    nlohmann::json out = {
        {"homeMegabytes", homeMegabytes},
        {"peakMegabytes", peakMegabytes},
        {"peakGame", peakGame},
        {"afterPass", afterPass},
        {"longestOpen", longestOpen},
        {"longestOpenSequence", longestOpenSequence},
        {"games", games},
        {"errors", errors},
        {"painting", painting},
    };
    for (const auto& [kind, worst] : busiest)
        out["busiest"][kind] = {
            {"p99", worst.p99}, {"game", worst.game}, {"threadP99", worst.threadP99}, {"threadGame", worst.threadGame}};
    std::printf("%s\n", out.dump().c_str());
    return errors.empty() ? 0 : 1;
}
