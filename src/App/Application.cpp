#include "App/Application.h"

#include <SDL.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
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
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/RectTransform.h"
#include "VexoBase/GameTemplates/Coloring/ColoringPictures.h"

namespace App {
namespace {

// The numbered scenes; others are reached by name alone.
const std::map<std::string, int> kSceneNumbers = {{"Splash", 0},       {"Home", 1}, {"Selection", 2},
                                                  {"SubSelection", 3}, {"Game", 4}, {"MoreApps", 6}};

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
    runtime_ = std::make_unique<Engine::Runtime>();
    // A run repeats from its seed; without one each run differs.
    Engine::Random::Shared().Seed(options_.seed.value_or(std::random_device{}()));
    catalogue_ = std::make_unique<Engine::Catalogue>();
    std::string content = options_.contentDir.empty() ? DefaultContentDir() : options_.contentDir;
    catalogue_->Open(content);
    VexoBase::Core::GameTemplates::Coloring::SaveFiles::SetDataFolder(
        options_.dataDir.empty() ? Engine::Files::DefaultDataFolder() : std::filesystem::path(options_.dataDir));

    Engine::WindowOptions window;
    window.size = options_.size;
    window.fullscreen = options_.fullscreen;
    window.hidden = options_.headless;
    window.vsync = !options_.headless;
    device_ = std::make_unique<Engine::GraphicsDevice>(window);
    painter_ = std::make_unique<Engine::ScenePainter>();
    Engine::Screen::SetSize(options_.headless ? options_.size : device_->DrawableSize());

    Engine::RegisterGraphicsLoaders(*catalogue_);
    Engine::RegisterAudioLoaders(*catalogue_);
    // The driver runs as fast as it can, so it plays into nothing; the played clips are still noted.
    audio_ = options_.headless ? Engine::AudioDevice::OpenSilent() : Engine::AudioDevice::OpenDefault();
    Engine::AudioDevice::SetCurrent(audio_.get());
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

    runtime_->AddHook(Engine::Runtime::Phase::Input, [] { Engine::Input::Get().Update(); });
    runtime_->AddHook(Engine::Runtime::Phase::Answers, [this] { catalogue_->DeliverAnswers(); });
    runtime_->AddHook(Engine::Runtime::Phase::Animators, [] { Engine::Animator::AdvanceAll(); });
    runtime_->AddHook(Engine::Runtime::Phase::Draw, [] { Engine::RectTransform::LayoutAll(); });

    RegisterScenes();
}

Application::~Application() {
    // The scenes go while the drawing device still lives.
    painter_.reset();
    runtime_.reset();
    audio_.reset();
    catalogue_.reset();
    device_.reset();
}

void Application::RegisterScenes() {
    int first = -1;
    for (const Engine::Location& l : catalogue_->locations()) {
        if (l.type != "Scene") continue;
        std::string name = std::filesystem::path(l.file).stem().string();
        auto number = kSceneNumbers.find(name);
        int index = number == kSceneNumbers.end() ? -1 : number->second;
        std::string path = catalogue_->PathOf(l);
        runtime_->scenes().Register(index, name, [path](Engine::Scene& scene) {
            Engine::Loader::BuildScene(Engine::ReadYamlFile(path), scene, Engine::Loader::DefaultEnvironment());
        });
        if (index >= 0 && (first < 0 || index < first)) first = index;
    }
    if (first < 0) throw std::runtime_error("the content holds no numbered scene to start with");
    runtime_->scenes().Load(first);
}

void Application::Frame(float seconds) {
    if (paused_) return;
    runtime_->Frame(seconds);
    Paint();
}

void Application::Paint() {
    device_->Clear(Engine::ScenePainter::BackgroundColor());
    painter_->Paint(Engine::Screen::size());
}

void Application::Resize(glm::ivec2 pixels) { Engine::Screen::SetSize(pixels); }

Engine::Image Application::Screenshot() { return device_->ReadPixels(); }

bool Application::PumpEvents() {
    SDL_Event e;
    auto& input = Engine::Input::Get();
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: return false;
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
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resize(device_->DrawableSize());
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    input.Cancel();
                    runtime_->SendFocus(false);
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime_->SendFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    paused_ = true;
                    runtime_->SendPause(true);
                }
                if (e.window.event == SDL_WINDOWEVENT_RESTORED && paused_) {
                    paused_ = false;
                    runtime_->SendPause(false);
                }
                break;
        }
    }
    return true;
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    constexpr double kTargetFrame = 1.0 / 60.0;
    auto last = Clock::now();
    while (PumpEvents()) {
        auto now = Clock::now();
        float dt = float(std::chrono::duration<double>(now - last).count());
        last = now;
        if (paused_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        Frame(dt);
        device_->Present();
        auto spent = std::chrono::duration<double>(Clock::now() - now).count();
        if (spent < kTargetFrame) std::this_thread::sleep_for(std::chrono::duration<double>(kTargetFrame - spent));
    }
    runtime_->SendQuit();
    return 0;
}

}  // namespace App
