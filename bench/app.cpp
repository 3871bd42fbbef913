// The real app, which says when its first frame is on screen and when the home screen is: the benchmarks time its
// launch and read its memory on the home scene, beside the bare program's. The home screen is never still (snow falls,
// clouds drift, the play button shines), so on SIGUSR1 it goes to the selection screen, where processor use on a still
// screen is read.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <exception>

#include "App/Application.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/GraphicsDevice.h"
#include "Engine/Scene/Scene.h"

namespace {
std::atomic<bool> showStill{false};
constexpr int kHomeFrames = 30;  // drawn before the home screen is said to be shown
}  // namespace

int main(int argc, char** argv) {
    App::Options options;
    if (auto code = App::ParseOptions(argc, argv, options)) return *code;
    try {
        App::Application app(options);
        std::signal(SIGUSR1, [](int) { showStill = true; });
        // Says so once the home screen has been drawn for a moment, for its memory to be read then.
        int homeFrames = 0;
        app.runtime().AddHook(Engine::Runtime::Phase::Draw, [&app, &homeFrames] {
            if (homeFrames > kHomeFrames || app.runtime().scenes().active().name() != "Home") return;
            if (++homeFrames > kHomeFrames) {
                std::printf("{\"home\": true}\n");
                std::fflush(stdout);
            }
        });
        app.runtime().AddHook(Engine::Runtime::Phase::Input, [&app] {
            // Asked for while the splash still runs, it waits for the home screen, which the splash loads.
            if (showStill && app.runtime().scenes().active().name() == "Home") {
                showStill = false;
                app.runtime().scenes().Load("Selection");
            }
        });
        app.Frame(0);
        app.device().Present();
        std::printf("{\"firstFrame\": true}\n");
        std::fflush(stdout);
        return app.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "supermarket-bench-app: %s\n", e.what());
        return 1;
    }
}
