/*
 * Keeps bare pointers to its enabled toggles, which add and remove themselves, and forces the rest
 * off when one comes on.
 */
#include "Engine/UI/ToggleGroup.h"

#include <algorithm>

#include "Engine/UI/Toggle.h"

namespace Engine {

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn) return t;
    return nullptr;
}

void ToggleGroup::Join(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Leave(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::TurnedOn(Toggle* on) {
    // Walks a copy, since a listener may enable or disable toggles and so change the list.
    for (Toggle* t : std::vector<Toggle*>(toggles_))
        if (t != on) t->Set(false, true, true);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) { type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

}  // namespace Engine
