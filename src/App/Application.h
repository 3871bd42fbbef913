#pragma once

#include <cstdint>
#include <future>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Platform/Settings.h"

namespace Engine {
class AudioDevice;
class Catalogue;
class Files;
class GraphicsDevice;
class Http;
class Image;
class Links;
class LocalAdService;
class LocalAnalyticsService;
class LocalReviewService;
class Preferences;
class Runtime;
class ScenePainter;
}  // namespace Engine

namespace App {

/// What the command line sets.
struct Options {
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    std::optional<uint64_t> seed;
    std::string settingsFile;
    std::string dataDir;     // empty: $XDG_DATA_HOME/supermarket
    std::string contentDir;  // empty: beside the program, else the installed share folder
    /// The driver: no window shown, nothing drawn unless asked, links recorded instead of opened, sound mixed
    /// into memory, and requests in flight awaited before each frame, so that a run repeats.
    bool headless = false;
    /// Without a window, the caller still draws the frames (the bench does): pages are read ahead as the app reads
    /// them.
    bool drawnHeadless = false;
};

/// Parses the flags. Returns an exit code when the program should stop (help, version, or a bad flag, whose one
/// line it has printed), or nothing to go on.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

/// The app: settings, data folder, preferences, sound, services, content, engine, window and the first scene.
/// The real program and the driver both run it. It installs its preferences, sound device and services as the
/// current ones (Engine::Preferences::Current, Engine::AudioDevice::Current, Engine::Services) for its lifetime.
class Application {
public:
    /// The display rate when the system names none.
    static constexpr int kDefaultFrameRate = 60;

    /// Throws with one line for a bad settings file, missing content or no display.
    explicit Application(const Options& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs one frame of `seconds`; a windowed app then draws it unless it would look like the last. Gives
    /// whether it drew. Does nothing while paused.
    bool Frame(float seconds);
    /// Collects the frame's drawing and draws it when it differs from the last drawn, or when `force`d.
    /// Gives whether it drew.
    bool Draw(bool force = false);
    /// Feeds the window's events to the engine; false once the window asks to close.
    bool PumpEvents();
    /// Runs until the window closes; the real program's loop.
    int Run();
    /// The screen, drawn afresh.
    Engine::Image Screenshot();
    void Resize(glm::ivec2 pixels);

    /// As the system pauses a minimised app: components hear of it, preferences are saved, sound halts and no
    /// frames run until it resumes.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    /// As the system ends the app: components hear of it and preferences are saved.
    void Quit();

    /// Frames a second: the lower of the runtime's target and the display's.
    int FrameRate() const;

    Engine::Runtime& runtime() { return *runtime_; }
    Engine::Catalogue& catalogue() { return *catalogue_; }
    Engine::ScenePainter& painter() { return *painter_; }
    Engine::GraphicsDevice& device() { return *device_; }
    Engine::AudioDevice& audio() { return *audio_; }
    Engine::Files& files() { return *files_; }
    Engine::Preferences& preferences() { return *preferences_; }
    Engine::Links& links() { return *links_; }
    Engine::Http& http() { return *http_; }
    Engine::LocalAdService& ads() { return *ads_; }
    Engine::LocalAnalyticsService& analytics() { return *analytics_; }
    const Engine::Settings& settings() const { return settings_; }
    const Options& options() const { return options_; }
    /// The scenes of the content, in the catalogue's order.
    const std::vector<std::string>& sceneNames() const { return sceneNames_; }

private:
    /// Lets the catalogue release the pictures and sounds that nothing else holds: after a scene is built, and
    /// once a second.
    void ReleaseUnused();
    void SweepUnused();
    void OpenPlatform(const std::string& contentDir, std::future<std::unique_ptr<Engine::AudioDevice>> sound);
    void PollServices();
    void RegisterScenes();
    void UpdateDisplayRate();

    Options options_;
    Engine::Settings settings_;
    std::unique_ptr<Engine::Files> files_;
    std::unique_ptr<Engine::Preferences> preferences_;
    std::unique_ptr<Engine::LocalAnalyticsService> analytics_;
    std::unique_ptr<Engine::LocalAdService> ads_;
    std::unique_ptr<Engine::LocalReviewService> review_;
    std::unique_ptr<Engine::Links> links_;
    std::unique_ptr<Engine::Http> http_;
    std::unique_ptr<Engine::AudioDevice> audio_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::Catalogue> catalogue_;
    std::unique_ptr<Engine::GraphicsDevice> device_;
    std::unique_ptr<Engine::ScenePainter> painter_;
    std::vector<std::string> sceneNames_;
    int displayRate_ = kDefaultFrameRate;
    float sinceSweep_ = 0;          // seconds since the catalogue last let go of what nothing holds
    std::uint64_t sweptAfter_ = 0;  // the runtime's count of destroyed objects then
    bool paused_ = false;
    bool quit_ = false;
    bool redraw_ = true;  // the window lost its picture
    bool woken_ = false;  // an event came since the loop last looked
};

/// Registers every component type that data may name.
void RegisterComponents();

}  // namespace App
