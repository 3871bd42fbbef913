#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class AudioDevice;
class Catalogue;
class GraphicsDevice;
class Image;
class Runtime;
class ScenePainter;
}  // namespace Engine

namespace App {

class Framework;

/// What the command line sets.
struct Options {
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    std::optional<uint64_t> seed;
    std::string settingsFile;
    std::string dataDir;
    std::string contentDir;  // empty: beside the program, else the installed share folder
    bool headless = false;   // the driver: no window shown, fixed frames
};

/// Parses the flags. Returns an exit code when the program should stop (help, version, or a bad flag, whose one
/// line it has printed), or nothing to go on.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

/// The app: content, engine, window and the first scene. The real program and the driver both run it.
class Application {
public:
    explicit Application(const Options& options);
    ~Application();

    /// Runs one frame of `seconds` and draws it when anything may have changed.
    void Frame(float seconds);
    /// Feeds the window's events to the engine; false once the window asks to close.
    bool PumpEvents();
    /// Runs until the window closes; the real program's loop.
    int Run();
    /// The screen as last drawn.
    Engine::Image Screenshot();
    void Resize(glm::ivec2 pixels);

    Engine::Runtime& runtime() { return *runtime_; }
    Engine::Catalogue& catalogue() { return *catalogue_; }
    const Options& options() const { return options_; }

private:
    void RegisterScenes();
    void Paint();

    Options options_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::Catalogue> catalogue_;
    std::unique_ptr<Engine::AudioDevice> audio_;
    std::unique_ptr<Engine::GraphicsDevice> device_;
    std::unique_ptr<Engine::ScenePainter> painter_;
    std::unique_ptr<Framework> framework_;
    bool paused_ = false;
};

/// Registers every component type that data may name.
void RegisterComponents();

}  // namespace App
