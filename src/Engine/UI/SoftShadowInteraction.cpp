/*
 * Chooses a shadow's size and distance from the pointer and selection state. The pointer handlers
 * just set flags, and LateUpdate turns them into values every frame, so anything else written to
 * those two shadow fields is overwritten.
 */
#include "Engine/UI/SoftShadowInteraction.h"

#include "Engine/Scene/Object.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/SoftShadow.h"

namespace Engine {

// The resting values are read once here; later changes to the shadow do not alter them.
void SoftShadowInteraction::Awake() {
    shadow_ = object().GetComponent<SoftShadow>();
    if (shadow_) {
        normalSize_ = shadow_->size;
        normalDistance_ = shadow_->distance;
    }
}

void SoftShadowInteraction::LateUpdate() {
    if (!shadow_) return;
    // Pressed wins over hovered, which wins over selected.
    if (pressed_) {
        shadow_->size = clickedSize;
        shadow_->distance = clickedDistance;
    } else if (hovered_) {
        shadow_->size = hoverSize;
        shadow_->distance = hoverDistance;
    } else if (EventSystem::Selected() == &object()) {
        shadow_->size = selectedSize;
        shadow_->distance = selectedDistance;
    } else {
        shadow_->size = normalSize_;
        shadow_->distance = normalDistance_;
    }
}

void SoftShadowInteraction::Describe(Type<SoftShadowInteraction>& type) {
    type.Field("hoverSize", &SoftShadowInteraction::hoverSize)
        .Field("clickedSize", &SoftShadowInteraction::clickedSize)
        .Field("selectedSize", &SoftShadowInteraction::selectedSize)
        .Field("hoverDistance", &SoftShadowInteraction::hoverDistance)
        .Field("clickedDistance", &SoftShadowInteraction::clickedDistance)
        .Field("selectedDistance", &SoftShadowInteraction::selectedDistance);
}

}  // namespace Engine
