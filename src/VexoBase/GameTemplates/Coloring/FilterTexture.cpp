/*
 * Filters a picture by key colour once, in the constructor, then gives the surviving pixels over
 * to a linearly filtered texture the first time one is asked for.
 */
#include "VexoBase/GameTemplates/Coloring/FilterTexture.h"

#include <cstring>

#include "Engine/Graphics/Texture.h"

namespace VexoBase::Core::GameTemplates::Coloring {

FilterTexture::FilterTexture(const Engine::Image& source, glm::u8vec4 key, int tolerance)
    : pixels_(source.width(), source.height()) {
    const std::uint8_t* in = source.data();
    std::uint8_t* out = pixels_.data();
    const std::size_t count = std::size_t(source.width()) * std::size_t(source.height());
    // Each channel's test as a table: one lookup a channel instead of two comparisons.
    std::uint8_t keeps[4][256];
    // Both bounds are strict: a key channel of 100 with tolerance 10 keeps 91 to 109, and
    // tolerance 0 keeps nothing. The sums are ints, so a key near 0 or 255 does not wrap round.
    for (int c = 0; c < 4; ++c)
        for (int v = 0; v < 256; ++v) keeps[c][v] = key[c] - tolerance < v && v < key[c] + tolerance;
    for (std::size_t i = 0; i < count; ++i, in += 4, out += 4) {
        if (keeps[0][in[0]] & keeps[1][in[1]] & keeps[2][in[2]] & keeps[3][in[3]]) std::memcpy(out, in, 4);
    }
}

const std::shared_ptr<Engine::Texture>& FilterTexture::GetTexture() {
    if (!_textureCopy && !pixels_.empty()) {
        _textureCopy = Engine::Texture::Create(TakePixels(), {.filter = Engine::TextureFilter::Linear});
    }
    return _textureCopy;
}

void FilterTexture::Dispose() {
    _textureCopy.reset();
    pixels_ = {};
}

}  // namespace VexoBase::Core::GameTemplates::Coloring
