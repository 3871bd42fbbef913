#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::Core::Scripts {

/// An event that data raises by name.
class ImplicitEvent : public Engine::Component {
public:
    Engine::Event<> event;

    void Invoke() { event(); }

    static void Describe(Engine::Type<ImplicitEvent>& type);
};

/// An event raised after a delay. When a delayed invocation fires it first stops the most recently started one, so
/// requests made while an earlier one waits are dropped when it fires: two requests of one delay raise it once.
class DelayedEvent : public ImplicitEvent {
public:
    float delayInSeconds = 0;
    bool invokeAtStart = true;

    /// First activation: with `invokeAtStart`, a delayed invocation of `delayInSeconds`.
    void Start() override;
    void InvokeDelayedEvent() { InvokeDelayedEvent(delayInSeconds); }
    void InvokeDelayedEvent(float delay);

    static void Describe(Engine::Type<DelayedEvent>& type);

private:
    Engine::Routine RaiseAfter(float delay);

    Engine::RoutineHandle _latest;
};

}  // namespace VexoBase::Core::Scripts
