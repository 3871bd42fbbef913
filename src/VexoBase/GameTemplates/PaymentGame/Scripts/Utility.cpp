/*
 * Delays a call by wrapping it in a coroutine that the given component runs.
 */
#include "VexoBase/GameTemplates/PaymentGame/Scripts/Utility.h"

namespace VexoBase::GameTemplates::PaymentGame::Scripts {

Engine::RoutineHandle Utility::Invoke(Engine::Component& mb, std::function<void()> action, float delay) {
    return mb.StartRoutine(InvokeRoutine(std::move(action), delay));
}

// Taken by value, `action` lives in the coroutine's own frame and is still there after the wait.
Engine::Routine Utility::InvokeRoutine(std::function<void()> action, float delay) {
    co_await Engine::Seconds(delay);
    if (action) action();
}

}  // namespace VexoBase::GameTemplates::PaymentGame::Scripts
