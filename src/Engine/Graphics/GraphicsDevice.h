#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>

#include "Engine/Graphics/Image.h"

struct SDL_Window;

namespace Engine {

struct WindowOptions {
    std::string title = "Supermarket";
    glm::ivec2 size{1280, 720};  // window units
    bool resizable = true;
    bool fullscreen = false;
    bool hidden = false;  // the headless driver draws without showing a window
    bool vsync = true;
};

/// The window and its OpenGL ES 3.0 context (8-bit stencil). There is one at a time; every other
/// drawing object must be released before it goes. Throws GraphicsError with one line when there is
/// no display or no OpenGL ES 3.0.
class GraphicsDevice {
public:
    explicit GraphicsDevice(const WindowOptions& options = {});
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    /// The live device, or null.
    static GraphicsDevice* Current();
    /// The number of the live device's drawing context (0 with none); no two contexts have one. The objects made
    /// in a context go with it: one that outlives it must not be deleted in a later context, whose own objects may
    /// have the same names.
    static std::uint64_t ContextNumber();

    SDL_Window* window() const { return window_; }
    /// The size of the default framebuffer in pixels.
    glm::ivec2 DrawableSize() const;

    /// Whether Present() waits for the display; answers whether the driver took the choice.
    bool SetVsync(bool vsync);
    /// Binds the default framebuffer, sets the viewport to the drawable and clears colour and stencil.
    void Clear(const glm::vec4& color);
    void Present();
    /// Waits until the drawing asked for so far is done, as presenting does: a run without a window calls it at the
    /// end of each frame, or the software GL keeps what the frame drew into render targets queued, with its memory.
    void Finish();
    /// The default framebuffer's back buffer, top row first: call it before Present().
    Image ReadPixels() const;
    /// Whether the current device draws with a software rasteriser.
    static bool SoftwareRasteriser();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::uint64_t number_ = 0;
    bool software_ = false;
};

}  // namespace Engine
