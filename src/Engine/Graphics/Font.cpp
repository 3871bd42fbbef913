/*
 * Turns UTF-8 text into textures through SDL_ttf and keeps the latest results. A request is looked
 * up in `index_`; a hit moves its entry to the front of `entries_`, and a miss draws the text and
 * may push out the entry at the back. The list and the map must change together, since the map
 * holds iterators into the list. Open fonts are kept by pixel size until the destructor.
 */
#include "Engine/Graphics/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>

#include "Engine/Graphics/GraphicsError.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Texture.h"

namespace Engine {
namespace {

constexpr SDL_Color kWhite = {255, 255, 255, 255};

int WrapAlign(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlignment::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

// The capacity is at least 1, so a full cache always has a last entry to evict.
Font::Font(std::string path, std::size_t cacheEntries)
    : path_(std::move(path)), capacity_(std::max<std::size_t>(cacheEntries, 1)) {
    if (TTF_Init() != 0) {
        throw GraphicsError(fmt::format("cannot start the text library: {}", TTF_GetError()));
    }
    // Opening one size up front reports a missing or broken file at once.
    try {
        constexpr int kProbeSize = 16;
        Open(kProbeSize);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the library start is undone
        // here.
        TTF_Quit();
        throw;
    }
}

Font::~Font() {
    entries_.clear();
    index_.clear();
    // Fonts must be closed before TTF_Quit() shuts the library down.
    for (auto& [size, font] : sizes_) {
        TTF_CloseFont(static_cast<TTF_Font*>(font));
    }
    TTF_Quit();
}

void* Font::Open(int pixelSize) {
    auto found = sizes_.find(pixelSize);
    if (found != sizes_.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!font) {
        throw GraphicsError(fmt::format("cannot read font {}: {}", path_, TTF_GetError()));
    }
    sizes_.emplace(pixelSize, font);
    return font;
}

glm::ivec2 Font::Measure(std::string_view text, int pixelSize) {
    glm::ivec2 size{0};
    // SDL_ttf wants a terminated string, which a string_view does not promise.
    const std::string line(text);
    TTF_SizeUTF8(static_cast<TTF_Font*>(Open(pixelSize)), line.c_str(), &size.x, &size.y);
    return size;
}

TextImage Font::Render(std::string_view text, int pixelSize, int wrapWidth, TextAlignment alignment) {
    const KeyView key{text, pixelSize, wrapWidth, alignment};
    auto found = index_.find(key);
    if (found != index_.end()) {
        // Splicing relinks the node without moving it, so the iterators in `index_` stay valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->image;
    }
    // Drawing comes before eviction, so a failed draw throws with the cached entries untouched.
    TextImage image = Draw(key);
    if (entries_.size() >= capacity_) {
        // The index goes first, because the key it is looked up by lives in the entry that is
        // popped next.
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    Key stored{std::string(text), pixelSize, wrapWidth, alignment};
    entries_.push_front({stored, image});
    index_.emplace(std::move(stored), entries_.begin());
    return image;
}

TextImage Font::Draw(const KeyView& key) {
    if (key.text.empty()) {
        return {};
    }
    auto* font = static_cast<TTF_Font*>(Open(key.pixelSize));
    // The alignment is a setting of the open font, which all texts of that size share, so it is
    // set before each drawing.
    TTF_SetFontWrappedAlign(font, WrapAlign(key.alignment));
    const std::string text(key.text);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kWhite, static_cast<Uint32>(key.wrapWidth));
    if (!drawn) {
        throw GraphicsError(fmt::format("cannot draw text with {}: {}", path_, TTF_GetError()));
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) {
        throw GraphicsError(fmt::format("cannot convert text: {}", SDL_GetError()));
    }
    const Image pixels = Image::Copy(rgba->w, rgba->h, rgba->pixels, rgba->pitch);
    SDL_FreeSurface(rgba);
    return {Texture::Create(pixels), {pixels.width(), pixels.height()}};
}

}  // namespace Engine
