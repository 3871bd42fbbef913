#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameUtils::Scripts {

/// An event for one particular count.
struct CounterValueEvent {
    int value = 0;
    Engine::Event<> onValueReached;

    static void Describe(Engine::Record<CounterValueEvent>& record);
};

/// Counts towards a target. Games bind their end to `onTargetReached`, which fires whenever an increase leaves
/// the count at or above `targetValue`, again on every later increase (no latch).
class Counter : public Engine::Component {
public:
    int currValue = 0;
    int targetValue = 3;
    float targetReachedDelay = 0;  // seconds; 0 raises at once
    Engine::Event<int> onValueIncreased;
    Engine::Event<int> onTargetReached;
    std::vector<CounterValueEvent> onValueReachedEvents;

    /// Negative values count down.
    void IncreaseValueBy(int value);

    static void Describe(Engine::Type<Counter>& type);

private:
    Engine::Routine RaiseTargetLater();
};

}  // namespace VexoBase::GameUtils::Scripts
