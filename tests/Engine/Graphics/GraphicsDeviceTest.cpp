#include "Engine/Graphics/GraphicsDevice.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsError.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/RenderTarget.h"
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

// What the driver holds, as the C library counts it: a software GL keeps its textures and queued frames in the
// process's heap.
class DriverHeapTest : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the sanitizer keeps its own heap, which the C library's figures do not see";
#endif
        Log::SetEcho(false);
        device_ = std::make_unique<GraphicsDevice>(WindowOptions{.size = {640, 360}, .hidden = true, .vsync = false});
        renderer_ = std::make_unique<Renderer2D>();
    }
    void TearDown() override {
        renderer_.reset();
        device_.reset();
    }
    void DrawOn(glm::ivec2 size, const Texture& texture) {
        renderer_->Begin(glm::mat4(1), size);
        renderer_->DrawQuad(glm::mat4(1), {1, 1}, {0.5f, 0.5f}, {0, 0, 1, 1}, {1, 1, 1, 1}, {.texture = &texture});
        renderer_->End();
    }
    // Draws `count` frames of `texture` on the screen, each presented or, as a run without a window does, waited
    // for, and answers the heap in use after them.
    std::size_t Frames(int count, const Texture& texture, bool presented = true) {
        for (int i = 0; i < count; ++i) {
            device_->Clear({1, 1, 1, 1});
            DrawOn(device_->DrawableSize(), texture);
            presented ? device_->Present() : device_->Finish();
        }
        device_->Finish();
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    }
    // The driver takes what it needs over the first few hundred frames (more frames in flight, say), then no more.
    static constexpr int kSettlingFrames = 300;
    static constexpr std::size_t kAllowedGrowth = std::size_t(1) << 20;
    std::unique_ptr<GraphicsDevice> device_;
    std::unique_ptr<Renderer2D> renderer_;
};

// Without a display the window has no buffers to swap, and its swap handed nothing to a software GL: each frame was
// binned on top of the last, and memory grew by some 13 KB a frame at this size.
TEST_F(DriverHeapTest, PresentedFramesDoNotPileUpInTheDriver) {
    const std::shared_ptr<Texture> texture = Texture::Create(Image(64, 64));
    const std::size_t settled = Frames(kSettlingFrames, *texture);
    EXPECT_LT(Frames(2 * kSettlingFrames, *texture), settled + kAllowedGrowth);
}

// Drawn into a target and then on the screen without waiting, a picture stayed in the software GL after it was
// deleted, held by a queued frame that the driver never took up again (the 5 MB picture here, 24 MB on a colouring
// page).
TEST_F(DriverHeapTest, APictureDrawnIntoATargetGoesWhenDeleted) {
    const std::shared_ptr<Texture> small = Texture::Create(Image(16, 16));
    const std::size_t settled = Frames(kSettlingFrames, *small, /*presented=*/false);
    {
        const std::shared_ptr<Texture> picture = Texture::Create(Image(1024, 1024));
        RenderTarget target(512, 512);
        for (int i = 0; i < 20; ++i) {
            target.Bind();
            DrawOn({target.width(), target.height()}, *picture);
            target.Unbind();
            device_->Clear({1, 1, 1, 1});
            renderer_->Begin(glm::mat4(1), device_->DrawableSize());
            for (const Texture* t : {picture.get(), target.texture().get()})
                renderer_->DrawQuad(glm::mat4(1), {1, 1}, {0.5f, 0.5f}, {0, 0, 1, 1}, {1, 1, 1, 1}, {.texture = t});
            renderer_->End();
            device_->Finish();
        }
    }
    EXPECT_LT(Frames(kSettlingFrames, *small, /*presented=*/false), settled + kAllowedGrowth);
}

}  // namespace
}  // namespace Engine::Testing
