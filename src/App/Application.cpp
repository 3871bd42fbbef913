#include "App/Application.h"

#include <SDL.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <map>
#include <random>
#include <thread>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Catalogue.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Version.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/GraphicsDevice.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/ScenePainter.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Http.h"
#include "Engine/Platform/Links.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/LocalAdService.h"
#include "Engine/Services/LocalAnalyticsService.h"
#include "Engine/Services/LocalReviewService.h"
#include "Engine/Services/Services.h"
#include "Engine/UI/RectTransform.h"
#include "VexoBase/GameTemplates/Coloring/ColoringPictures.h"

namespace App {
namespace {

// The numbered scenes; others are reached by name alone.
const std::map<std::string, int> kSceneNumbers = {{"Splash", 0},       {"Home", 1}, {"Selection", 2},
                                                  {"SubSelection", 3}, {"Game", 4}, {"MoreApps", 6}};

constexpr const char* kSettingsFile = "settings.json";
constexpr const char* kPreferencesFile = "preferences.json";
// How long the driver waits for the requests in flight before a frame: longer than any request may run.
constexpr int kRequestWaitMilliseconds = int(Engine::Http::kDefaultTimeout * 1000) + 1000;
// Blocks of this many bytes or more are mapped alone and returned to the system as soon as they are freed.
constexpr int kLargeBlockBytes = 256 * 1024;
// How long a paused app sleeps between looks at its events.
constexpr int kPausedWaitMilliseconds = 100;
// A screen that has looked the same for this long, with no input, runs its frames at the idle rate until input
// comes or a frame looks different: a still menu costs next to nothing, while its timers and slow tweens still
// run. Events are still read at the full rate, so a touch wakes it at once.
constexpr double kIdleAfterSeconds = 0.5;
constexpr int kIdleFrameRate = 15;
constexpr float kSweepSeconds = 1;

std::string DefaultContentDir() {
    namespace fs = std::filesystem;
    std::string base;
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    for (const fs::path& candidate : {fs::path(base) / "content", fs::path(base) / "../share/supermarket/content"})
        if (fs::exists(candidate / "catalogue.json")) return fs::weakly_canonical(candidate).string();
    return (fs::path(base) / "content").string();
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
    CLI::App cli("Supermarket: a supermarket visit in short games, for children aged two to six", "supermarket");
    std::string size;
    uint64_t seed = 0;
    cli.add_option("--size", size, "window size in pixels, as WxH (default 1280x720)");
    cli.add_flag("--fullscreen", out.fullscreen, "start in full screen");
    auto* seedOption = cli.add_option("--seed", seed, "seed of the random numbers, so that a run repeats");
    cli.add_option("--settings", out.settingsFile, "a JSON file whose keys override the default settings");
    cli.add_option("--data-dir", out.dataDir, "where preferences, pictures and logs are kept");
    cli.set_version_flag("--version", std::string("supermarket ") + Engine::Version());
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", cli.help().c_str());
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::printf("supermarket %s\n", Engine::Version());
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "supermarket: %s\n", e.what());
        return 2;
    }
    if (!size.empty()) {
        int w = 0, h = 0;
        char x = 0;
        if (std::sscanf(size.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 64 || h < 64 ||
            w > 16384 || h > 16384) {
            std::fprintf(stderr, "supermarket: --size wants WxH in pixels, such as 1280x720, not \"%s\"\n",
                         size.c_str());
            return 2;
        }
        out.size = {w, h};
    }
    if (*seedOption) out.seed = seed;
    return std::nullopt;
}

Application::Application(const Options& options) : options_(options) {
    // Pictures, pages and canvases are large and short-lived: given back to the system when freed, rather than
    // kept in the heap, where the threshold would otherwise rise to the largest block freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    // The sound device takes as long to open as a few frames: it opens while the content is read and the window
    // opens. A run without a window mixes into memory instead, made in step.
    std::future<std::unique_ptr<Engine::AudioDevice>> sound;
    if (!options_.headless) sound = std::async(std::launch::async, [] { return Engine::AudioDevice::OpenDefault(); });
    runtime_ = std::make_unique<Engine::Runtime>();
    // A run repeats from its seed; without one each run differs.
    Engine::Random::Shared().Seed(options_.seed.value_or(std::random_device{}()));
    catalogue_ = std::make_unique<Engine::Catalogue>();
    std::string content = options_.contentDir.empty() ? DefaultContentDir() : options_.contentDir;
    catalogue_->Open(content);
    settings_ = Engine::Settings::Load(std::filesystem::path(content) / kSettingsFile, options_.settingsFile);

    Engine::WindowOptions window;
    window.size = options_.size;
    window.fullscreen = options_.fullscreen;
    window.hidden = options_.headless;
    window.vsync = !options_.headless;
    device_ = std::make_unique<Engine::GraphicsDevice>(window);
    painter_ = std::make_unique<Engine::ScenePainter>();
    Engine::Screen::SetSize(options_.headless ? options_.size : device_->DrawableSize());
    UpdateDisplayRate();
    // After the window, so that a missing display is the one line said.
    OpenPlatform(content, std::move(sound));
    VexoBase::Core::GameTemplates::Coloring::SaveFiles::SetDataFolder(files_->DataFolder());

    Engine::RegisterGraphicsLoaders(*catalogue_);
    Engine::RegisterAudioLoaders(*catalogue_);
    RegisterComponents();
    auto& env = Engine::Loader::DefaultEnvironment();
    env.findTemplate = [this](const std::string& name) -> std::shared_ptr<const Engine::Node> {
        auto t = catalogue_->LoadNow<Engine::Template>(name);
        return t ? t->data : nullptr;
    };
    env.loadAsset = [this](const std::string& type, const std::string& name) -> std::shared_ptr<Engine::Asset> {
        const Engine::Location* l = catalogue_->Find(type, name);
        return l ? catalogue_->LoadNow(*l) : nullptr;
    };
    // What a new scene or prefab will draw starts decoding at once, on workers. A run without a window does so only
    // when its caller draws its frames: otherwise it would only decode pages to let them go.
    if (!options_.headless || options_.drawnHeadless)
        env.beforeAwake = [](const std::vector<Engine::Object*>& built) { Engine::ReadPagesAhead(built); };

    // The pictures and sounds that only the scenes before used go once the new scene is built.
    runtime_->scenes().sceneLoaded.AddListener([this](Engine::Scene&) {
        ReleaseUnused();
        // The heap gives back what the scenes before left free, so that memory follows the scene on screen.
        malloc_trim(0);
    });
    runtime_->AddHook(Engine::Runtime::Phase::Input, [] { Engine::Input::Get().Update(); });
    runtime_->AddHook(Engine::Runtime::Phase::Answers, [this] {
        catalogue_->DeliverAnswers();
        PollServices();
        SweepUnused();
    });
    runtime_->AddHook(Engine::Runtime::Phase::Animators, [] { Engine::Animator::AdvanceAll(); });
    runtime_->AddHook(Engine::Runtime::Phase::Draw, [] { Engine::RectTransform::LayoutAll(); });
    // An exception at the edge of a callback reaches the crash log as "path: what it said".
    runtime_->crashReporter = [this](const std::string& text) {
        std::size_t split = text.find(": ");
        if (split == std::string::npos)
            analytics_->RecordException("engine", text);
        else
            analytics_->RecordException(std::string_view(text).substr(0, split),
                                        std::string_view(text).substr(split + 2));
    };

    RegisterScenes();
}

void Application::OpenPlatform(const std::string& contentDir, std::future<std::unique_ptr<Engine::AudioDevice>> sound) {
    files_ = std::make_unique<Engine::Files>(options_.dataDir, contentDir);
    preferences_ = std::make_unique<Engine::Preferences>(files_->DataFolder() / kPreferencesFile);
    analytics_ = std::make_unique<Engine::LocalAnalyticsService>(files_->DataFolder());
    ads_ = std::make_unique<Engine::LocalAdService>(settings_.ads, preferences_.get());
    review_ = std::make_unique<Engine::LocalReviewService>();
    links_ = std::make_unique<Engine::Links>(options_.headless ? Engine::Links::Mode::RecordOnly
                                                               : Engine::Links::Mode::Open);
    http_ = std::make_unique<Engine::Http>();
    // The driver mixes into memory, in step with its frames, so that a run sounds the same each time.
    if (options_.headless) {
        audio_ = Engine::AudioDevice::OpenLoopback();
    } else {
        audio_ = sound.get();
        // Said only now, after the window, so that a missing display is the one line said.
        if (audio_->IsSilent()) Engine::Log::Info("No sound device; the app runs silently");
    }

    Engine::Preferences::SetCurrent(preferences_.get());
    Engine::AudioDevice::SetCurrent(audio_.get());
    Engine::Services::Install({.ads = ads_.get(),
                               .analytics = analytics_.get(),
                               .review = review_.get(),
                               .links = links_.get(),
                               .http = http_.get(),
                               .settings = &settings_,
                               .files = files_.get()});
}

Application::~Application() {
    // The scenes go while the drawing device and the services still live.
    painter_.reset();
    runtime_.reset();
    audio_.reset();
    catalogue_.reset();
    device_.reset();
    if (preferences_) preferences_->Save();
    Engine::Services::Install({});
    Engine::AudioDevice::SetCurrent(nullptr);
    Engine::Preferences::SetCurrent(nullptr);
}

void Application::ReleaseUnused() { catalogue_->ReleaseUnused({"Sprite", "SpriteAtlas", "AudioClip"}); }

void Application::SweepUnused() {
    // A sequence swaps its games within one scene: what the game before alone held goes in the frame after it is
    // destroyed, pages and all, rather than when the scene changes; what is let go otherwise (a picture swapped for
    // another) within a second.
    sinceSweep_ += runtime_->unscaledDeltaTime();
    const bool destroyed = runtime_->destructionCount() != sweptAfter_;
    if (!destroyed && sinceSweep_ < kSweepSeconds) return;
    sinceSweep_ = 0;
    sweptAfter_ = runtime_->destructionCount();
    ReleaseUnused();
}

void Application::PollServices() {
    // A run that must repeat lets each request finish first, so that its answer comes in the next frame.
    if (options_.headless) http_->WaitForTransfers(kRequestWaitMilliseconds);
    http_->Poll();
    ads_->Poll();
    analytics_->Poll();
    review_->Poll();
}

void Application::RegisterScenes() {
    int first = -1;
    for (const Engine::Location& l : catalogue_->locations()) {
        if (l.type != "Scene") continue;
        std::string name = std::filesystem::path(l.file).stem().string();
        auto number = kSceneNumbers.find(name);
        int index = number == kSceneNumbers.end() ? -1 : number->second;
        std::string path = catalogue_->PathOf(l);
        sceneNames_.push_back(name);
        runtime_->scenes().Register(index, name, [path](Engine::Scene& scene) {
            Engine::Loader::BuildScene(Engine::ReadYamlFile(path), scene, Engine::Loader::DefaultEnvironment());
        });
        if (index >= 0 && (first < 0 || index < first)) first = index;
    }
    if (first < 0) throw std::runtime_error("the content holds no numbered scene to start with");
    runtime_->scenes().Load(first);
}

bool Application::Frame(float seconds) {
    if (paused_) return false;
    runtime_->Frame(seconds);
    audio_->Update();
    if (!options_.headless) return Draw();
    device_->Finish();
    return false;
}

bool Application::Draw(bool force) {
    bool changed = painter_->Prepare(Engine::Screen::size());
    if (!changed && !force) return false;
    device_->Clear(Engine::ScenePainter::BackgroundColor());
    painter_->Submit();
    return true;
}

void Application::Resize(glm::ivec2 pixels) { Engine::Screen::SetSize(pixels); }

Engine::Image Application::Screenshot() {
    Draw(true);
    return device_->ReadPixels();
}

void Application::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    runtime_->SendPause(paused);
    if (paused) {
        Engine::Input::Get().Cancel();
        preferences_->Save();
        audio_->Suspend();
    } else {
        audio_->Resume();
    }
}

