/*
 * Selects the control's object on a press while it is interactable. Derived controls that override
 * the press handler must call this one to keep that.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/UI/EventSystem.h"

namespace Engine {

void Selectable::OnPointerDown(PointerEventData&) {
    if (interactable) EventSystem::Select(&object());
}

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable).Operation("SetInteractable", &Selectable::SetInteractable);
}

}  // namespace Engine
