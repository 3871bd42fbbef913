#include "Engine/Graphics/Texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "Engine/Graphics/GLInternal.h"
#include "Engine/Graphics/GraphicsDevice.h"
#include "Engine/Graphics/GraphicsError.h"

namespace Engine {
namespace {

GLint MinFilter(TextureFilter filter) {
    switch (filter) {
        case TextureFilter::Trilinear: return GL_LINEAR_MIPMAP_LINEAR;
        case TextureFilter::Linear: return GL_LINEAR;
        case TextureFilter::Nearest: return GL_NEAREST;
    }
    return GL_LINEAR;
}

// The levels of a texture: its full mip chain when it is sampled with mipmaps, else the picture alone.
int LevelCount(int width, int height, TextureFilter filter) {
    if (filter != TextureFilter::Trilinear) return 1;
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side /= 2) ++levels;
    return levels;
}

// Halves a level of `w` x `h` pixels into `out`, averaging each 2 x 2 block; an odd last row or column
// repeats its edge.
template <int Channels>
void HalveLevel(const std::uint8_t* level, int w, int h, std::uint8_t* out) {
    const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
    const std::size_t stride = std::size_t(w) * Channels;
    // The columns whose two sources both lie inside the row; at most one more, at the edge, repeats it.
    const int inside = w / 2;
    for (int y = 0; y < nh; ++y) {
        const std::uint8_t* top = level + std::size_t(std::min(2 * y, h - 1)) * stride;
        const std::uint8_t* bottom = level + std::size_t(std::min(2 * y + 1, h - 1)) * stride;
        std::uint8_t* row = out + std::size_t(y) * nw * Channels;
        for (int x = 0; x < inside; ++x) {
            const std::uint8_t* a = top + 2 * x * Channels;
            const std::uint8_t* c = bottom + 2 * x * Channels;
            for (int k = 0; k < Channels; ++k)
                row[x * Channels + k] = std::uint8_t((a[k] + a[k + Channels] + c[k] + c[k + Channels] + 2) / 4);
        }
        for (int x = inside; x < nw; ++x) {
            const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
            for (int k = 0; k < Channels; ++k)
                row[x * Channels + k] = std::uint8_t((top[x0 * Channels + k] + top[x1 * Channels + k] +
                                                      bottom[x0 * Channels + k] + bottom[x1 * Channels + k] + 2) /
                                                     4);
        }
    }
}

// Calls `level(index, width, height, pixels)` for each level below the first of `pixels` (w x h, `channels` bytes a
// pixel), each halved from the one before, down to 1 x 1. `level` may move the pixels out and keep them: the next
// level is halved from them where they went.
template <typename Level>
void ForEachMipLevel(const std::uint8_t* pixels, int w, int h, int channels, Level&& level) {
    std::vector<std::uint8_t> previous, next;
    for (int index = 1; w > 1 || h > 1; ++index) {
        const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        next.resize(std::size_t(nw) * nh * channels);
        if (channels == 4)
            HalveLevel<4>(pixels, w, h, next.data());
        else
            HalveLevel<1>(pixels, w, h, next.data());
        pixels = next.data();  // a moved vector keeps its buffer
        level(index, nw, nh, next);
        previous.swap(next);  // what `level` left stays alive for the next halving
        w = nw;
        h = nh;
    }
}

// `pixels`' rows copied into `out` bottom first.
void CopyFlipped(const Image& pixels, std::vector<std::uint8_t>& out) {
    const std::size_t stride = pixels.stride();
    out.resize(stride * pixels.height());
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(out.data() + (pixels.height() - 1 - y) * stride, pixels.data() + y * stride, stride);
}

GLint WrapMode(TextureWrap wrap) { return wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE; }

}  // namespace

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

namespace GL {

Image ReadFramebuffer(int width, int height, PixelFormat format) {
    return ReadFramebuffer(0, 0, width, height, format);
}

Image ReadFramebuffer(int left, int firstRow, int width, int height, PixelFormat format) {
    Image rgba(width, height);
    if (rgba.empty()) return rgba;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(left, firstRow, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's first row is the bottom one.
    rgba.FlipRows();
    // Returned by name, so that the picture is moved out rather than copied.
    if (format != PixelFormat::RGBA8) return rgba.Converted(format);
    return rgba;
}

void Clear(const glm::vec4& color, bool stencil) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(kAllStencilBits);
    glClearColor(color.r, color.g, color.b, color.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | (stencil ? GL_STENCIL_BUFFER_BIT : 0));
}

}  // namespace GL

