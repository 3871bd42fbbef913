/*
 * Measures how long the tool stays on the container last dragged over and raises the events when
 * the time is reached. A hover collider equal to the tool's own stands for no target: Start sets
 * that state, OnDrag leaves it and Update returns to it.
 */
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/TimerHoverAction.h"

#include "Engine/Core/Runtime.h"
#include "QRV/GameUtils/GameUtils.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"

namespace VexoBase::GameUtils::Scripts::Basic::HoverAction {
namespace {
constexpr float kToolResetDuration = 0.5f;
}

void TimerHoverAction::Start() {
    _draggable = object().GetComponent<Draggable>();
    if (_draggable) _selfCollider = _draggable->interactionCollider();
    _hoverCollider = _selfCollider;
}

void TimerHoverAction::OnDrag(Draggable&, Container& container) {
    Engine::Collider2D* collider = container.interactionCollider();
    // Repeated drag steps over the same place must not restart the count.
    if (collider == _hoverCollider.get()) return;
    _hoverCollider = collider;
    _hoverEntity = &container;
    _timeElapsed = 0;
}

void TimerHoverAction::Update() {
    if (!Hovering()) return;
    Engine::Collider2D* self = _selfCollider.get();
    Engine::Collider2D* hover = _hoverCollider.get();
    if (!self || !hover) {
        _hoverCollider = _selfCollider;
        return;
    }
    if (!QRV::GameUtils::Collider2DExtension::IsOverlapping(*self, *hover)) {
        // Only unbroken contact counts: 1.5 s, a gap and 1 s do not make 2 s. The target stays, so
        // a new touch counts without another drag step.
        _timeElapsed = 0;
        return;
    }
    _timeElapsed += Engine::Runtime::Current().deltaTime();
    if (_timeElapsed < TimeInSeconds) return;
    // The state is cleared before the events, so a target set by a handler is kept.
    Engine::Handle<Container> hovered = _hoverEntity;
    _hoverCollider = _selfCollider;
    _hoverEntity = nullptr;
    OnTimerEnd();
    if (hovered) hovered->OnHoverInteractionEvent();
}

void TimerHoverAction::OnPointerUp(Draggable& draggable, Container*) {
    if (AutoResetPosition) draggable.ResetPosition(ObjectResetType::ResetPosition, kToolResetDuration);
}

void TimerHoverAction::Describe(Engine::Type<TimerHoverAction>& type) {
    type.Field("TimeInSeconds", &TimerHoverAction::TimeInSeconds)
        .Field("AutoResetPosition", &TimerHoverAction::AutoResetPosition)
        .Event("OnTimerEnd", &TimerHoverAction::OnTimerEnd);
}

}  // namespace VexoBase::GameUtils::Scripts::Basic::HoverAction
