#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "Engine/Core/Lifetime.h"
#include "Engine/Graphics/Renderer.h"

namespace Engine {

class Object;
class Component;

/// What a pointer handler is told.
struct PointerEventData {
    glm::vec2 position{0};       // screen pixels, top-left origin
    glm::vec3 worldPosition{0};  // under the main camera
    glm::vec2 delta{0};          // pixels since the last event
    glm::vec2 pressPosition{0};
    int pointerId = 0;            // -1 for the mouse, 0 and up for fingers
    Handle<Object> pointerPress;  // the object that took the press
    bool dragging = false;
};

// The handler interfaces that components implement to take pointer events.
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};

/// Something a press can land on: a collider, or a UI graphic. Components that are one register while enabled.
class Raycastable {
public:
    virtual ~Raycastable() = default;
    /// Whether the world point lies on it.
    virtual bool HitTest(glm::vec2 world) const = 0;
    /// A UI graphic stops presses even without a handler; a collider does not.
    virtual bool BlocksPointer() const = 0;
    /// Its place in the shared order of drawing and picking.
    virtual SortKey PickKey() const = 0;
    virtual Component& AsComponent() = 0;

    static void Register(Raycastable* r);
    static void Unregister(Raycastable* r);
    static const std::vector<Raycastable*>& All();
};

/// The sort key of a component that has no renderer of its own: its object's renderer if any, else its depth.
SortKey PickKeyOf(const Component& c);

}  // namespace Engine
