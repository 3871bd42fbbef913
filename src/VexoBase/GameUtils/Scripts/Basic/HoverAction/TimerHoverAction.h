#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Physics/Collider2D.h"
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/HoverAction.h"

namespace VexoBase::GameUtils::Scripts::Basic::HoverAction {

/// Fires once the tool has rested on a place for `TimeInSeconds`: `OnTimerEnd`, then the place's
/// `OnHoverInteractionEvent`. Time counts only while the two touch; a further drag step starts a new count.
class TimerHoverAction : public HoverAction {
public:
    float TimeInSeconds = 0;
    bool AutoResetPosition = false;
    Engine::Event<> OnTimerEnd;

    void Start() override;
    void Update() override;

    void OnPointerDown(Draggable&) override {}
    void OnDrag(Draggable& draggable, Container& container) override;
    void OnPointerUp(Draggable& draggable, Container* container) override;

    static void Describe(Engine::Type<TimerHoverAction>& type);

private:
    bool Hovering() const { return _hoverCollider.get() != _selfCollider.get(); }

    Engine::Handle<Draggable> _draggable;
    Engine::Handle<Engine::Collider2D> _selfCollider, _hoverCollider;
    Engine::Handle<Container> _hoverEntity;
    float _timeElapsed = 0;
};

}  // namespace VexoBase::GameUtils::Scripts::Basic::HoverAction
