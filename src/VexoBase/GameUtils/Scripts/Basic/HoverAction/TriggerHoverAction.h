#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Physics/Collider2D.h"
#include "VexoBase/GameUtils/Scripts/Basic/Entity.h"
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/HoverAction.h"

namespace VexoBase::GameUtils::Scripts::Basic::HoverAction {

/// Reports the places a tool touches: enter when a drag step first finds one, then stay or exit each physics step.
class TriggerHoverAction : public HoverAction {
public:
    bool AutoResetPosition = false;
    Engine::Event<Entity*> OnEnterEvent, OnStayEvent, OnExitEvent;

    void Start() override;
    void FixedUpdate() override;

    void OnPointerDown(Draggable&) override {}
    void OnDrag(Draggable& draggable, Container& container) override;
    void OnPointerUp(Draggable& draggable, Container* container) override;

    static void Describe(Engine::Type<TriggerHoverAction>& type);

private:
    Engine::Handle<Draggable> _draggable;
    Engine::Handle<Engine::Collider2D> _selfCollider;
    std::vector<Engine::Handle<Container>> _entities;
};

}  // namespace VexoBase::GameUtils::Scripts::Basic::HoverAction
