// The real app, which says when its first frame is on screen: the benchmarks time its launch and read its memory
// on the home scene, beside the bare program's. The home screen is never still (snow falls, clouds drift, the
// play button shines), so on SIGUSR1 it goes to the selection screen, where processor use on a still screen is
// read.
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
}

int main(int argc, char** argv) {
    App::Options options;
    if (auto code = App::ParseOptions(argc, argv, options)) return *code;
    try {
        App::Application app(options);
        std::signal(SIGUSR1, [](int) { showStill = true; });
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
