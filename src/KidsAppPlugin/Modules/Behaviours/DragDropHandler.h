#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

/// Relays the pointer's drag start, moves and end on its object to callbacks, each with the event system's selected
/// object and the pointer's screen position as (x, y, 0), in pixels from the top left as the camera reads them.
class DragDropHandler : public Engine::Component,
                        public Engine::BeginDragHandler,
                        public Engine::DragHandler,
                        public Engine::EndDragHandler {
public:
    using Callback = std::function<void(Engine::Object*, glm::vec3)>;
    Callback OnStart, OnDragUpdate, OnComplete;

    void OnBeginDrag(Engine::PointerEventData& eventData) override { Relay(OnStart, eventData); }
    void OnDrag(Engine::PointerEventData& eventData) override { Relay(OnDragUpdate, eventData); }
    void OnEndDrag(Engine::PointerEventData& eventData) override { Relay(OnComplete, eventData); }

    static void Describe(Engine::Type<DragDropHandler>&) {}

private:
    static void Relay(const Callback& callback, const Engine::PointerEventData& eventData);
};
