#include "Engine/Graphics/GraphicsDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsError.h"
#include "Engine/Graphics/Image.h"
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

}  // namespace
}  // namespace Engine::Testing
