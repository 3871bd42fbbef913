/*
 * Parses the options, then builds and runs the application, turning a standard exception into a
 * message and exit code 1.
 */
#include <cstdio>
#include <exception>

#include "App/Application.h"

int main(int argc, char** argv) {
    App::Options options;
    if (auto code = App::ParseOptions(argc, argv, options)) return *code;
    try {
        App::Application app(options);
        return app.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "supermarket: %s\n", e.what());
        return 1;
    }
}
