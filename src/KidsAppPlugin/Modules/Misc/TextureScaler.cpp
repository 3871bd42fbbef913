/*
 * Resizes textures and images by drawing them as one quad into an off-screen target and reading
 * the pixels back. Both public methods share Draw, whose result has premultiplied alpha, and each
 * deals with that in its own way. Drawing needs a graphics device, so Scaled falls back to
 * Image::Resized without one.
 */
#include "KidsAppPlugin/Modules/Misc/TextureScaler.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Graphics/GraphicsDevice.h"
#include "Engine/Graphics/RenderTarget.h"
#include "Engine/Graphics/Renderer2D.h"

namespace KidsAppPlugin::Modules::Misc {
namespace {

// Draws `source` over the whole target and reads it back (premultiplied, top row first).
Engine::Image Draw(const Engine::Texture& source, int width, int height) {
    Engine::RenderTarget target(width, height);
    target.Clear();
    target.Bind();
    {
        // The inner scope destroys the renderer while its target is still bound.
        Engine::Renderer2D renderer;
        renderer.Begin(glm::ortho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f), {width, height});
        // The projection spans 0 to 1 on both axes, so this unit quad fills a target of any size.
        renderer.DrawQuad({glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}, {0, 0, 1, 1},
                          {1, 1, 1, 1}, {.texture = &source});
        renderer.End();
    }
    target.Unbind();
    return target.ReadPixels();
}

}  // namespace

void TextureScaler::scale(std::shared_ptr<Engine::Texture>& texture, int width, int height,
                          Engine::TextureFilter mode) {
    if (!texture) return;
    Engine::Image pixels = Draw(*texture, width, height);
    // The pixels are premultiplied already; multiplying again would darken half-transparent edges.
    texture = Engine::Texture::Create(pixels, {.filter = mode, .premultiply = false});
}

Engine::Image TextureScaler::Scaled(const Engine::Image& picture, int width, int height) {
    if (!Engine::GraphicsDevice::Current()) return picture.Resized(width, height);
    auto texture = Engine::Texture::Create(picture, {.filter = Engine::TextureFilter::Trilinear});
    Engine::Image out = Draw(*texture, width, height);
    // Turns the result back into straight alpha, the form in which the picture came in.
    out.Unpremultiply();
    return out;
}

}  // namespace KidsAppPlugin::Modules::Misc
