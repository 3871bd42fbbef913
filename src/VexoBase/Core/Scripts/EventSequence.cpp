/*
 * Runs a list of events front to back.
 */
#include "VexoBase/Core/Scripts/EventSequence.h"

namespace VexoBase::Core::Scripts {

void EventSequence::InvokeEventSequence() {
    // Listeners must not add or remove entries, as the loop is iterating the list.
    for (auto& e : sequenceEvents) e();
}

void EventSequence::Describe(Engine::Type<EventSequence>& type) {
    type.Field("sequenceEvents", &EventSequence::sequenceEvents)
        .Operation("InvokeEventSequence", &EventSequence::InvokeEventSequence);
}

}  // namespace VexoBase::Core::Scripts
