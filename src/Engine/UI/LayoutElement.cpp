/*
 * Answers what layout groups and ContentSizeFitter ask about a rectangle: its preferred size, its
 * share of spare room and whether it takes part. A group's preferred size can depend on its
 * children's, so measuring may recurse down the tree. A disabled LayoutElement counts as none.
 */
#include "Engine/UI/LayoutElement.h"

#include "Engine/Scene/Object.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Engine {

glm::vec2 LayoutElement::PreferredSize(RectTransform& rt) {
    glm::vec2 size = rt.rect().size;
    if (auto* group = rt.object().GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled())
        size = group->PreferredSize(rt);
    else if (auto* text = rt.object().GetComponent<Text>(); text && text->isActiveAndEnabled())
        size = text->preferredSize();
    if (auto* e = rt.object().GetComponent<LayoutElement>(); e && e->isActiveAndEnabled()) {
        // Each axis overrides on its own, and 0 is a real preference: a label of 80 by 20 with
        // `preferredWidth` 120 and `preferredHeight` -1 gives 120 by 20.
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    }
    return size;
}

glm::vec2 LayoutElement::Flexible(const RectTransform& rt) {
    auto* e = rt.object().GetComponent<LayoutElement>();
    if (!e || !e->isActiveAndEnabled()) return glm::vec2(0);
    // The default of -1 must become 0, or unset children would take away from the sum of weights
    // in LinearLayoutGroup.
    return glm::max(glm::vec2(e->flexibleWidth, e->flexibleHeight), glm::vec2(0));
}

bool LayoutElement::Takes(const RectTransform& rt) {
    if (!rt.object().activeSelf() || !rt.enabled()) return false;
    auto* e = rt.object().GetComponent<LayoutElement>();
    return !(e && e->isActiveAndEnabled() && e->ignoreLayout);
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

}  // namespace Engine
