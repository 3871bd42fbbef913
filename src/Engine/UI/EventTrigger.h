/*
 * Turns pointer callbacks into events that take no arguments. A pointer callback raises the member
 * event of its kind, which runs the calls bound to it. Code binds them through `entry` or the
 * public members, data through the names in `Describe`.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

// A new kind needs a handler override, a member event, a case in `entry` and a name in `Describe`;
// without the case, `entry` would hand out `pointerExit`.
enum class EventTriggerType {
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    PointerEnter,
    PointerExit
};

/// Raises one event for each kind of pointer event its object takes; data binds each to a list of calls under the
/// kind's name (`PointerDown: [{target: ..., call: ...}]`).
class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
public:
    Event<> pointerDown, pointerUp, pointerClick, beginDrag, drag, endDrag, pointerEnter, pointerExit;

    Event<>& entry(EventTriggerType kind);

    // The event data stops here and in the handlers below: a bound call learns that the event
    // happened, not its details.
    void OnPointerDown(PointerEventData&) override { pointerDown(); }
    void OnPointerUp(PointerEventData&) override { pointerUp(); }
    void OnPointerClick(PointerEventData&) override { pointerClick(); }
    void OnBeginDrag(PointerEventData&) override { beginDrag(); }
    void OnDrag(PointerEventData&) override { drag(); }
    void OnEndDrag(PointerEventData&) override { endDrag(); }
    void OnPointerEnter(PointerEventData&) override { pointerEnter(); }
    void OnPointerExit(PointerEventData&) override { pointerExit(); }

    static void Describe(Type<EventTrigger>& type);
};

}  // namespace Engine
