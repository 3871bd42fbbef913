#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/EventSystem.h"

namespace Ductra {

/// Makes the scene's event system take the classic pointer input, on creation: an input module of the
/// action-based input, found by its type name, is switched off, and a `PointerInputModule` is added when the
/// object has none.
class EventSystemHelper : public Engine::Component {
public:
    /// The data name of the action-based input's UI module.
    static constexpr const char* ActionInputModuleType = "ActionInputModule";

    Engine::Handle<Engine::EventSystem> eventSystem;

    void Awake() override;

    static void Describe(Engine::Type<EventSystemHelper>& type);
};

}  // namespace Ductra
