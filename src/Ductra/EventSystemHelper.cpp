#include "Ductra/EventSystemHelper.h"

#include "Engine/Scene/Object.h"
#include "Engine/UI/PointerInputModule.h"

namespace Ductra {

// The engine takes no single component off an object, so the other module is switched off for good: a disabled
// component takes no input.
void EventSystemHelper::Awake() {
    if (!eventSystem) return;
    Engine::Object& target = eventSystem->object();
    for (const auto& component : target.components())
        if (component->type() && component->type()->Is(ActionInputModuleType)) component->SetEnabled(false);
    if (!target.GetComponent<Engine::PointerInputModule>()) target.AddComponent<Engine::PointerInputModule>();
}

void EventSystemHelper::Describe(Engine::Type<EventSystemHelper>& type) {
    type.Field("eventSystem", &EventSystemHelper::eventSystem);
}

}  // namespace Ductra
