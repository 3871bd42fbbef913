/*
 * Adds to a count and raises events in a fixed order: first the new count, then the entries that
 * match it, then the target, at once or after a delay.
 */
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"

namespace VexoBase::GameUtils::Scripts {

void CounterValueEvent::Describe(Engine::Record<CounterValueEvent>& record) {
    record.Field("value", &CounterValueEvent::value).Field("onValueReached", &CounterValueEvent::onValueReached);
}

void Counter::IncreaseValueBy(int value) {
    currValue += value;
    onValueIncreased(currValue);
    // Only an exact match counts: a step from 2 to 4 passes over an entry for 3.
    for (auto& entry : onValueReachedEvents)
        if (entry.value == currValue) entry.onValueReached();
    if (currValue < targetValue) return;
    if (targetReachedDelay == 0)
        onTargetReached(currValue);
    else
        StartRoutine(RaiseTargetLater());
}

// The count is read after the wait, so listeners receive changes made in the meantime. Each
// increase that reaches the target starts its own wait.
Engine::Routine Counter::RaiseTargetLater() {
    co_await Engine::Seconds(targetReachedDelay);
    onTargetReached(currValue);
}

void Counter::Describe(Engine::Type<Counter>& type) {
    type.Field("currValue", &Counter::currValue)
        .Field("targetValue", &Counter::targetValue)
        .Field("targetReachedDelay", &Counter::targetReachedDelay)
        .Event("onValueIncreased", &Counter::onValueIncreased)
        .Event("onTargetReached", &Counter::onTargetReached)
        .Field("onValueReachedEvents", &Counter::onValueReachedEvents)
        .Operation("IncreaseValueBy", &Counter::IncreaseValueBy);
}

}  // namespace VexoBase::GameUtils::Scripts