Texture::Texture(int width, int height, PixelFormat format, const TextureOptions& options)
    : width_(width), height_(height), format_(format), options_(options) {
    if (width <= 0 || height <= 0) {
        throw GraphicsError(fmt::format("cannot make a texture of {} x {} pixels", width, height));
    }
    context_ = GraphicsDevice::ContextNumber();
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Storage for every level at once: the driver allocates the whole chain one time, rather than each level and
    // then a complete copy of them all when the texture is first drawn.
    glTexStorage2D(GL_TEXTURE_2D, LevelCount(width, height, options.filter), GL::InternalFormat(format), width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(options.filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    options.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(options.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(options.wrap));
}

Texture::~Texture() {
    if (context_ == GraphicsDevice::ContextNumber()) glDeleteTextures(1, &id_);
}

std::shared_ptr<Texture> Texture::Create(const Image& image, const TextureOptions& options) {
    return Create(Image(image), options);
}

std::shared_ptr<Texture> Texture::Create(Image&& image, const TextureOptions& options) {
    // A picture that is not kept afterwards is premultiplied and turned over where it lies, with no copy.
    if (options.premultiply) image.Premultiply();
    return Create(TextureLevels(std::move(image), options.filter), options);
}

TextureLevels::TextureLevels(Image pixels, TextureFilter filter)
    : width_(pixels.width()), height_(pixels.height()), format_(pixels.format()) {
    // The picture's own rows become the first level, turned over where they lie.
    pixels.FlipRows();
    levels_.push_back(pixels.Release());
    if (filter != TextureFilter::Trilinear || width_ == 0 || height_ == 0) return;
    ForEachMipLevel(levels_.front().data(), width_, height_, BytesPerPixel(format_),
                    [this](int, int, int, std::vector<std::uint8_t>& level) { levels_.push_back(std::move(level)); });
}

std::shared_ptr<Texture> Texture::Create(TextureLevels&& levels, const TextureOptions& options) {
    if (int(levels.levels_.size()) != LevelCount(levels.width_, levels.height_, options.filter)) {
        throw GraphicsError(fmt::format("a texture of {} x {} sampled so needs {} levels, not {}", levels.width_,
                                        levels.height_, LevelCount(levels.width_, levels.height_, options.filter),
                                        levels.levels_.size()));
    }
    std::shared_ptr<Texture> texture(new Texture(levels.width_, levels.height_, levels.format_, options));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int w = levels.width_, h = levels.height_;
    for (std::size_t index = 0; index < levels.levels_.size(); ++index) {
        glTexSubImage2D(GL_TEXTURE_2D, GLint(index), 0, 0, w, h, GL::DataFormat(levels.format_), GL_UNSIGNED_BYTE,
                        levels.levels_[index].data());
        // Each level goes as soon as GL has its copy.
        std::vector<std::uint8_t>().swap(levels.levels_[index]);
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    texture->MarkChanged();
    texture->wholeUploads_ = 1;  // its first whole upload (see Update)
    return texture;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, PixelFormat format, const TextureOptions& options) {
    std::shared_ptr<Texture> texture(new Texture(width, height, format, options));
    texture->RefreshMipmaps();
    return texture;
}

std::uint64_t Texture::NextRevision() {
    static std::uint64_t count = 0;
    return ++count;
}

void Texture::MarkChanged() { revision_ = NextRevision(); }

void Texture::Update(const PixelRect& region, const Image& pixels) {
    if (pixels.format() != format_ || pixels.width() != region.width || pixels.height() != region.height ||
        region.x < 0 || region.y < 0 || region.x + region.width > width_ || region.y + region.height > height_) {
        throw GraphicsError(fmt::format("texture update of {} x {} at ({}, {}) does not fit a {} x {} texture",
                                        region.width, region.height, region.x, region.y, width_, height_));
    }
    Upload(region, pixels);
    const bool whole = region.x == 0 && region.y == 0 && region.width == width_ && region.height == height_;
    if (whole && options_.filter == TextureFilter::Trilinear) {
        // Building the chain here is many times faster than asking a software GL to do it.
        UploadMipChain();
        MarkChanged();
    } else {
        RefreshMipmaps();
    }
    // Most pictures are uploaded whole once (pages, backdrops, masks): the copy of their rows would only double
    // what they cost in memory. One uploaded whole again (a video, a picture being painted) keeps it from then on.
    if (whole && ++wholeUploads_ == 1) std::vector<std::uint8_t>().swap(flipped_);
}

void Texture::UploadMipChain() {
    // Level 0 as uploaded, bottom row first.
    ForEachMipLevel(flipped_.data(), width_, height_, BytesPerPixel(format_),
                    [this](int index, int w, int h, std::vector<std::uint8_t>& pixels) {
                        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, w, h, GL::DataFormat(format_), GL_UNSIGNED_BYTE,
                                        pixels.data());
                    });
}

void Texture::Upload(const PixelRect& region, const Image& pixels) {
    if (region.width == 0 || region.height == 0) {
        return;
    }
    CopyFlipped(pixels, flipped_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, height_ - region.y - region.height, region.width, region.height,
                    GL::DataFormat(format_), GL_UNSIGNED_BYTE, flipped_.data());
}

void Texture::RefreshMipmaps() {
    MarkChanged();
    if (options_.filter != TextureFilter::Trilinear) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    glGenerateMipmap(GL_TEXTURE_2D);
}

Image Texture::Read() const { return Read({0, 0, width_, height_}); }

Image Texture::Read(const PixelRect& region) const {
    if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 || region.x + region.width > width_ ||
        region.y + region.height > height_) {
        throw GraphicsError(fmt::format("cannot read {} x {} at ({}, {}) of a {} x {} texture", region.width,
                                        region.height, region.x, region.y, width_, height_));
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // GL counts rows from the bottom.
    Image image = complete ? GL::ReadFramebuffer(region.x, height_ - region.y - region.height, region.width,
                                                 region.height, format_)
                           : Image();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    if (!complete) {
        throw GraphicsError("cannot read a texture back: its framebuffer is incomplete");
    }
    return image;
}

}  // namespace Engine
