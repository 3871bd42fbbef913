#pragma once

#include <array>
#include <glm/glm.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

/// An axis-aligned rectangle in an object's local units.
struct Rect {
    glm::vec2 min{0};
    glm::vec2 size{0};
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max().x && p.y <= max().y; }
};

/// A UI rectangle. Its anchors are fractions of the parent's rectangle (min and max corners); `sizeDelta` is what the
/// size adds to the span between the anchors and `anchoredPosition` puts its pivot away from the anchors' point, in
/// the parent's units. The layout pass places the object's local x and y from these once a frame, before drawing;
/// a local position moved by other code since the last pass is taken into `anchoredPosition`.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{1};

    /// Its rectangle in its own local units, the pivot at the origin, from its anchors and its parent's rectangle now.
    Rect rect() const;
    glm::vec2 size() const;
    /// The four corners in world units: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    /// Sets the size along one axis (0: x, 1: y) by changing `sizeDelta`.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// Places this rectangle from its parent's now, and its children beneath it.
    void ForceUpdate();
    /// The layout pass: every rectangle tree from its top, then the canvases' drawing order. The UI's draw hook.
    static void LayoutAll();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Type<RectTransform>& type);

private:
    friend class LayoutPass;
    glm::vec2 placed_{0};  // the local x and y that the last pass set
    bool placedOnce_ = false;
};

/// The size of the parent's rectangle, or null when the parent has none.
RectTransform* ParentRect(const Component& c);

}  // namespace Engine
