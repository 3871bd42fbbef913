/*
 * Fades the sprites of the container under a dragged tool and reports it as erased when its alpha
 * runs out. A drag step over a container makes it the target and caches its collider and sprite
 * group; the fading is then done in that step or, in hold mode, by the physics step. Both ways end
 * in Erase, which keeps the progress in the group's alpha and counts finished items for the check
 * made after release.
 */
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/EraserHoverAction.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Loader.h"
#include "Library/Extensions/Extensions.h"
#include "QRV/GameUtils/GameUtils.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "VexoBase/GameUtils/Scripts/Basic/SpriteRendererGroup.h"

namespace VexoBase::GameUtils::Scripts::Basic::HoverAction {
namespace {
constexpr float kToolResetDuration = 0.5f;
constexpr float kAllErasedDelay = 0.5f;
}  // namespace

void EraserHoverAction::Start() {
    if (auto* draggable = object().GetComponent<Draggable>()) {
        _draggableInteractionCollider = draggable->interactionCollider();
        _containerInteractionCollider = _draggableInteractionCollider;
    }
}

void EraserHoverAction::OnDrag(Draggable&, Container& container) {
    // In rub mode this return also blocks a change of target: while `_erase` is false another
    // container is not taken up.
    if (!HoldToErase && !_erase) return;
    if (_container.get() != &container) {
        _container = &container;
        _containerInteractionCollider = container.interactionCollider();
        auto* group = container.object().GetComponent<SpriteRendererGroup>();
        if (!group) {
            group = container.object().AddComponent<SpriteRendererGroup>();
            group->PopulateSpriteRenderersWithChildren();
        }
        _spriteRendererGroup = group;
    }
    if (!HoldToErase && _erase) Erase(AlphaChangePerSecond);
}

void EraserHoverAction::OnDrag(Engine::PointerEventData&) {
    if (!_container || !_containerInteractionCollider || !_draggableInteractionCollider) return;
    // Being apart arms the next rub and overlapping disarms it, so staying on an item does not
    // keep fading it.
    _erase = !QRV::GameUtils::Collider2DExtension::IsOverlapping(*_draggableInteractionCollider,
                                                                 *_containerInteractionCollider);
}

void EraserHoverAction::FixedUpdate() {
    if (!HoldToErase || !_container) return;
    Engine::Collider2D* target = _containerInteractionCollider.get();
    Engine::Collider2D* tool = _draggableInteractionCollider.get();
    // Erase disables the target's collider when an item is finished, so this check ends the fading
    // in hold mode.
    if (!target || !tool || !target->enabled()) return;
    // With a rate of 0.2 and a physics step of 0.02 s, 0.004 goes each step, about 5 seconds from
    // full alpha.
    if (QRV::GameUtils::Collider2DExtension::IsOverlapping(*tool, *target))
        Erase(AlphaChangePerSecond * Engine::Runtime::fixedDeltaTime);
}

void EraserHoverAction::Erase(float amount) {
    SpriteRendererGroup* group = _spriteRendererGroup.get();
    if (!group || !_container) return;
    float alpha = group->Alpha() - amount;
    glm::vec4 color = group->Color();
    color.a = alpha;
    group->SetColor(color);
    // Starting at 1, amounts of 0.25 leave 0.75, 0.5, 0.25 and 0, so the fourth call goes on to
    // finish the item.
    if (alpha > 0) return;
    Container& container = *_container;
    if (PrefabToInstantiate && PrefabToInstantiate->data)
        Engine::Loader::Instantiate(*PrefabToInstantiate->data, &container.object(),
                                    Engine::Loader::DefaultEnvironment());
    if (auto* collider = _containerInteractionCollider.get()) collider->SetEnabled(false);
    // Handlers run with the collider already off but the count not yet raised, so ItemsErased does
    // not include this item for them.
    container.OnHoverEnterEvent();
    OnItemErase(&container.object());
    ++_itemsErased;
}

void EraserHoverAction::OnPointerUp(Draggable& draggable, Container*) {
    if (AutoResetPosition) draggable.ResetPosition(ObjectResetType::ResetPosition, kToolResetDuration);
    Library::Extensions::BehaviourExtensions::Invoke(
        *this,
        [this] {
            // Read when the delay ends, not at release. The count is never reset, so later
            // releases can raise the event again.
            if (_itemsErased >= NumItemsToErase) OnAllItemsErased();
        },
        kAllErasedDelay);
}

void EraserHoverAction::Describe(Engine::Type<EraserHoverAction>& type) {
    type.Field("AlphaChangePerSecond", &EraserHoverAction::AlphaChangePerSecond)
        .Field("HoldToErase", &EraserHoverAction::HoldToErase)
        .Field("PrefabToInstantiate", &EraserHoverAction::PrefabToInstantiate)
        .Field("NumItemsToErase", &EraserHoverAction::NumItemsToErase)
        .Field("AutoResetPosition", &EraserHoverAction::AutoResetPosition)
        .Event("OnItemErase", &EraserHoverAction::OnItemErase)
        .Event("OnAllItemsErased", &EraserHoverAction::OnAllItemsErased);
}

}  // namespace VexoBase::GameUtils::Scripts::Basic::HoverAction
