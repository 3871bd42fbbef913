/*
 * Keeps pictures in memory and moves them between files, SDL surfaces and the two pixel formats.
 * Every loader ends in FromSurface(), which converts to RGBA and copies the rows into a tightly
 * packed buffer, so the other methods can compute offsets from width and format alone. Where SDL
 * does the work, as in encoding and resizing, a surface borrows that buffer instead of copying it.
 * Both of those paths need four bytes a pixel, so one-channel pictures are converted first.
 */
#include "Engine/Graphics/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "Engine/Graphics/GraphicsError.h"
#include "Engine/Platform/Files.h"

namespace Engine {
namespace {

constexpr std::uint8_t kOpaque = 255;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Takes ownership of `loaded`, also when it throws. Null means that SDL_image failed, and its
// error goes into the message.
Image FromSurface(SDL_Surface* loaded, const std::string& name) {
    if (!loaded) {
        throw GraphicsError(fmt::format("cannot read picture {}: {}", name, IMG_GetError()));
    }
    SurfacePtr source(loaded);
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        throw GraphicsError(fmt::format("cannot convert picture {}: {}", name, SDL_GetError()));
    }
    return Image::Copy(rgba->w, rgba->h, rgba->pixels, rgba->pitch);
}

// A surface that borrows the picture's pixels (RGBA) for SDL's own routines.
SurfacePtr BorrowSurface(const Image& image) {
    // SDL does not free pixels handed to it this way, so the picture must outlive the surface and
    // keep its buffer. The const_cast is there because SDL takes a plain pointer; Resized() writes
    // through it, but only into its own result.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.data()), image.width(),
                                                         image.height(), 32, image.stride(), SDL_PIXELFORMAT_RGBA32));
}

// SDL's writes appended to a string, for PNGs made in memory.
std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto* out = static_cast<std::string*>(stream->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}

Sint64 StringSize(SDL_RWops* stream) { return Sint64(static_cast<std::string*>(stream->hidden.unknown.data1)->size()); }

// The position asked for is ignored and the end is reported, since writes can only append.
Sint64 StringSeek(SDL_RWops* stream, Sint64, int) { return StringSize(stream); }

int CloseStringStream(SDL_RWops* stream) {
    // Frees the stream only; the string belongs to EncodePng().
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

// Negative sizes become 0, which makes an empty picture. The buffer's size is computed from the
// clamped members, which are declared, and so initialised, before it.
Image::Image(int width, int height, PixelFormat format)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      format_(format),
      pixels_(static_cast<std::size_t>(width_) * height_ * BytesPerPixel(format)) {}

Image Image::Copy(int width, int height, const void* rows, int pitch, PixelFormat format) {
    Image image(width, height, format);
    const auto* source = static_cast<const std::uint8_t*>(rows);
    for (int y = 0; y < image.height_; ++y) {
        // Steps through the source by `pitch` but copies only the pixels: a row of 3 RGBA pixels
        // with a pitch of 16 gives 12 bytes, and the 4 bytes of padding are left behind.
        std::memcpy(image.data() + y * image.stride(), source + static_cast<std::ptrdiff_t>(y) * pitch, image.stride());
    }
    return image;
}

Image Image::Load(const std::string& path) { return FromSurface(IMG_Load(path.c_str()), path); }

Image Image::LoadFromMemory(std::span<const std::byte> data, const std::string& name) {
    SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    // The 1 makes SDL_image close the stream. The bytes are read during this call, so they need
    // not live longer.
    return FromSurface(IMG_Load_RW(stream, 1), name);
}

void Image::Save(const std::string& path) const {
    if (empty()) {
        throw GraphicsError(fmt::format("cannot write picture {}: it is empty", path));
    }
    // Through a temporary file that is flushed and renamed into place: a crash leaves the old picture or the new.
    std::string error;
    if (!Files::WriteFileAtomically(path, EncodePng(), &error)) throw GraphicsError(error);
}

std::string Image::EncodePng() const {
    if (empty()) throw GraphicsError("cannot encode an empty picture");
    // Declared before the surface that borrows it, so it is destroyed after it. It stays empty
    // when this picture is RGBA already.
    const Image rgba = format_ == PixelFormat::RGBA8 ? Image() : Converted(PixelFormat::RGBA8);
    SurfacePtr surface = BorrowSurface(format_ == PixelFormat::RGBA8 ? *this : rgba);
    if (!surface) throw GraphicsError(fmt::format("cannot encode a picture: {}", SDL_GetError()));
    std::string out;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) throw GraphicsError(fmt::format("cannot encode a picture: {}", SDL_GetError()));
    stream->size = StringSize;
    stream->seek = StringSeek;
    stream->read = nullptr;
    stream->write = AppendToString;
    stream->close = CloseStringStream;
    stream->hidden.unknown.data1 = &out;
    // The 1 closes the stream on success and failure alike, which frees it through
    // CloseStringStream().
    if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0)
        throw GraphicsError(fmt::format("cannot encode a picture: {}", IMG_GetError()));
    return out;
}

