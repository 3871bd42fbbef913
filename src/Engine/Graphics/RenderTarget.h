#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Texture.h"

namespace Engine {

struct RenderTargetOptions {
    PixelFormat format = PixelFormat::RGBA8;
    bool stencil = false;  // 8 bits, for sprite masks drawn into the target
    TextureFilter filter = TextureFilter::Linear;
};

/// A framebuffer with a colour texture that can be drawn with afterwards. Bind() makes it the target of
/// drawing and sets the viewport to its size; Unbind() restores the framebuffer and viewport that were
/// current at Bind(). It must be released while the GraphicsDevice lives.
class RenderTarget {
public:
    RenderTarget(int width, int height, const RenderTargetOptions& options = {});
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    int width() const { return texture_->width(); }
    int height() const { return texture_->height(); }
    glm::ivec2 size() const { return texture_->size(); }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    bool hasStencil() const { return stencil_ != 0; }

    void Bind();
    void Unbind();
    /// Clears colour (premultiplied) and stencil of this target; binds it for the call only.
    void Clear(const glm::vec4& color = {0, 0, 0, 0});
    /// The colour as stored, top row first.
    Image ReadPixels();
    /// The colour of a rectangle as stored (its top-left corner given, top row first); throws when it does not fit.
    Image ReadPixels(const PixelRect& region);
    /// Copies the colour of a target of the same size and format, pixel for pixel, without drawing.
    void CopyFrom(const RenderTarget& source);
    /// Copies a rectangle of a texture of this target's format (top-left corner given, this target's size), as
    /// stored, pixel for pixel.
    void CopyFrom(const Texture& source, const PixelRect& region);
    /// Copies a rectangle of a texture of this target's format into this target with its top-left corner at `to`,
    /// as stored, pixel for pixel; throws when either does not hold it.
    void CopyFrom(const Texture& source, const PixelRect& region, glm::ivec2 to);
    /// The same from another target, read through its own framebuffer.
    void CopyFrom(const RenderTarget& source, const PixelRect& region, glm::ivec2 to);

private:
    /// Copies `size` pixels from the framebuffer `source` at (left, bottom) to (toLeft, toBottom), in GL's rows.
    void BlitFrom(unsigned int source, glm::ivec2 from, glm::ivec2 size, glm::ivec2 to);

    std::shared_ptr<Texture> texture_;
    unsigned int framebuffer_ = 0;
    unsigned int stencil_ = 0;
    std::uint64_t context_ = 0;  // the context in which the two names above are this target's
    int previousFramebuffer_ = 0;
    int previousViewport_[4] = {};
    bool bound_ = false;
};

}  // namespace Engine
