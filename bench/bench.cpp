// `make bench`: measures the budgets of the design beside their figures and prints one table. It asserts
// nothing. Programs are timed from their start to their first frame; memory and processor use are read from
// /proc while they show a still screen; the frame, draw calls, allocations and scene loads are measured here,
// in the app's code, through Google Benchmark.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/ScenePainter.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "VexoBase/GameTemplates/Coloring/RegionFinder.h"
#include "games.h"

extern char** environ;

// Counts allocations, so that a frame can be seen to make none. Every unaligned form is replaced, so that each
// allocation and its release meet in malloc and free.
namespace {
std::atomic<long> allocations{0};
void* CountedAllocation(std::size_t size) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* CountedAllocationOrThrow(std::size_t size) {
    if (void* memory = CountedAllocation(size)) return memory;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAllocationOrThrow(size); }
void* operator new[](std::size_t size) { return CountedAllocationOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kSettleSeconds = 2;  // after the first frame, before memory and processor use are read
constexpr double kStillSeconds = 5;   // over which processor use is measured
constexpr int kLaunches = 5;          // timed for each program, the median reported
constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kWarmUpFrames = 60;
constexpr int kMaxSplashFrames = 60 * 60;  // the splash gives way to the home screen well within a minute
constexpr int kMeasuredFrames = 2000;
constexpr double kMegabyte = 1024.0 * 1024.0;

fs::path BuildDir() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

fs::path DataDir() {
    static fs::path dir = fs::temp_directory_path() / fmt::format("supermarket-bench-{}", getpid());
    return dir;
}

struct ProgramFigures {
    std::optional<double> firstFrameSeconds;
    double rssMegabytes = 0;
    double cpuPercent = 0;
    std::string error;
};

double ProcessCpuSeconds(pid_t pid) {
    std::ifstream in(fmt::format("/proc/{}/stat", pid));
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The fields after the name, which is in parentheses and may hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);  // user and system time
    return ticks / double(sysconf(_SC_CLK_TCK));
}

double ProcessRssMegabytes(pid_t pid) {
    std::ifstream in(fmt::format("/proc/{}/status", pid));
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// A program started with its output read line by line; ending it kills it and waits.
struct Started {
    pid_t pid = 0;
    FILE* lines = nullptr;
    Clock::time_point start;

    explicit Started(std::vector<std::string> argv, bool quiet = false) {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        start = Clock::now();
        const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) {
            pid = 0;
            close(out[0]);
            return;
        }
        lines = fdopen(out[0], "r");
    }
    ~Started() {
        if (pid) {
            kill(pid, SIGTERM);
            int status = 0;
            waitpid(pid, &status, 0);
        }
        if (lines) std::fclose(lines);
    }
    bool ReadLine() {
        char buffer[256];
        return lines && std::fgets(buffer, sizeof buffer, lines);
    }
};

// Each launch begins as a first run does, with nothing saved.
void EmptyDataDir() {
    fs::remove_all(DataDir());
    fs::create_directories(DataDir());
}

// The median of kLaunches launches of `argv`, each timed to the first line it prints (its first frame): one launch
// varies by half as much again from run to run.
std::optional<double> LaunchSeconds(const std::vector<std::string>& argv) {
    std::vector<double> seconds;
    for (int i = 0; i < kLaunches; ++i) {
        EmptyDataDir();
        Started program(argv, /*quiet=*/true);  // its log is read once, from the measured run
        if (!program.ReadLine()) return std::nullopt;
        seconds.push_back(std::chrono::duration<double>(Clock::now() - program.start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

// Starts `argv`, times its launches, lets one settle after its first frame, then reads its memory and its processor
// use over a still screen, and ends it. With `askForStill`, it is sent SIGUSR1 after its memory is read (once it
// says its home screen is shown) and given time to show its still screen.
ProgramFigures MeasureProgram(const std::vector<std::string>& argv, bool askForStill = false) {
    ProgramFigures figures;
    figures.firstFrameSeconds = LaunchSeconds(argv);
    EmptyDataDir();
    Started program(argv);
    if (!figures.firstFrameSeconds || !program.ReadLine()) return {.error = argv[0] + " showed no first frame"};
    // The app says when its home screen is on screen, after the splash.
    if (askForStill && !program.ReadLine()) figures.error = argv[0] + " showed no home screen";
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    figures.rssMegabytes = ProcessRssMegabytes(program.pid);
    if (askForStill) {
        kill(program.pid, SIGUSR1);
        std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    }
    const double cpu = ProcessCpuSeconds(program.pid);
    const auto from = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(kStillSeconds));
    const double wall = std::chrono::duration<double>(Clock::now() - from).count();
    figures.cpuPercent = 100 * (ProcessCpuSeconds(program.pid) - cpu) / wall;
    return figures;
}

App::Options AppOptions() {
    App::Options options;
    options.contentDir = (BuildDir() / "content").string();
    options.dataDir = DataDir().string();
    options.seed = 1;
    options.headless = true;
    return options;
}

struct FrameFigures {
    double p99Milliseconds = 0;
    double meanMilliseconds = 0;
    double submitMilliseconds = 0;  // handing the batches to GL, after the frame
    int drawCalls = 0;
    double allocationsPerFrame = 0;
    double runtimeAllocationsPerFrame = 0;
};
FrameFigures frameFigures;

// A frame of the home scene without the rasteriser: the runtime's frame and the painter's submissions. The
// splash is played out first, so that its video and the building of the home scene are not counted.
void FrameWithoutRasteriser(benchmark::State& state) {
    App::Application app(AppOptions());
    auto& painter = app.painter();
    glm::ivec2 screen{1280, 720};
    for (int i = 0; i < kMaxSplashFrames && app.runtime().scenes().active().name() != "Home"; ++i) {
        app.runtime().Frame(kFrameSeconds);
        painter.Prepare(screen);
        painter.Submit();
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        app.runtime().Frame(kFrameSeconds);
        painter.Prepare(screen);
        painter.Submit();
    }
    std::vector<double> samples;
    samples.reserve(kMeasuredFrames * 64);
    double submitted = 0;
    long before = allocations.load();
    for (auto _ : state) {
        auto t0 = Clock::now();
        app.runtime().Frame(kFrameSeconds);
        painter.Prepare(screen);
        auto t1 = Clock::now();
        painter.Submit();
        auto t2 = Clock::now();
        if (samples.size() < samples.capacity())
            samples.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        submitted += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    long made = allocations.load() - before;
    // Where they come from: the runtime's frame alone, then the painter's collection alone.
    long beforeRuntime = allocations.load();
    for (int i = 0; i < kWarmUpFrames; ++i) app.runtime().Frame(kFrameSeconds);
    frameFigures.runtimeAllocationsPerFrame = double(allocations.load() - beforeRuntime) / kWarmUpFrames;
    double sum = 0;
    for (double s : samples) sum += s;
    frameFigures.p99Milliseconds = Percentile(samples, kPercentile);
    frameFigures.meanMilliseconds = sum / double(samples.size());
    frameFigures.submitMilliseconds = submitted / double(state.iterations());
    frameFigures.drawCalls = painter.stats().drawCalls;
    frameFigures.allocationsPerFrame = double(made) / double(state.iterations());
    state.counters["p99_ms"] = frameFigures.p99Milliseconds;
    state.counters["draw_calls"] = frameFigures.drawCalls;
    state.counters["allocs_per_frame"] = frameFigures.allocationsPerFrame;
}

double sceneLoadMilliseconds = 0;

// Loading and creating the home scene: the frame that runs the load, old scene destroyed and new one built.
void LoadAndCreateScene(benchmark::State& state) {
    App::Application app(AppOptions());
    app.runtime().Frame(kFrameSeconds);
    double total = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        app.runtime().scenes().Load("Home");
        app.runtime().Frame(kFrameSeconds);
        total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    sceneLoadMilliseconds = total / double(state.iterations());
}

// A colouring page of `side` pixels a side: white, cut by black outlines into squares with a ring in each, as
// the shipped pages are into parts.
Engine::Image OutlinedPicture(int side) {
    constexpr int kCell = 128, kLine = 6, kRing = 40;
    Engine::Image picture(side, side);
    std::uint8_t* p = picture.data();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x, p += 4) {
            int cx = x % kCell - kCell / 2, cy = y % kCell - kCell / 2;
            int r2 = cx * cx + cy * cy;
            bool outline =
                x % kCell < kLine || y % kCell < kLine ||
                (r2 >= (kRing - kLine / 2) * (kRing - kLine / 2) && r2 <= (kRing + kLine / 2) * (kRing + kLine / 2));
            std::uint8_t v = outline ? 0 : 255;
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    return picture;
}

std::map<int, double> regionMilliseconds;  // by side
std::size_t regionCount = 0;

// Finding every region of a page: reading the picture and the scan, as a colouring page does when it opens.
void FindRegions(benchmark::State& state) {
    const int side = int(state.range(0));
    Engine::Image picture = OutlinedPicture(side);
    double total = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        std::vector<VexoBase::Core::GameTemplates::Coloring::Region> regions;
        VexoBase::Core::GameTemplates::Coloring::ImageProcessor finder(picture, regions);
        total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        regionCount = regions.size();
        benchmark::DoNotOptimize(regions.data());
    }
    regionMilliseconds[side] = total / double(state.iterations());
}

BENCHMARK(FindRegions)->Arg(1024)->Arg(2048)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithoutRasteriser)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadAndCreateScene)->Iterations(50)->Unit(benchmark::kMillisecond);

std::string Seconds(const std::optional<double>& s) { return s ? fmt::format("{:.3f} s", *s) : "failed"; }

// Runs this program again to play every game, and reads the line of figures that it prints.
nlohmann::json PlayedFigures(const std::string& build) {
    std::string command = fmt::format("'{}/bench/supermarket-bench' --play-everything", build);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {{"errors", {"cannot start the games' run"}}};
    std::string last, line;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        line += buffer;
        if (line.ends_with('\n')) last = std::exchange(line, {});
    }
    pclose(pipe);
    nlohmann::json figures = nlohmann::json::parse(last, nullptr, false);
    if (figures.is_discarded()) return {{"errors", {"the games' run printed no figures"}}};
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    // Without a display the programs draw offscreen, as the tests do.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::Log::SetEcho(false);
    fs::create_directories(DataDir());
    if (argc == 2 && std::string(argv[1]) == "--play-everything") {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        int code = PlayEverything((BuildDir() / "content").string(), DataDir().string());
        fs::remove_all(DataDir());
        return code;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::string build = BuildDir().string();
    std::fprintf(stderr, "bench: timing launches and reading still screens (%.0f s each)...\n",
                 kSettleSeconds + kStillSeconds);
    ProgramFigures bare = MeasureProgram({build + "/bench/supermarket-bare"});
    ProgramFigures app =
        MeasureProgram({build + "/supermarket-bench-app", "--data-dir", DataDir().string()}, /*askForStill=*/true);
    fs::remove_all(DataDir());
    std::fprintf(stderr, "bench: playing every game twice...\n");
    nlohmann::json played = PlayedFigures(build);
    auto number = [&](const char* key) { return played.value(key, 0.0); };
    auto busiest = [&](const char* kind) {
        if (!played.contains("busiest") || !played["busiest"].contains(kind)) return std::string("not measured");
        const auto& b = played["busiest"][kind];
        return fmt::format("{:.2f} ms p99 ({})", b.value("p99", 0.0), b.value("game", ""));
    };
    auto painted = [&](const char* tool) {
        if (!played.contains("painting") || !played["painting"].contains(tool)) return std::string("not measured");
        const auto& f = played["painting"][tool];
        if (f.contains("error")) return f["error"].get<std::string>();
        return fmt::format("{:.2f} ms p99, {:.2f} ms at most, over {} frames (the bear page)", f.value("p99", 0.0),
                           f.value("max", 0.0), f.value("frames", 0));
    };
    std::vector<double> passes = played.value("afterPass", std::vector<double>{});
    std::string again = passes.size() == 2 ? fmt::format(
                                                 "{:+.1f} MB ({:.0f} MB after the first pass, {:.0f} MB after the "
                                                 "second)",
                                                 passes[1] - passes[0], passes[0], passes[1])
                                           : "not measured";
    // Without the rasteriser: on the main thread's clock, while the software GL rasterises paint canvases on its own.
    double worstFrame = 0, worstWall = 0;
    std::string worstGame;
    for (const char* kind : {"colouring", "tracing", "other"})
        if (played.contains("busiest") && played["busiest"].contains(kind)) {
            const auto& b = played["busiest"][kind];
            if (b.value("threadP99", 0.0) > worstFrame)
                worstFrame = b.value("threadP99", 0.0), worstGame = b.value("threadGame", "");
            worstWall = std::max(worstWall, b.value("p99", 0.0));
        }
    std::string perMegapixel =
        regionMilliseconds.count(1024) && regionMilliseconds.count(2048)
            ? fmt::format("{:.1f} ms ({} regions; 1024 x 1024: {:.1f} ms, {:.1f} against {:.1f} ms a megapixel)",
                          regionMilliseconds[2048], regionCount, regionMilliseconds[1024],
                          regionMilliseconds[2048] / 4.194304, regionMilliseconds[1024] / 1.048576)
            : "not measured";

    struct Row {
        std::string what, budget, measured;
    };
    double ratio =
        bare.firstFrameSeconds && app.firstFrameSeconds ? *app.firstFrameSeconds / *bare.firstFrameSeconds : 0;
    std::vector<Row> rows = {
        {"launch to first frame", "2 x bare",
         fmt::format("{} (bare {}, {:.2f} x)", Seconds(app.firstFrameSeconds), Seconds(bare.firstFrameSeconds), ratio)},
        {"memory, home scene", "bare + 100 MB",
         fmt::format("{:.0f} MB (bare {:.0f} MB, +{:.0f} MB)", app.rssMegabytes, bare.rssMegabytes,
                     app.rssMegabytes - bare.rssMegabytes)},
        {"memory in any one game", "bare + 100 MB",
         fmt::format("{:.0f} MB at most, in {} (bare {:.0f} MB, +{:.0f} MB)", number("peakMegabytes"),
                     played.value("peakGame", ""), bare.rssMegabytes, number("peakMegabytes") - bare.rssMegabytes)},
        {"playing everything a second time", "adds under 2 MB", again},
        {"frame without the rasteriser, home", "1 ms at p99",
         fmt::format("{:.3f} ms p99, {:.3f} ms mean (GL submission after it: {:.3f} ms)", frameFigures.p99Milliseconds,
                     frameFigures.meanMilliseconds, frameFigures.submitMilliseconds)},
        {"  draw calls, home", "30", fmt::format("{}", frameFigures.drawCalls)},
        {"  allocations while nothing is created", "none",
         fmt::format("{:.2f} a frame ({:.2f} in the runtime's frame)", frameFigures.allocationsPerFrame,
                     frameFigures.runtimeAllocationsPerFrame)},
        {"frame without the rasteriser, busiest game", "1 ms at p99",
         fmt::format("{:.2f} ms p99 on the main thread's clock ({}); {:.2f} ms with the rasteriser", worstFrame,
                     worstGame, worstWall)},
        {"  busiest game that neither paints nor traces", "1 ms at p99", busiest("other")},
        {"a still screen (selection)", "2 % of one core",
         fmt::format("{:.2f} % (bare, drawing each frame: {:.2f} %)", app.cpuPercent, bare.cpuPercent)},
        {"loading and creating a scene (home)", "100 ms", fmt::format("{:.2f} ms", sceneLoadMilliseconds)},
        {"loading and creating a game", "100 ms",
         fmt::format("{:.1f} ms, the longest frame of opening a sequence, drawn ({})", number("longestOpen"),
                     played.value("longestOpenSequence", ""))},
        {"regions of a 2048 x 2048 picture", "60 ms, linear", perMegapixel},
        {"a shipped page ready to paint", "1 s after the cover lifts",
         played.contains("painting") && played["painting"].contains("readySeconds")
             ? fmt::format("{:.2f} s after the bear page begins", played["painting"]["readySeconds"].get<double>())
             : std::string("not measured")},
        {"a frame of brush", "4 ms", painted("brush")},
        {"a frame of bucket", "4 ms", painted("bucket")},
        {"  busiest colouring game, all its frames", "", busiest("colouring")},
        {"a frame of tracing", "4 ms", busiest("tracing")},
        {"cold build, one-file rebuild, make test", "5 min, 15 s, 3 min", "not measured by the bench"},
    };
    for (const ProgramFigures* f : {&bare, &app})
        if (!f->error.empty()) std::fprintf(stderr, "bench: %s\n", f->error.c_str());
    for (const auto& error : played.value("errors", std::vector<std::string>{}))
        std::fprintf(stderr, "bench: %s\n", error.c_str());
    std::size_t w1 = 0, w2 = 0;
    for (auto& r : rows) w1 = std::max(w1, r.what.size()), w2 = std::max(w2, r.budget.size());
    std::printf("\n%-*s  %-*s  %s\n", int(w1), "what", int(w2), "budget", "measured");
    std::printf("%s\n", std::string(w1 + w2 + 4 + 40, '-').c_str());
    for (auto& r : rows)
        std::printf("%-*s  %-*s  %s\n", int(w1), r.what.c_str(), int(w2), r.budget.c_str(), r.measured.c_str());
    return 0;
}
