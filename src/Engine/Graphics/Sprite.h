#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"

namespace Engine {

class Texture;

/// A picture on an atlas page: a rectangle of a texture with a pivot, at a number of pixels a unit.
class Sprite : public Asset {
public:
    std::shared_ptr<Texture> texture;
    glm::ivec4 rect{0};     // x, y, width, height in pixels of the page, top-left origin
    glm::vec2 pivot{0.5f};  // 0 to 1 of the size, from the bottom-left
    float pixelsPerUnit = 100;
    glm::vec4 border{0};  // left, bottom, right, top in pixels, for sliced drawing

    /// The size in units.
    glm::vec2 size() const { return glm::vec2(rect.z, rect.w) / pixelsPerUnit; }
    /// (u min, v min, u max, v max) with v from the bottom.
    glm::vec4 uvRect() const;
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

class Catalogue;
/// Teaches the catalogue to load sprites, atlases and fonts.
void RegisterGraphicsLoaders(Catalogue& catalogue);

}  // namespace Engine
