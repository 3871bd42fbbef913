#pragma once

#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Graphics/Image.h"

namespace Engine {

class Texture;

/// The texture of a sprite: given at once, or read from its page the first time it is asked for, so that a page
/// whose pictures are never shown (a panel that stays closed) is never decoded. Copies share the reading: the page
/// is read (or fails) once for all of them. Reads as set while it can still be read, including whether there is one.
class SpriteTexture {
public:
    using Reader = std::function<std::shared_ptr<Texture>()>;
    using Starter = std::function<void()>;

    SpriteTexture() = default;
    SpriteTexture(std::nullptr_t) {}
    SpriteTexture(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}
    /// Reads the texture through `reader` on first use; a reader that fails (returns null) is not asked again.
    /// `ahead`, when given, starts the slow part of the reading on a worker (see ReadAhead); `size`, when known
    /// beforehand, answers size() until then.
    static SpriteTexture Later(Reader reader, Starter ahead = {}, glm::ivec2 size = {0, 0});

    /// The texture, read now if it is still to come; null when there is none.
    const std::shared_ptr<Texture>& shared() const;
    Texture* get() const { return shared().get(); }
    Texture* operator->() const { return get(); }
    Texture& operator*() const { return *get(); }
    operator const std::shared_ptr<Texture>&() const { return shared(); }
    explicit operator bool() const { return bool(shared()); }
    /// The texture's size in pixels, without reading it when that is known beforehand; zero without a texture.
    glm::ivec2 size() const;
    /// Whether the texture has been read (or was given).
    bool ready() const { return !later_ || later_->read; }
    /// Starts decoding a texture still to come on a worker, so that its first use waits only for what is left.
    /// Does nothing for one already read.
    void ReadAhead() const;
    /// Lets go of a texture read from its page, to be read again on its next use (copies too). One given at once,
    /// or whose reading failed, stays as it is.
    void Forget() const;

private:
    struct Pending {
        std::shared_ptr<Texture> texture;
        Reader reader;
        Starter ahead;
        glm::ivec2 size{0};
        bool read = false;
    };
    std::shared_ptr<Texture> texture_;  // a texture given at once
    std::shared_ptr<Pending> later_;    // one read on first use
};

/// A picture on an atlas page: a rectangle of a texture with a pivot, at a number of pixels a unit.
class Sprite : public Asset {
public:
    SpriteTexture texture;
    glm::ivec4 rect{0};     // x, y, width, height in pixels of the page, top-left origin
    glm::vec2 pivot{0.5f};  // 0 to 1 of the size, from the bottom-left
    float pixelsPerUnit = 100;
    glm::vec4 border{0};  // left, bottom, right, top in pixels, for sliced drawing

    /// The size in units.
    glm::vec2 size() const { return glm::vec2(rect.z, rect.w) / pixelsPerUnit; }
    /// (u min, v min, u max, v max) with v from the bottom.
    glm::vec4 uvRect() const;
    /// Its rectangle of the page read back as stored (premultiplied), top row first; of a rectangle reaching
    /// past the page, the part on it. Empty without a texture.
    Image Read() const;
};

template <>
struct AssetTypeName<Sprite> {
    static constexpr const char* value = "Sprite";
};

/// A named group of sprites baked together.
class SpriteAtlas : public Asset {
public:
    std::vector<std::shared_ptr<Sprite>> sprites;
};

template <>
struct AssetTypeName<SpriteAtlas> {
    static constexpr const char* value = "SpriteAtlas";
};

class Object;
/// Starts decoding on workers the pages that the active renderers among `objects` will draw, all at once. A page
/// decoded ahead waits a frame for its first use: one that nothing draws by then is let go.
void ReadPagesAhead(const std::vector<Object*>& objects);

class Catalogue;
/// Teaches the catalogue to load sprites, atlases and fonts.
void RegisterGraphicsLoaders(Catalogue& catalogue);

}  // namespace Engine
