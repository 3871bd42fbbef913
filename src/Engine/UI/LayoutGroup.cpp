/*
 * Supplies what the layout groups share: collecting the children that take part, turning an offset
 * from the top-left into anchored values, and reading the alignment.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Scene/Object.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

const std::vector<RectTransform*>& LayoutGroup::Children(const RectTransform& self) const {
    children_.clear();
    for (auto& child : self.object().children())
        if (auto* rt = child->GetComponent<RectTransform>(); rt && LayoutElement::Takes(*rt)) children_.push_back(rt);
    return children_;
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 offset, glm::vec2 size, glm::bvec2 control) const {
    // Read before the anchors change, since the size depends on them.
    glm::vec2 now = child.rect().size;
    for (int axis = 0; axis < 2; ++axis)
        if (!control[axis]) size[axis] = now[axis];
    child.anchorMin = child.anchorMax = glm::vec2(0, 1);
    for (int axis = 0; axis < 2; ++axis)
        if (control[axis]) child.sizeDelta[axis] = size[axis];
    // Moves from the child's top-left corner to its pivot and flips y: padding 10 left and 5 top,
    // no offset, size (100, 40) and a centred pivot give (60, -25).
    child.anchoredPosition = {padding.left + offset.x + child.pivot.x * size.x,
                              -(padding.top + offset.y + (1 - child.pivot.y) * size.y)};
}

glm::vec2 LayoutGroup::AlignmentFraction() const {
    // Takes the value as three columns to a row: 5 is column 2, row 1, so (1, 0.5).
    int column = int(childAlignment) % 3, row = int(childAlignment) / 3;
    return {column * 0.5f, row * 0.5f};
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

}  // namespace Engine