void Application::Quit() {
    if (quit_) return;
    quit_ = true;
    runtime_->SendQuit();
    preferences_->Save();
}

void Application::UpdateDisplayRate() {
    displayRate_ = kDefaultFrameRate;
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(device_->window());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        displayRate_ = mode.refresh_rate;
}

int Application::FrameRate() const {
    int target = runtime_->targetFrameRate;
    return target > 0 ? std::min(target, displayRate_) : displayRate_;
}

bool Application::PumpEvents() {
    SDL_Event e;
    auto& input = Engine::Input::Get();
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        woken_ = true;
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    input.PushDown({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) input.PushUp();
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) input.PushMove({float(e.motion.x), float(e.motion.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The touch events SDL mirrors as mouse events are skipped above: one finger counts once.
                glm::vec2 p(e.tfinger.x * float(Engine::Screen::size().x),
                            e.tfinger.y * float(Engine::Screen::size().y));
                int finger = int(e.tfinger.fingerId & 0x7fffffff);
                if (e.type == SDL_FINGERDOWN) input.PushDown(p, finger);
                if (e.type == SDL_FINGERMOTION) input.PushMove(p, finger);
                if (e.type == SDL_FINGERUP) input.PushUp(finger);
                break;
            }
            case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: Resize(device_->DrawableSize()); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        input.Cancel();
                        runtime_->SendFocus(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: runtime_->SendFocus(true); break;
                    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
                    case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED: UpdateDisplayRate(); break;
                    // The system lost what the window showed: the next frame draws again.
                    case SDL_WINDOWEVENT_EXPOSED: redraw_ = true; break;
                }
                break;
        }
    }
    return true;
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    const auto idleAfter =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kIdleAfterSeconds));
    const auto idleInterval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kIdleFrameRate));
    auto last = Clock::now();
    auto due = last;
    auto lastChange = last;
    while (PumpEvents()) {
        if (paused_) {
            // No frames: wait for the event that restores the window.
            SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
            last = due = lastChange = Clock::now();
            continue;
        }
        auto now = Clock::now();
        if (std::exchange(woken_, false)) lastChange = now;
        const bool idle = now - lastChange > idleAfter;
        if (!idle || now - last >= idleInterval) {
            float dt = float(std::chrono::duration<double>(now - last).count());
            last = now;
            runtime_->Frame(dt);
            if (Draw(std::exchange(redraw_, false))) {
                device_->Present();
                lastChange = now;
            }
        }
        // The next frame is due one interval after this one was; a late frame does not make the next early.
        auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / FrameRate()));
        due += interval;
        now = Clock::now();
        if (due < now) due = now;
        std::this_thread::sleep_until(due);
    }
    Quit();
    return 0;
}

}  // namespace App
