#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Graphics/GraphicsDevice.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/UI/UIFixture.h"

namespace Fixtures {

/// A runtime with a camera, input and a hidden window; the screen shows 100 pixels a unit, (0, 0) in the middle.
class PaintingTest : public UITest {
protected:
    static void SetUpTestSuite() {
        Engine::Log::SetEcho(false);
        device_ = std::make_unique<Engine::GraphicsDevice>(
            Engine::WindowOptions{.size = {64, 64}, .hidden = true, .vsync = false});
    }
    static void TearDownTestSuite() { device_.reset(); }

    /// A picture from rows of text, the top row first: '#' opaque black, '.' opaque white, ' ' clear.
    static Engine::Image Picture(const std::vector<std::string>& rows) {
        Engine::Image image(int(rows[0].size()), int(rows.size()));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                char c = rows[std::size_t(y)][std::size_t(x)];
                image.Set(x, y,
                          c == '#'   ? glm::u8vec4(0, 0, 0, 255)
                          : c == '.' ? glm::u8vec4(255, 255, 255, 255)
                                     : glm::u8vec4(0));
            }
        }
        return image;
    }

    static std::shared_ptr<Engine::Sprite> SpriteOf(const Engine::Image& image, const std::string& name = "page") {
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->texture = Engine::Texture::Create(image, {.filter = Engine::TextureFilter::Nearest});
        sprite->rect = {0, 0, image.width(), image.height()};
        sprite->pixelsPerUnit = 100;
        sprite->address = "Assets/art/colouring/" + name + ".png";
        return sprite;
    }

    /// The screen pixel over picture pixel (x, y), row 0 at the bottom, of a picture centred at the origin.
    glm::vec2 ScreenOfPixel(glm::ivec2 picture, glm::ivec2 pictureSize) const {
        glm::vec2 world = (glm::vec2(picture) + 0.5f - glm::vec2(pictureSize) * 0.5f) / 100.0f;
        return camera->WorldToScreenPoint(glm::vec3(world, 0), Engine::Screen::size());
    }

    static inline std::unique_ptr<Engine::GraphicsDevice> device_;
};

}  // namespace Fixtures
