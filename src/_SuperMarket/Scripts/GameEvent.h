#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace SuperMarket {

/// Relays a data-bound call to the calls bound to its own event.
class GameEvent : public Engine::Component {
public:
    Engine::Event<> Event;

    void InvokeGameEvent() { Event(); }

    static void Describe(Engine::Type<GameEvent>& type) {
        type.Event("Event", &GameEvent::Event).Operation("InvokeGameEvent", &GameEvent::InvokeGameEvent);
    }
};

}  // namespace SuperMarket
