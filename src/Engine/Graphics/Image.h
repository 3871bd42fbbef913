#pragma once

#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class PixelFormat { RGBA8, R8 };

/// Bytes per pixel of a format.
constexpr int BytesPerPixel(PixelFormat format) { return format == PixelFormat::R8 ? 1 : 4; }

/// Pixels on the CPU: row-major, the top row first, 8 bits a channel, rows packed without padding.
class Image {
public:
    Image() = default;
    /// A picture filled with zeros.
    Image(int width, int height, PixelFormat format = PixelFormat::RGBA8);

    /// A copy of rows `pitch` bytes apart.
    static Image Copy(int width, int height, const void* rows, int pitch, PixelFormat format = PixelFormat::RGBA8);
    /// Reads a PNG (or any picture SDL_image knows); throws GraphicsError naming the file.
    static Image Load(const std::string& path);
    /// `name` only labels errors.
    static Image LoadFromMemory(std::span<const std::byte> data, const std::string& name);

    /// Writes a PNG atomically (see Files::WriteFileAtomically): `path` holds the old picture or the new whatever
    /// happens. Throws GraphicsError.
    void Save(const std::string& path) const;
    /// The picture as the bytes of a PNG file; throws GraphicsError.
    std::string EncodePng() const;
    /// Divides colour by alpha in place (RGBA only): the inverse of Premultiply where alpha is not 0.
    void Unpremultiply();

    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    int stride() const { return width_ * BytesPerPixel(format_); }

    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    std::span<std::uint8_t> pixels() { return pixels_; }
    std::span<const std::uint8_t> pixels() const { return pixels_; }

    /// The channels of one pixel, 0 to 255; an R8 picture answers (r, r, r, 255).
    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 value);

    /// A copy of the rectangle whose top-left corner is (x, y); clamped to the picture.
    Image SubImage(int x, int y, int width, int height) const;
    /// A bilinear rescale to the given size.
    Image Resized(int width, int height) const;
    /// Multiplies colour by alpha in place (RGBA only).
    void Premultiply();
    /// Turns it upside down in place.
    void FlipRows();
    /// Gives up its pixels, rows as they lie, and is left empty.
    std::vector<std::uint8_t> Release();
    /// The same pixels in the other format: R8 takes the red channel; RGBA8 from R8 is (r, r, r, 255).
    Image Converted(PixelFormat format) const;

    bool operator==(const Image& other) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace Engine
