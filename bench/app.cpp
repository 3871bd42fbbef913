// The real app, which says when its first frame is on screen: the benchmarks time its launch, and read its
// memory and processor use on the home scene, beside the bare program's.
#include <cstdio>
#include <exception>

#include "App/Application.h"
#include "Engine/Graphics/GraphicsDevice.h"

int main(int argc, char** argv) {
    App::Options options;
    if (auto code = App::ParseOptions(argc, argv, options)) return *code;
    try {
        App::Application app(options);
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
