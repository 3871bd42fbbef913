/*
 * Makes sure the object has a soft shadow and its interaction states, adding whichever component
 * is missing, and overwrites their values. Normal, hover and selected share one size and distance,
 * so the shadow changes on a click alone, when both drop to 0.
 */
#include "KidsAppPlugin/Modules/Behaviours/UISoftShadowEffect.h"

#include "Engine/Scene/Object.h"
#include "Engine/UI/SoftShadow.h"
#include "Engine/UI/SoftShadowInteraction.h"

void UISoftShadowEffect::Awake() {
    auto* shadow = object().GetComponent<Engine::SoftShadow>();
    if (!shadow) shadow = object().AddComponent<Engine::SoftShadow>();
    if (!shadow) return;
    shadow->size = SHADOW_SIZE;
    shadow->distance = SHADOW_DISTANCE;
    auto* states = object().GetComponent<Engine::SoftShadowInteraction>();
    if (!states) states = object().AddComponent<Engine::SoftShadowInteraction>();
    states->selectedSize = SHADOW_SIZE;
    states->hoverSize = SHADOW_SIZE;
    states->clickedSize = 0;
    states->hoverDistance = SHADOW_DISTANCE;
    states->clickedDistance = 0;
    states->selectedDistance = SHADOW_DISTANCE;
}
