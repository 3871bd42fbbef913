#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Graphics/Image.h"

namespace Engine {

enum class TextureFilter {
    Trilinear,  // linear with mipmaps: sprites drawn at any scale
    Linear,
    Nearest,
};

enum class TextureWrap { Clamp, Repeat };

struct TextureOptions {
    TextureFilter filter = TextureFilter::Trilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    /// Baked pictures have straight alpha; the renderer blends premultiplied colour.
    bool premultiply = true;
};

/// A rectangle of pixels, (x, y) its top-left corner, the top row being row 0.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The smallest rectangle that holds both; an empty rectangle adds nothing.
PixelRect Union(const PixelRect& a, const PixelRect& b);

/// A picture made ready to upload, with no GL call: its rows bottom first, as GL takes them, and its mip chain when
/// it is to be sampled with mipmaps. A worker makes it, so that the main thread only hands the levels to GL.
class TextureLevels {
public:
    /// Takes the picture's pixels (pass it moved, when it is not kept, to spare a copy).
    TextureLevels(Image pixels, TextureFilter filter);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }

private:
    friend class Texture;
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8;
    std::vector<std::vector<std::uint8_t>> levels_;
};

/// A GL texture. Shared through std::shared_ptr; it must be released while the GraphicsDevice lives.
/// Texture coordinates have (0, 0) at the bottom-left of the picture; pixel rectangles and pictures
/// read back have their top row first.
class Texture {
public:
    static std::shared_ptr<Texture> Create(const Image& image, const TextureOptions& options = {});
    /// As above, using the picture's own pixels as it goes.
    static std::shared_ptr<Texture> Create(Image&& image, const TextureOptions& options = {});
    /// A texture of levels made for `options.filter`, stored as they are (premultiplied when the options ask it).
    static std::shared_ptr<Texture> Create(TextureLevels&& levels, const TextureOptions& options);
    /// An uninitialised texture (render targets draw into it).
    static std::shared_ptr<Texture> Create(int width, int height, PixelFormat format, const TextureOptions& options);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    glm::ivec2 size() const { return {width_, height_}; }
    PixelFormat format() const { return format_; }
    const TextureOptions& options() const { return options_; }
    /// The GL name, for the backend's own use.
    unsigned int id() const { return id_; }

    /// Replaces a rectangle with `pixels` (its size, the texture's format), stored as given: pass
    /// premultiplied colour. Mipmaps are rebuilt.
    void Update(const PixelRect& region, const Image& pixels);
    /// The whole texture as stored (premultiplied), read through a framebuffer.
    Image Read() const;
    /// A rectangle of it, top row first; throws GraphicsError when it does not lie inside.
    Image Read(const PixelRect& region) const;

    /// Rebuilds the mipmaps after drawing into the texture (no-op unless trilinear).
    void RefreshMipmaps();

    /// Changes with every change of the pixels or the sampling, and differs between textures: drawing
    /// compares it to tell whether a frame would look like the last. One count serves all revisions.
    std::uint64_t revision() const { return revision_; }
    /// Called by whatever draws into the texture.
    void MarkChanged();
    /// A new value of the count that all revisions share.
    static std::uint64_t NextRevision();

    /// When the renderer last took it to draw, in the runtime's unscaled seconds (set by the renderer, and by
    /// whoever makes it to be drawn).
    double lastShown() const { return lastShown_; }
    void MarkShown(double time) const { lastShown_ = time; }

private:
    Texture(int width, int height, PixelFormat format, const TextureOptions& options);
    void Upload(const PixelRect& region, const Image& pixels);
    /// Sends the mipmaps of the whole texture just uploaded, averaged on the CPU.
    void UploadMipChain();

    unsigned int id_ = 0;
    std::uint64_t context_ = 0;  // the context in which `id_` names this texture
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8;
    TextureOptions options_;
    std::uint64_t revision_ = NextRevision();
    std::vector<std::uint8_t> flipped_;  // reused for uploads: GL rows run bottom to top
    int wholeUploads_ = 0;
    mutable double lastShown_ = 0;
};

}  // namespace Engine
