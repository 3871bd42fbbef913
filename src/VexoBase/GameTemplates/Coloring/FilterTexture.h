#pragma once

#include <glm/vec4.hpp>

#include <memory>
#include <utility>

#include "Engine/Graphics/Image.h"

namespace Engine {
class Texture;
}

namespace VexoBase::Core::GameTemplates::Coloring {

/// A same-size copy of a picture that keeps only the pixels near a key colour: a pixel survives when each
/// of its four channels lies strictly within `tolerance` of the key's; the rest become clear.
class FilterTexture {
public:
    FilterTexture(const Engine::Image& source, glm::u8vec4 key, int tolerance);

    /// The filtered copy, owned by the filter until Dispose(); uploaded on first use, the pixels going into it.
    const std::shared_ptr<Engine::Texture>& GetTexture();
    /// The same pixels on the CPU, top row first, until the copy is made or they are taken.
    const Engine::Image& pixels() const { return pixels_; }
    Engine::Image TakePixels() { return std::move(pixels_); }
    void Dispose();

private:
    Engine::Image pixels_;
    std::shared_ptr<Engine::Texture> _textureCopy;
};

}  // namespace VexoBase::Core::GameTemplates::Coloring
