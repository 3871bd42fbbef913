/*
 * Clicks, setters and the group change the state through one routine, which stores it, updates the
 * tick, has the group turn its other toggles off and only then raises the event. The group knows a
 * toggle just from its enabling to its disabling.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/UI/ToggleGroup.h"

namespace Engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify, bool force) {
    // The one that is on in a group that needs one stays on.
    if (!force && !value && isOn && group && !group->allowSwitchOff && group->ActiveToggle() == this) return;
    // An unchanged value raises no event.
    if (value == isOn) return;
    isOn = value;
    Show();
    // The others go off, raising their own events even when `notify` is false, before this one's
    // listeners run.
    if (isOn && group) group->TurnedOn(this);
    if (notify) onValueChanged(isOn);
}

void Toggle::Show() {
    if (graphic) graphic->SetEnabled(isOn);
}

void Toggle::Start() { Show(); }

void Toggle::OnEnable() {
    if (group) group->Join(this);
    Show();
}

void Toggle::OnDisable() {
    if (group) group->Leave(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (interactable) SetIsOn(!isOn);
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Event("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetIsOn", &Toggle::SetIsOn)
        .Operation("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

}  // namespace Engine
