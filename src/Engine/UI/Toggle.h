#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class ToggleGroup;

/// A switch: a click flips `isOn` and raises `onValueChanged`; `graphic` (the tick) is shown while on. In a group,
/// turning one on turns the others off, and the one that is on stays on unless the group allows none.
class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn = true;
    Handle<Graphic> graphic;
    Handle<ToggleGroup> group;
    Event<bool> onValueChanged;

    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;

    static void Describe(Type<Toggle>& type);

private:
    friend class ToggleGroup;
    /// `force` lets the group turn off the one that was on.
    void Set(bool value, bool notify, bool force = false);
    void Show();
};

}  // namespace Engine
