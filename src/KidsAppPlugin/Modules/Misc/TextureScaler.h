#pragma once

#include <memory>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Texture.h"

namespace KidsAppPlugin::Modules::Misc {

/// Resizes pictures by drawing them into a render target of the new size and reading it back, so that a big
/// picture shrinks through its mipmaps rather than by skipping pixels.
class TextureScaler {
public:
    /// Replaces `texture` by one of `width` x `height` drawn from it, sampled with `mode`.
    static void scale(std::shared_ptr<Engine::Texture>& texture, int width, int height, Engine::TextureFilter mode);
    /// A straight-alpha picture resized with trilinear filtering; on the CPU when no graphics device is open.
    static Engine::Image Scaled(const Engine::Image& picture, int width, int height);
};

}  // namespace KidsAppPlugin::Modules::Misc
