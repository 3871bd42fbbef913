/*
 * Raises `onTap` from a press and release timed by the runtime clock, or at once through
 * OnPointerClick, which tests neither `isTappable` nor the time.
 */
#include "VexoBase/GameUtils/Scripts/Basic/Tappable.h"

#include "Engine/Core/Runtime.h"

namespace VexoBase::GameUtils::Scripts {

void Tappable::OnPointerClick(Engine::PointerEventData&) { onTap(); }

void Tappable::OnPointerDown(Engine::PointerEventData&) { _pointerDownTime = Engine::Runtime::Current().time(); }

void Tappable::OnPointerUp(Engine::PointerEventData&) {
    float held = Engine::Runtime::Current().time() - _pointerDownTime;
    if (isTappable && held < MaxTapDuration) onTap();
}

// Supplies a default event so the operation needs no argument; the virtual call still reaches a
// subclass's override.
void Tappable::Click() {
    Engine::PointerEventData none;
    OnPointerClick(none);
}

void Tappable::Describe(Engine::Type<Tappable>& type) {
    type.Base<Entity>()
        .Field("isTappable", &Tappable::isTappable)
        .Event("onTap", &Tappable::onTap)
        .Operation("SetIsTappable", &Tappable::SetIsTappable)
        .Operation("OnPointerClick", &Tappable::Click);
}

}  // namespace VexoBase::GameUtils::Scripts
