/*
 * Shrinks the button while it is held and raises the click event. Release and disabling both
 * restore the scale saved at the press.
 */
#include "Engine/UI/Button.h"

#include "Engine/Scene/Object.h"

namespace Engine {

void Button::Awake() { restingScale_ = transform().localScale(); }

void Button::OnDisable() {
    if (held_) transform().SetLocalScale(restingScale_);
    held_ = false;
}

void Button::OnPointerDown(PointerEventData& e) {
    if (!interactable) return;
    Selectable::OnPointerDown(e);
    held_ = true;
    // Read afresh at each press, before shrinking, so a scale set since Awake is what the release
    // restores.
    restingScale_ = transform().localScale();
    transform().SetLocalScale(restingScale_ * pressedScale);
}

void Button::OnPointerUp(PointerEventData&) {
    if (!held_) return;
    held_ = false;
    transform().SetLocalScale(restingScale_);
}

void Button::OnPointerClick(PointerEventData&) {
    if (interactable) onClick();
}

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>().Field("pressedScale", &Button::pressedScale).Event("onClick", &Button::onClick);
}

}  // namespace Engine
