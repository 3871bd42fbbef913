#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::Core::Scripts {

/// Raises every event of its list in order, in one call.
class EventSequence : public Engine::Component {
public:
    std::vector<Engine::Event<>> sequenceEvents;

    void InvokeEventSequence();

    static void Describe(Engine::Type<EventSequence>& type);
};

}  // namespace VexoBase::Core::Scripts