void Image::Unpremultiply() {
    if (format_ != PixelFormat::RGBA8) return;
    for (std::size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        const unsigned a = pixels_[i + 3];
        // Alpha 0 leaves no colour to recover and would divide by zero; at full alpha the colour
        // is already right.
        if (a == 0 || a == kOpaque) continue;
        // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // The cap matters where a colour is above its alpha: 200 at alpha 100 would give 510.
        for (std::size_t k = 0; k < 3; ++k)
            pixels_[i + k] = std::uint8_t(std::min(255u, (pixels_[i + k] * 255u + a / 2) / a));
    }
}

// The position is not checked: x and y must lie inside the picture.
glm::u8vec4 Image::At(int x, int y) const {
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * BytesPerPixel(format_);
    if (format_ == PixelFormat::R8) {
        return {p[0], p[0], p[0], kOpaque};
    }
    return {p[0], p[1], p[2], p[3]};
}

// As with At(), the caller keeps the position inside. An R8 picture stores only the red value and
// drops the rest.
void Image::Set(int x, int y, glm::u8vec4 value) {
    std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * BytesPerPixel(format_);
    p[0] = value.r;
    if (format_ == PixelFormat::RGBA8) {
        p[1] = value.g;
        p[2] = value.b;
        p[3] = value.a;
    }
}

// Both corners are clamped, so a rectangle that sticks out shrinks: x = -2 with width 5 on a
// picture 10 wide gives columns 0 to 2. One wholly outside gives an empty picture.
Image Image::SubImage(int x, int y, int width, int height) const {
    const int left = std::clamp(x, 0, width_);
    const int top = std::clamp(y, 0, height_);
    const int right = std::clamp(x + width, left, width_);
    const int bottom = std::clamp(y + height, top, height_);
    Image result(right - left, bottom - top, format_);
    const int bpp = BytesPerPixel(format_);
    for (int row = 0; row < result.height_; ++row) {
        std::memcpy(result.data() + row * result.stride(), data() + (top + row) * stride() + left * bpp,
                    result.stride());
    }
    return result;
}

Image Image::Resized(int width, int height) const {
    if (format_ == PixelFormat::R8) {
        return Converted(PixelFormat::RGBA8).Resized(width, height).Converted(PixelFormat::R8);
    }
    Image result(width, height);
    // There is nothing to stretch from or to; a non-empty result stays filled with zeros.
    if (empty() || result.empty()) {
        return result;
    }
    SurfacePtr source = BorrowSurface(*this);
    SurfacePtr target = BorrowSurface(result);
    if (!source || !target || SDL_SoftStretchLinear(source.get(), nullptr, target.get(), nullptr) != 0) {
        throw GraphicsError(fmt::format("cannot resize a picture: {}", SDL_GetError()));
    }
    return result;
}

void Image::FlipRows() {
    std::vector<std::uint8_t> row(stride());
    // Swaps rows from the outside in. With an odd height the middle row stays: 3 rows need one
    // swap, 0 with 2.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* top = data() + std::size_t(y) * stride();
        std::uint8_t* bottom = data() + std::size_t(height_ - 1 - y) * stride();
        std::memcpy(row.data(), top, row.size());
        std::memcpy(top, bottom, row.size());
        std::memcpy(bottom, row.data(), row.size());
    }
}

std::vector<std::uint8_t> Image::Release() {
    // The size goes to 0 along with the pixels, so empty() tells the truth afterwards.
    width_ = height_ = 0;
    return std::exchange(pixels_, {});
}

void Image::Premultiply() {
    if (format_ != PixelFormat::RGBA8) {
        return;
    }
    constexpr int kMax = kOpaque;
    for (std::size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        const int alpha = pixels_[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // Adding 127 before dividing rounds to nearest: 200 at alpha 128 gives (25600 + 127) /
            // 255 = 100.
            pixels_[i + c] = static_cast<std::uint8_t>((pixels_[i + c] * alpha + kMax / 2) / kMax);
        }
    }
}

Image Image::Converted(PixelFormat format) const {
    if (format == format_) {
        return *this;
    }
    Image result(width_, height_, format);
    const std::size_t count = static_cast<std::size_t>(width_) * height_;
    for (std::size_t i = 0; i < count; ++i) {
        // Equal formats have returned above, so this picture is RGBA here and R8 in the other
        // branch.
        if (format == PixelFormat::R8) {
            result.pixels_[i] = pixels_[i * 4];
        } else {
            const std::uint8_t r = pixels_[i];
            result.pixels_[i * 4 + 0] = r;
            result.pixels_[i * 4 + 1] = r;
            result.pixels_[i * 4 + 2] = r;
            result.pixels_[i * 4 + 3] = kOpaque;
        }
    }
    return result;
}

}  // namespace Engine
