/*
 * Lays children out one after another along a main axis, with the other axis as the cross.
 * `Children` picks them and `Sizes` measures them, for `PreferredSize` to add up and for `Arrange`
 * to place with any spare room shared out. The lists are buffers of the group's own, so a
 * reference to one holds only until it is next filled; nested groups fill their own.
 */
#include "Engine/UI/LinearLayoutGroup.h"

#include <algorithm>

#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

const std::vector<glm::vec2>& LinearLayoutGroup::Sizes(const std::vector<RectTransform*>& children) const {
    glm::bvec2 control(childControlWidth, childControlHeight);
    sizes_.clear();
    for (RectTransform* c : children) {
        glm::vec2 preferred = LayoutElement::PreferredSize(*c), now = c->rect().size;
        sizes_.emplace_back(control.x ? preferred.x : now.x, control.y ? preferred.y : now.y);
    }
    return sizes_;
}

glm::vec2 LinearLayoutGroup::PreferredSize(RectTransform& self) {
    const auto& sizes = Sizes(Children(self));
    int main = axis_, cross = 1 - axis_;
    glm::vec2 total(0);
    for (auto& s : sizes) {
        total[main] += s[main];
        total[cross] = std::max(total[cross], s[cross]);
    }
    // The check matters because `size() - 1` is unsigned and would wrap round on an empty list.
    if (!sizes.empty()) total[main] += spacing * float(sizes.size() - 1);
    return total + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LinearLayoutGroup::Arrange(RectTransform& self) {
    const auto& children = Children(self);
    if (children.empty()) return;
    const auto& sizes = Sizes(children);
    int main = axis_, cross = 1 - axis_;
    glm::bvec2 control(childControlWidth, childControlHeight);
    glm::bvec2 expand(childForceExpandWidth, childForceExpandHeight);
    glm::vec2 room = self.rect().size - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    float used = spacing * float(children.size() - 1);
    for (auto& s : sizes) used += s[main];
    // Never negative: children that need more than the room keep their sizes and run past the end.
    float spare = std::max(0.0f, room[main] - used);

    // Spare room goes by flexible weights, else equally when forced to expand.
    std::vector<float>& weights = weights_;
    weights.clear();
    float weightSum = 0;
    for (RectTransform* c : children) weightSum += LayoutElement::Flexible(*c)[main];
    for (RectTransform* c : children) {
        // One positive flexible weight turns equal sharing off, so children without a weight then
        // get nothing extra.
        float w = weightSum > 0 ? LayoutElement::Flexible(*c)[main] : (expand[main] ? 1.0f : 0.0f);
        weights.push_back(w);
    }
    float totalWeight = 0;
    for (float w : weights) totalWeight += w;
    glm::vec2 align = AlignmentFraction();
    // Weights use up the spare room, so the row starts at 0; without them the whole row is aligned
    // in it.
    float position = totalWeight > 0 ? 0 : spare * align[main];

    for (size_t i = 0; i < children.size(); ++i) {
        // Room 300, two children of 50, spacing 20 and weights 1 and 2: spare is 180, the extras
        // are 60 and 120, the slots 110 and 170, and the second starts at 130.
        float extra = totalWeight > 0 ? spare * weights[i] / totalWeight : 0;
        glm::vec2 size = sizes[i];
        float slot = size[main] + extra;
        // A controlled child fills its slot; otherwise it keeps its size and is aligned inside the
        // slot below.
        if (control[main]) size[main] = slot;
        if (control[cross] && expand[cross]) size[cross] = room[cross];
        glm::vec2 offset(0);
        offset[main] = position + (slot - size[main]) * align[main];
        offset[cross] = (room[cross] - size[cross]) * align[cross];
        Place(*children[i], offset, size, control);
        // Advances by the slot, not the child's size, so a child smaller than its slot doesn't
        // pull the next one back.
        position += slot + spacing;
    }
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::spacing)
        .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
        .Field("childControlHeight", &LinearLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

}  // namespace Engine
