/*
 * Ties a component to its object and to the current runtime: name and transform are read from the
 * object, routines are handed to the runtime, and a change of the enabled flag becomes OnEnable or
 * OnDisable through Guard. `transform()` and `name()` need `object_`, which Object::Attach sets.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"

namespace Engine {

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // The new flag is kept even when no callback may run yet. A component enabled under an
    // inactive object gets its OnEnable later, from Object::PropagateActive.
    if (!awoken_ || destroyed_ || !object_->activeInHierarchy()) return;
    Runtime& rt = Runtime::Current();
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        rt.Guard(this, [this] { OnEnable(); });
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        rt.Guard(this, [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) { Runtime::Current().StopRoutine(routine); }

void Component::StopAllRoutines() { Runtime::Current().StopRoutines(*this); }

namespace {
Routine InvokeLater(std::function<void()> action, float delay) {
    co_await Seconds(delay);
    if (action) action();
}
}  // namespace

RoutineHandle Component::Invoke(std::function<void()> action, float delay) {
    return StartRoutine(InvokeLater(std::move(action), delay));
}

}  // namespace Engine
