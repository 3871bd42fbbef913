#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Text.h"

namespace Engine {

class RectTransform;

/// Space kept free inside a rectangle's edges, in its units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    static void Describe(Record<RectOffset>& r) {
        r.Field("left", &RectOffset::left)
            .Field("right", &RectOffset::right)
            .Field("top", &RectOffset::top)
            .Field("bottom", &RectOffset::bottom);
    }
};

/// Base of the layout groups: during the layout pass it sizes and places the child rectangles of its object (the
/// active ones that a LayoutElement does not leave out), which then anchor to the parent's top-left corner.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Places the children inside `self`, the rectangle on its object.
    virtual void Arrange(RectTransform& self) = 0;
    /// The size that holds all the children with padding and spacing.
    virtual glm::vec2 PreferredSize(RectTransform& self) = 0;

    static void Describe(Type<LayoutGroup>& type);

protected:
    /// The children that take part, in a buffer of the group's own that the next call refills (a layout runs
    /// every frame and should allocate nothing once warm).
    const std::vector<RectTransform*>& Children(const RectTransform& self) const;
    /// Puts `child` at `offset` from the top-left of the space inside the padding (y down). `size` applies on the
    /// axes that `control` says.
    void Place(RectTransform& child, glm::vec2 offset, glm::vec2 size, glm::bvec2 control) const;
    /// Where a block of `used` stands in `room`, as 0 to 1 on each axis (y from the top).
    glm::vec2 AlignmentFraction() const;

private:
    mutable std::vector<RectTransform*> children_;
};

}  // namespace Engine
