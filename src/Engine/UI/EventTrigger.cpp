/*
 * Links a kind of pointer event to the trigger's member event, by enum value for code and by name
 * for data.
 */
#include "Engine/UI/EventTrigger.h"

namespace Engine {

// Gives the member itself, not a copy, so a call added through the reference runs when the handler
// raises that event. The reference is good for as long as the component lives.
Event<>& EventTrigger::entry(EventTriggerType kind) {
    switch (kind) {
        case EventTriggerType::PointerDown: return pointerDown;
        case EventTriggerType::PointerUp: return pointerUp;
        case EventTriggerType::PointerClick: return pointerClick;
        case EventTriggerType::BeginDrag: return beginDrag;
        case EventTriggerType::Drag: return drag;
        case EventTriggerType::EndDrag: return endDrag;
        case EventTriggerType::PointerEnter: return pointerEnter;
        // Goes on to the return below, which also answers for a value outside the enum.
        case EventTriggerType::PointerExit: break;
    }
    return pointerExit;
}

void EventTrigger::Describe(Type<EventTrigger>& type) {
    type.Event("PointerDown", &EventTrigger::pointerDown)
        .Event("PointerUp", &EventTrigger::pointerUp)
        .Event("PointerClick", &EventTrigger::pointerClick)
        .Event("BeginDrag", &EventTrigger::beginDrag)
        .Event("Drag", &EventTrigger::drag)
        .Event("EndDrag", &EventTrigger::endDrag)
        .Event("PointerEnter", &EventTrigger::pointerEnter)
        .Event("PointerExit", &EventTrigger::pointerExit);
}

}  // namespace Engine
