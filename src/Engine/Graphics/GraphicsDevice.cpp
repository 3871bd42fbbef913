/*
 * Opens the window and its OpenGL ES context through SDL and offers the work done on the default
 * framebuffer: clear, present, read back. The constructor goes in steps, and each failure undoes
 * the steps before it and throws. Only a device that passed every check becomes `current`, which
 * the static queries read. The destructor takes things down in the reverse order, while the
 * context is still there for the shaders.
 */
#include "Engine/Graphics/GraphicsDevice.h"

#include <SDL.h>
#include <fmt/format.h>

#include <dlfcn.h>
#include <link.h>

#include <array>
#include <cstdio>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/GLInternal.h"
#include "Engine/Graphics/GraphicsError.h"
#include "Engine/Graphics/ShaderInternal.h"

namespace Engine {
namespace {

constexpr int kGlMajor = 3;
constexpr int kGlMinor = 0;
constexpr int kStencilBits = 8;
constexpr int kColorBits = 8;

GraphicsDevice* current = nullptr;
// Only counts up, so a number is not used again after its device is gone; the first context gets
// 1, which leaves 0 to mean none.
std::uint64_t contextsMade = 0;

// The GL driver's libraries stay loaded until the process ends, also after the device is gone: Mesa
// keeps allocations of its own until it is unloaded, and the leak checker names them by module.
constexpr std::array<std::string_view, 7> kDriverModules = {"mesa", "_dri",   "gallium", "glapi",
                                                            "LLVM", "libEGL", "libGLES"};

// Walks the libraries loaded in the process and pins those whose path contains one of the names
// above. It runs after the context is made, since creating it is what loads the driver.
void PinDriverModules() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            for (std::string_view module : kDriverModules) {
                if (!path.empty() && path.find(module) != std::string_view::npos) {
                    // No new reference: only marks the already loaded library as never unloaded.
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            }
            // Any other value would end the walk early.
            return 0;
        },
        nullptr);
}

}  // namespace

GraphicsDevice::GraphicsDevice(const WindowOptions& options) {
    if (current) {
        throw GraphicsError("a graphics device is already open");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GraphicsError(fmt::format("no display: {}", SDL_GetError()));
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    if (options.hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, flags);
    if (!window_) {
        // The message is copied before the cleanup, because further SDL calls may replace it.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsError(fmt::format("cannot open a window with OpenGL ES {}.{}: {}", kGlMajor, kGlMinor, error));
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsError(fmt::format("OpenGL ES {}.{} is not available: {}", kGlMajor, kGlMinor, error));
    }
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    // The context may be of another version than the one asked for, so the driver's own text
    // decides. "OpenGL ES 3.2" gives major 3 and passes; "OpenGL ES 2.0" gives 2 and is refused,
    // as is a desktop version string, which does not match the pattern.
    if (!version || std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < kGlMajor) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsError(fmt::format("OpenGL ES {}.{} is not available: the driver offers {}", kGlMajor, kGlMinor,
                                        version ? version : "nothing"));
    }
    PinDriverModules();
    SetVsync(options.vsync);
    // Set after the last check that can refuse the context, so a failed constructor leaves no
    // device registered and another attempt may follow.
    current = this;
    number_ = ++contextsMade;
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "an unnamed renderer";
    // These are the names of Mesa's software rasterisers; any other renderer counts as hardware.
    software_ = renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos;
    Log::Info("graphics: {} on {}, {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)), renderer,
              SDL_GetCurrentVideoDriver());
}

GraphicsDevice::~GraphicsDevice() {
    // Deleting GL objects needs the context, so the shaders go before it.
    ReleaseBuiltInShaders();
    current = nullptr;
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GraphicsDevice* GraphicsDevice::Current() { return current; }

std::uint64_t GraphicsDevice::ContextNumber() { return current ? current->number_ : 0; }

bool GraphicsDevice::SoftwareRasteriser() { return current && current->software_; }

// In pixels, which on a high-density display can be more than the window units of
// `WindowOptions::size`.
glm::ivec2 GraphicsDevice::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

// SDL answers 0 when the driver accepts the interval, and an error when it does not support it.
bool GraphicsDevice::SetVsync(bool vsync) { return SDL_GL_SetSwapInterval(vsync ? 1 : 0) == 0; }

void GraphicsDevice::Clear(const glm::vec4& color) {
    const glm::ivec2 size = DrawableSize();
    // A render target may still be bound with a viewport of its own, so both are set for the
    // window on each call.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    GL::Clear(color, true);
}

void GraphicsDevice::Present() {
    SDL_GL_SwapWindow(window_);
    // A window without a display (the offscreen one) has no buffers to swap, and its swap hands nothing to the
    // driver: without a flush a software GL keeps binning frame after frame, and its memory grows by the frame.
    glFlush();
}

void GraphicsDevice::Finish() { glFinish(); }

Image GraphicsDevice::ReadPixels() const {
    const glm::ivec2 size = DrawableSize();
    GLint previous = 0;
    // Remembers the bound framebuffer and binds it again after the read, so that a caller drawing
    // into a render target can go on.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Image image = GL::ReadFramebuffer(size.x, size.y, PixelFormat::RGBA8);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image;
}

}  // namespace Engine
