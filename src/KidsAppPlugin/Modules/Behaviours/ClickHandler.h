#pragma once

#include <functional>

#include "Engine/Input/Pointer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

/// Relays a click on its object to `OnClick`, with the object; clicks reach it while its collider is enabled.
class ClickHandler : public Engine::Component, public Engine::PointerClickHandler {
public:
    std::function<void(Engine::Object*)> OnClick;

    void Awake() override { _collider2D = object().GetComponent<Engine::Collider2D>(); }
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void EnableClick();
    void DisableClick();

    static void Describe(Engine::Type<ClickHandler>& type);

private:
    Engine::Handle<Engine::Collider2D> _collider2D;
};
