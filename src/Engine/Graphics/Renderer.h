#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

class Renderer2D;

/// The sorting layers, back to front.
inline constexpr std::array<const char*, 8> kSortingLayers = {"Background", "Default",   "Midground", "Foreground",
                                                              "Cart",       "Selection", "UI",        "Overlay"};
int SortingLayerIndex(const std::string& name);

/// Where a renderer stands in the one order that drawing and picking share: sorting layer, then order (a sorting
/// group counts as one), then the smaller z in front.
struct SortKey {
    int layer = 1;
    int order = 0;
    float depth = 0;  // world z: larger is further back
    int innerLayer = 0, innerOrder = 0;
    float innerDepth = 0;
    uint64_t sequence = 0;  // registration, for a stable order among equals
    /// Whether `a` is drawn before (behind) `b`.
    friend bool operator<(const SortKey& a, const SortKey& b);
};

/// Groups a subtree's renderers so that they sort together as one.
class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    static void Describe(Type<SortingGroup>& type);
};

/// Base of everything drawn: sprites, text, lines, particles, UI graphics.
class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    /// Its place in the shared order; UI graphics take theirs from their canvas.
    virtual SortKey sortKey() const;
    /// World-space bounds on x and y: min and max corners. Empty (min > max) when nothing is drawn.
    virtual std::pair<glm::vec2, glm::vec2> bounds() const = 0;
    virtual void Draw(Renderer2D& out) = 0;
    /// The colour that animations tint, or null for a renderer without one.
    virtual Color* tint() { return nullptr; }
    /// Starts decoding on a worker the page it will draw, when that is still to come (see SpriteTexture).
    virtual void ReadAhead() const {}

    void OnEnable() override;
    void OnDisable() override;

    /// Every enabled renderer on an active object.
    static const std::vector<Renderer*>& All();
    static void Describe(Type<Renderer>& type);

private:
    uint64_t sequence_ = 0;
};

}  // namespace Engine
