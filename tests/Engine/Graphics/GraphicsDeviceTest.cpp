#include "Engine/Graphics/GraphicsDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsError.h"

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

}  // namespace
}  // namespace Engine::Testing
