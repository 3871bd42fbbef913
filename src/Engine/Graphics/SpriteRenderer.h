#pragma once

#include <memory>

#include "Engine/Graphics/Renderer.h"

namespace Engine {

class Sprite;
class Material;

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

/// Draws a sprite at its object's pose, tinted by `color`.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color{1};
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    glm::vec2 size{1};  // in units, for sliced drawing
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    std::shared_ptr<Material> material;  // the default sprite material when empty

    std::pair<glm::vec2, glm::vec2> bounds() const override;
    void Draw(Renderer2D& out) override;
    void ReadAhead() const override;
    Color* tint() override { return &color; }

    static void Describe(Type<SpriteRenderer>& type);
};

/// Writes a sprite's shape into the stencil; sprites that ask for it draw only inside (or outside) of it.
class SpriteMask : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    float alphaCutoff = 0.2f;
    /// With a custom range the mask acts on the renderers above its back slot up to its front slot: it is drawn in
    /// front of everything at the back slot, so the sprites of the next slots find it.
    bool isCustomRangeActive = false;
    std::string frontSortingLayerName = "Default";
    int frontSortingOrder = 0;
    std::string backSortingLayerName = "Default";
    int backSortingOrder = 0;

    SortKey sortKey() const override;

    std::pair<glm::vec2, glm::vec2> bounds() const override;
    void Draw(Renderer2D& out) override;
    void ReadAhead() const override;

    static void Describe(Type<SpriteMask>& type);
};

/// World-space bounds of a rectangle of `size` with `pivot` under `m`.
std::pair<glm::vec2, glm::vec2> QuadBounds(const glm::mat4& m, glm::vec2 size, glm::vec2 pivot);

}  // namespace Engine
