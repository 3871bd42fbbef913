#include "VexoBase/GameTemplates/Coloring/FilterTexture.h"

#include "Engine/Graphics/Texture.h"

namespace VexoBase::Core::GameTemplates::Coloring {

FilterTexture::FilterTexture(const Engine::Image& source, glm::u8vec4 key, int tolerance)
    : pixels_(source.width(), source.height()) {
    const std::uint8_t* in = source.data();
    std::uint8_t* out = pixels_.data();
    const std::size_t count = std::size_t(source.width()) * std::size_t(source.height());
    for (std::size_t i = 0; i < count; ++i, in += 4, out += 4) {
        bool keep = true;
        for (int c = 0; c < 4 && keep; ++c) keep = key[c] - tolerance < int(in[c]) && int(in[c]) < key[c] + tolerance;
        if (keep) {
            for (int c = 0; c < 4; ++c) out[c] = in[c];
        }
    }
    if (!pixels_.empty()) {
        _textureCopy = Engine::Texture::Create(pixels_, {.filter = Engine::TextureFilter::Linear});
    }
}

void FilterTexture::Dispose() {
    _textureCopy.reset();
    pixels_ = {};
}

}  // namespace VexoBase::Core::GameTemplates::Coloring
