/*
 * Fans one change of colour, alpha, sorting or visibility out to a list of sprite renderers, and
 * answers reads from the front of that list alone. The list is a described field, which
 * PopulateSpriteRenderersWithChildren can also fill, from Awake when `populateOnStart` is set or
 * later on request. Writes and tweens go through Each, which skips empty handles, whereas reads go
 * through First, which does not look past an empty front handle.
 */
#include "VexoBase/GameUtils/Scripts/Basic/SpriteRendererGroup.h"

#include "Engine/Scene/Object.h"
#include "Engine/Tween/TransformTweens.h"
#include "Library/Extensions/Extensions.h"

namespace VexoBase::GameUtils::Scripts {

void SpriteRendererGroup::Awake() {
    _sortingGroup = object().GetComponent<Engine::SortingGroup>();
    _useSortingGroup = bool(_sortingGroup);
    if (populateOnStart) PopulateSpriteRenderersWithChildren();
}

// Null when the list is empty or its front handle is, even if later entries are alive. The group
// then reads as disabled, with alpha 0, a zero colour, order 0 and an empty layer name.
Engine::SpriteRenderer* SpriteRendererGroup::First() const {
    return spriteRenderers.empty() ? nullptr : spriteRenderers.front().get();
}

bool SpriteRendererGroup::Enabled() const {
    auto* r = First();
    return r && r->enabled();
}

void SpriteRendererGroup::SetRenderersEnabled(bool enabled) {
    Each([&](Engine::SpriteRenderer& r) { r.SetEnabled(enabled); });
}

float SpriteRendererGroup::Alpha() const {
    auto* r = First();
    return r ? r->color.a : 0;
}

void SpriteRendererGroup::SetAlpha(float alpha) {
    Each([&](Engine::SpriteRenderer& r) { r.color.a = alpha; });
}

glm::vec4 SpriteRendererGroup::Color() const {
    auto* r = First();
    return r ? r->color : glm::vec4(0);
}

void SpriteRendererGroup::SetColor(glm::vec4 color) {
    Each([&](Engine::SpriteRenderer& r) { r.color = color; });
}

std::string SpriteRendererGroup::SortingLayer() const {
    auto* r = First();
    return r ? r->sortingLayerName : std::string();
}

void SpriteRendererGroup::SetSortingLayer(std::string name) {
    Each([&](Engine::SpriteRenderer& r) { r.sortingLayerName = name; });
    // The handle is tested again here because the flag only records that a group was found in
    // Awake.
    if (_useSortingGroup && _sortingGroup) _sortingGroup->sortingLayerName = name;
}

int SpriteRendererGroup::SortingOrder() const {
    auto* r = First();
    return r ? r->sortingOrder : 0;
}

// Flattens the list to one number: renderers with orders 1, 2 and 3 all get 5 after a call with 5,
// so their order among themselves is lost.
void SpriteRendererGroup::SetSortingOrder(int order) {
    Each([&](Engine::SpriteRenderer& r) { r.sortingOrder = order; });
}

void SpriteRendererGroup::FadeTo(float alpha, float duration) {
    Each([&](Engine::SpriteRenderer& r) { Engine::Tweens::Fade(r, alpha, duration); });
}

void SpriteRendererGroup::FadeIn(float duration) { FadeTo(1, duration); }

void SpriteRendererGroup::FadeIn(float duration, float fromAlpha, float toAlpha) {
    // Sets the start value at once, so the fade begins there; the one-argument FadeIn starts from
    // the alpha each renderer has now.
    SetAlpha(fromAlpha);
    FadeTo(toAlpha, duration);
}

void SpriteRendererGroup::FadeOut(float duration) { FadeTo(0, duration); }

void SpriteRendererGroup::DoColor(glm::vec4 color, float duration) {
    Each([&](Engine::SpriteRenderer& r) { Engine::Tweens::Tint(r, color, duration); });
}

void SpriteRendererGroup::PopulateSpriteRenderersWithChildren() {
    std::vector<Engine::SpriteRenderer*> found;
    Library::Extensions::TransformExtension::GetAllComponentsInDeepChildren(object(), found, true);
    // Replaces the list instead of adding to it, so a repeated call makes no duplicates, but
    // entries from elsewhere are dropped.
    spriteRenderers.assign(found.begin(), found.end());
}

void SpriteRendererGroup::Describe(Engine::Type<SpriteRendererGroup>& type) {
    type.Field("spriteRenderers", &SpriteRendererGroup::spriteRenderers)
        .Field("populateOnStart", &SpriteRendererGroup::populateOnStart)
        .Operation("SetSortingLayer", &SpriteRendererGroup::SetSortingLayer)
        .Operation("SetSortingOrder", &SpriteRendererGroup::SetSortingOrder)
        .Operation("SetAlpha", &SpriteRendererGroup::SetAlpha)
        .Operation("SetColor", &SpriteRendererGroup::SetColor)
        .Operation("SetRenderersEnabled", &SpriteRendererGroup::SetRenderersEnabled)
        .Operation("FadeIn", static_cast<void (SpriteRendererGroup::*)(float)>(&SpriteRendererGroup::FadeIn))
        .Operation("FadeOut", &SpriteRendererGroup::FadeOut)
        .Operation("PopulateSpriteRenderersWithChildren", &SpriteRendererGroup::PopulateSpriteRenderersWithChildren);
}

}  // namespace VexoBase::GameUtils::Scripts
