/*
 * Resizes a rectangle to the size LayoutElement measures for it, before the layout pass positions
 * it and arranges its children.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void ContentSizeFitter::Fit(RectTransform& self) {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    // Measured once, before either axis changes, so setting the width can't alter the height
    // applied below.
    glm::vec2 size = LayoutElement::PreferredSize(self);
    if (horizontalFit != FitMode::Unconstrained) self.SetSizeWithCurrentAnchors(0, size.x);
    if (verticalFit != FitMode::Unconstrained) self.SetSizeWithCurrentAnchors(1, size.y);
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace Engine
