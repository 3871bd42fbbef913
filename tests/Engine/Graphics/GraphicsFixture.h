#pragma once

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <ostream>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsDevice.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/RenderTarget.h"
#include "Engine/Graphics/Renderer2D.h"

namespace glm {
inline std::ostream& operator<<(std::ostream& out, const u8vec4& c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace glm

namespace Engine::Testing {

/// One hidden window for the whole test program; world units are the target's pixels, y up.
class GraphicsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Log::SetEcho(false);
        device_ = std::make_unique<GraphicsDevice>(WindowOptions{.size = {64, 64}, .hidden = true, .vsync = false});
    }
    static void TearDownTestSuite() { device_.reset(); }

    static glm::mat4 PixelProjection(glm::ivec2 size) {
        return glm::ortho(0.0f, float(size.x), 0.0f, float(size.y), -1.0f, 1.0f);
    }

    /// Axis-aligned corners of a rectangle in pixels, (x, y) its bottom-left.
    static std::array<glm::vec2, 4> Rect(float x, float y, float w, float h) {
        return {glm::vec2(x, y), glm::vec2(x + w, y), glm::vec2(x + w, y + h), glm::vec2(x, y + h)};
    }

    static constexpr glm::vec4 kFullUv{0, 0, 1, 1};

    static inline std::unique_ptr<GraphicsDevice> device_;
};

/// Channels equal within one step of rounding.
inline ::testing::AssertionResult Near(glm::u8vec4 actual, glm::u8vec4 expected, int tolerance = 1) {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(int(actual[i]) - int(expected[i])) > tolerance) {
            return ::testing::AssertionFailure() << actual << " is not " << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace Engine::Testing
