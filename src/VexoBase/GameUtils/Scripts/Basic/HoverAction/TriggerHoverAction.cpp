/*
 * Keeps a list of the containers the tool is on and raises events as it changes. A drag step adds
 * a container, while the physics step tests each listed one and reports stay or exit, so leaving
 * is noticed without a drag. Release does not empty the list.
 */
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/TriggerHoverAction.h"

#include <algorithm>

#include "QRV/GameUtils/GameUtils.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"

namespace VexoBase::GameUtils::Scripts::Basic::HoverAction {
namespace {
constexpr float kToolResetDuration = 0.5f;
}

void TriggerHoverAction::Start() {
    _draggable = object().GetComponent<Draggable>();
    if (_draggable) _selfCollider = _draggable->interactionCollider();
}

void TriggerHoverAction::OnDrag(Draggable&, Container& container) {
    if (std::any_of(_entities.begin(), _entities.end(), [&](auto& e) { return e.get() == &container; })) return;
    _entities.emplace_back(&container);
    OnEnterEvent(&container);
}

void TriggerHoverAction::FixedUpdate() {
    Engine::Collider2D* self = _selfCollider.get();
    // Works on a copy because the exit branch erases from `_entities` and handlers may lead to
    // changes in it too.
    std::vector<Engine::Handle<Container>> tracked = _entities;
    for (auto& entity : tracked) {
        if (!entity) continue;
        Engine::Collider2D* other = entity->interactionCollider();
        // A missing collider on either side counts as no longer touching.
        if (self && other && QRV::GameUtils::Collider2DExtension::IsOverlapping(*self, *other)) {
            OnStayEvent(entity.get());
        } else {
            // Taken out before the event, so the container can enter again from then on.
            std::erase_if(_entities, [&](auto& e) { return e == entity; });
            OnExitEvent(entity.get());
        }
    }
    // Containers that no longer exist leave the list without an exit event.
    std::erase_if(_entities, [](auto& e) { return !e; });
}

void TriggerHoverAction::OnPointerUp(Draggable& draggable, Container*) {
    if (AutoResetPosition) draggable.ResetPosition(ObjectResetType::ResetPosition, kToolResetDuration);
}

void TriggerHoverAction::Describe(Engine::Type<TriggerHoverAction>& type) {
    type.Field("AutoResetPosition", &TriggerHoverAction::AutoResetPosition)
        .Event("OnEnterEvent", &TriggerHoverAction::OnEnterEvent)
        .Event("OnStayEvent", &TriggerHoverAction::OnStayEvent)
        .Event("OnExitEvent", &TriggerHoverAction::OnExitEvent);
}

}  // namespace VexoBase::GameUtils::Scripts::Basic::HoverAction
