// The smallest program that opens the app's window and draws one textured quad: the benchmarks
// measure its launch time and memory beside the app's.
#include <SDL.h>
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <chrono>
#include <cstdio>
#include <thread>

#include "Engine/Graphics/GraphicsDevice.h"
#include "Engine/Graphics/GraphicsError.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Graphics/Texture.h"

namespace {

constexpr int kCheckerSize = 256;
constexpr int kFrameMilliseconds = 16;
// 256 / 32 gives 8 whole squares a side, so no square is cut at the edge.
constexpr int kCheckerCell = 32;
constexpr glm::u8vec4 kLight{240, 200, 80, 255};
constexpr glm::u8vec4 kDark{60, 120, 200, 255};

Engine::Image Checkerboard() {
    Engine::Image image(kCheckerSize, kCheckerSize);
    for (int y = 0; y < kCheckerSize; ++y) {
        for (int x = 0; x < kCheckerSize; ++x) {
            // Integer division finds the square a pixel lies in, and an odd sum of the two indices
            // is light: (40, 10) gives 1 + 0 and is light, (40, 40) gives 1 + 1 and is dark.
            image.Set(x, y, ((x / kCheckerCell) + (y / kCheckerCell)) % 2 ? kLight : kDark);
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    // Read before the options are parsed and the window opened, so that both count in the first
    // frame's time; what the system does before main does not.
    const auto start = std::chrono::steady_clock::now();
    CLI::App app{"Opens the window and draws one textured quad"};
    int frames = 0;
    bool hidden = false;
    std::string size = "1280x720";
    app.add_option("--frames", frames, "quit after this many frames (0: when the window closes)");
    app.add_flag("--hidden", hidden, "draw without showing the window");
    app.add_option("--size", size, "window size WxH");
    CLI11_PARSE(app, argc, argv);

    Engine::WindowOptions options{.title = "Supermarket", .hidden = hidden};
    // Both numbers must be read: "1280" alone yields one and ends the program with code 2, before
    // any window opens.
    if (std::sscanf(size.c_str(), "%dx%d", &options.size.x, &options.size.y) != 2) {
        std::fprintf(stderr, "bare: --size wants WxH, not %s\n", size.c_str());
        return 2;
    }
    try {
        Engine::GraphicsDevice device(options);
        {
            // The inner block ends the renderer and the texture before the device they draw with.
            Engine::Renderer2D renderer;
            const auto texture = Engine::Texture::Create(Checkerboard());
            bool running = true;
            // With 0 frames only the window's closing ends the loop; with 3, frames 0, 1 and 2 are
            // drawn.
            for (int frame = 0; running && (frames == 0 || frame < frames); ++frame) {
                SDL_Event event;
                while (SDL_PollEvent(&event)) {
                    // Once false it stays false, while the rest of the queue is still drained; the
                    // frame in hand is drawn before the loop ends.
                    running = running && event.type != SDL_QUIT;
                }
                const glm::ivec2 drawable = device.DrawableSize();
                device.Clear({1, 1, 1, 1});
                // The view is 2 units wide and high whatever the window's shape: at 1280x720 a
                // unit covers 640 by 360 pixels.
                renderer.Begin(glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f), drawable);
                renderer.DrawQuad(glm::mat4(1), {1, 1}, {0.5f, 0.5f}, {0, 0, 1, 1}, {1, 1, 1, 1},
                                  {.texture = texture.get()});
                renderer.End();
                device.Present();
                if (frame == 0) {
                    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
                    std::printf("{\"firstFrameSeconds\": %.4f}\n", elapsed.count());
                    // Into a pipe, stdout is held in a buffer; the bench stops its own launch
                    // clock on reading this line, so it must leave at once.
                    std::fflush(stdout);
                }
                // As often as the app draws a still screen at most.
                std::this_thread::sleep_for(std::chrono::milliseconds(kFrameMilliseconds));
            }
        }
    } catch (const Engine::GraphicsError& error) {
        std::fprintf(stderr, "bare: %s\n", error.what());
        return 1;
    }
    return 0;
}
