#include "games.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Driver.h"
#include "Engine/Core/Runtime.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPasses = 2;
constexpr double kPercentile = 0.99;

double ResidentMegabytes() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The work of each frame, from the runtime's input phase to its draw phase (the driver rasterises nothing).
class FrameClock {
public:
    explicit FrameClock(Engine::Runtime& runtime) {
        runtime.AddHook(Engine::Runtime::Phase::Input, [this] { start_ = Clock::now(); });
        runtime.AddHook(Engine::Runtime::Phase::Draw, [this] {
            if (recording_) frames_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start_).count());
        });
    }
    void Begin() {
        frames_.clear();
        recording_ = true;
    }
    std::vector<double> End() {
        recording_ = false;
        return std::move(frames_);
    }

private:
    Clock::time_point start_;
    std::vector<double> frames_;
    bool recording_ = false;
};

double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::size_t(double(samples.size() - 1) * p)];
}

// What a sequence's games are, for the rows of the table: painting and tracing have budgets of their own.
std::string KindOf(const std::string& sequence) {
    if (sequence.starts_with("Sequence_Paint") || sequence.starts_with("Sequence_Count")) return "colouring";
    if (sequence.starts_with("Sequence_Trace")) return "tracing";
    return "other";
}

}  // namespace

int PlayEverything(const std::string& contentDir, const std::string& dataDir) {
    App::Options options;
    options.contentDir = contentDir;
    options.dataDir = dataDir;
    options.seed = 1;
    options.headless = true;
    Driver::Driver driver(options);
    FrameClock clock(driver.app().runtime());
    driver.Step(5);  // past the splash to the home screen
    double homeMegabytes = ResidentMegabytes();

    nlohmann::json games = nlohmann::json::array();
    std::vector<std::string> errors;
    std::vector<double> afterPass;
    double peakMegabytes = 0, longestOpen = 0;
    std::string peakGame, longestOpenSequence;
    std::map<std::string, std::pair<double, std::string>> busiest;  // kind: worst p99 and its game
    for (int pass = 0; pass < kPasses; ++pass) {
        nlohmann::json list = nlohmann::json::parse(driver.Execute("list"));
        for (const auto& entry : list["sequences"]) {
            const std::string name = entry["name"];
            clock.Begin();
            nlohmann::json opened = nlohmann::json::parse(driver.Execute("open " + name));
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
                auto& worst = busiest[KindOf(name)];
                if (p99 > worst.first) worst = {p99, game};
                if (pass == 0) games.push_back({{"game", game}, {"p99", p99}, {"frames", frames.size()}});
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
    };
    for (const auto& [kind, worst] : busiest) out["busiest"][kind] = {{"p99", worst.first}, {"game", worst.second}};
    std::printf("%s\n", out.dump().c_str());
    return errors.empty() ? 0 : 1;
}
