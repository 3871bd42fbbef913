/*
 * Binds a plain event and its delayed form to data; each delayed request runs as a routine of its
 * own.
 */
#include "VexoBase/Core/Scripts/ImplicitEvent.h"

namespace VexoBase::Core::Scripts {

void ImplicitEvent::Describe(Engine::Type<ImplicitEvent>& type) {
    type.Event("event", &ImplicitEvent::event).Operation("Invoke", &ImplicitEvent::Invoke);
}

void DelayedEvent::Start() {
    if (invokeAtStart) InvokeDelayedEvent(delayInSeconds);
}

void DelayedEvent::InvokeDelayedEvent(float delay) { _latest = StartRoutine(RaiseAfter(delay)); }

Engine::Routine DelayedEvent::RaiseAfter(float delay) {
    co_await Engine::Seconds(delay);
    // `_latest` may belong to a newer request. A longer, earlier one still fires: 5 s asked at 0
    // and 1 s asked at 1 raise the event at 2 and at 5.
    StopRoutine(_latest);
    event();
}

void DelayedEvent::Describe(Engine::Type<DelayedEvent>& type) {
    type.Base<ImplicitEvent>()
        .Field("delayInSeconds", &DelayedEvent::delayInSeconds)
        .Field("invokeAtStart", &DelayedEvent::invokeAtStart)
        .Operation("InvokeDelayedEvent", static_cast<void (DelayedEvent::*)(float)>(&DelayedEvent::InvokeDelayedEvent))
        .Operation("InvokeDelayedEvent", static_cast<void (DelayedEvent::*)()>(&DelayedEvent::InvokeDelayedEvent));
}

}  // namespace VexoBase::Core::Scripts
