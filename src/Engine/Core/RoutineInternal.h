#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Routine.h"

namespace Engine {

/// The scheduler's record of one running coroutine (a nested routine has a record of its own).
struct RoutineState {
    enum class Wait { Start, Time, Frame, Condition, Other };

    Routine::Handle handle;
    Component* owner = nullptr;
    std::shared_ptr<LifetimeToken> ownerLife;
    Wait wait = Wait::Start;
    double wakeTime = 0;
    uint64_t wakeFrame = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> other;  // the routine being awaited
    bool done = false;
    bool stopped = false;
    bool running = false;
};

}  // namespace Engine
