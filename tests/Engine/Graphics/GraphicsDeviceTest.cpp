#include "Engine/Graphics/GraphicsDevice.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsError.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Graphics/Texture.h"

namespace Engine::Testing {
namespace {

// Runs with no device open: the fixture's device lives only in its own suites.
TEST(GraphicsDevice, WithoutADisplayGivesOneClearLine) {
    Log::SetEcho(false);
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "nosuchdisplay", 1);
    try {
        GraphicsDevice device(WindowOptions{.hidden = true});
        ADD_FAILURE() << "opened a window without a display";
    } catch (const GraphicsError& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind("no display", 0), 0u) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    previous ? setenv("SDL_VIDEODRIVER", saved.c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(GraphicsDevice::Current(), nullptr);
}

// A texture kept past its device (as a store of pictures kept in a static may be) named a texture of the next device
// and deleted that one when it went at last: the next device's pictures then drew black.
TEST(GraphicsDevice, ATextureThatOutlivesItsDeviceLeavesTheNextDevicesTexturesAlone) {
    Log::SetEcho(false);
    const WindowOptions options{.size = {16, 16}, .hidden = true, .vsync = false};
    Image red(4, 4);
    for (int i = 0; i < 16; ++i) red.data()[i * 4] = red.data()[i * 4 + 3] = 255;
    std::shared_ptr<Texture> kept;
    {
        GraphicsDevice first(options);
        kept = Texture::Create(red);
    }
    GraphicsDevice second(options);
    std::shared_ptr<Texture> fresh = Texture::Create(red);
    kept.reset();
    const Image read = fresh->Read();
    ASSERT_EQ(read.width(), 4);
    EXPECT_EQ(read.At(1, 1), red.At(1, 1));
}

// Without a display the window has no buffers to swap, and its swap handed nothing to a software GL: each frame was
// binned on top of the last, and memory grew by some 40 KB a frame.
TEST(GraphicsDevice, PresentedFramesDoNotPileUpInTheDriver) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps its own heap, which the C library's figures do not see";
#else
    Log::SetEcho(false);
    GraphicsDevice device(WindowOptions{.size = {640, 360}, .hidden = true, .vsync = false});
    Renderer2D renderer;
    const std::shared_ptr<Texture> texture = Texture::Create(Image(64, 64));
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            device.Clear({1, 1, 1, 1});
            renderer.Begin(glm::mat4(1), device.DrawableSize());
            renderer.DrawQuad(glm::mat4(1), {1, 1}, {0.5f, 0.5f}, {0, 0, 1, 1}, {1, 1, 1, 1},
                              {.texture = texture.get()});
            renderer.End();
            device.Present();
        }
        device.Finish();
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    // The driver takes what it needs over the first few hundred frames (more scenes in flight, say), then no more;
    // frames piling up took some 13 KB each at this size.
    constexpr int kFrames = 300;
    constexpr std::size_t kAllowedGrowth = std::size_t(1) << 20;
    const std::size_t settled = frames(kFrames);
    EXPECT_LT(frames(2 * kFrames), settled + kAllowedGrowth);
#endif
}

}  // namespace
}  // namespace Engine::Testing
