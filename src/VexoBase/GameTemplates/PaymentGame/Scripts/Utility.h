#pragma once

#include <functional>

#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"

namespace VexoBase::GameTemplates::PaymentGame::Scripts {

/// The delayed calls of the payment games.
struct Utility {
    /// Runs `action` after `delay` seconds as a routine of `mb`, so it stops when `mb`'s object is destroyed or
    /// deactivated.
    static Engine::RoutineHandle Invoke(Engine::Component& mb, std::function<void()> action, float delay);
    /// Waits `delay` seconds of game time, then runs `action` (if any).
    static Engine::Routine InvokeRoutine(std::function<void()> action, float delay);
};

}  // namespace VexoBase::GameTemplates::PaymentGame::Scripts
