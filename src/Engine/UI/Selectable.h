#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

/// Base of the UI controls that a press selects: while `interactable`, a press makes its object the event system's
/// selected element.
class Selectable : public Component, public PointerDownHandler {
public:
    bool interactable = true;

    void SetInteractable(bool value) { interactable = value; }
    void OnPointerDown(PointerEventData& e) override;

    static void Describe(Type<Selectable>& type);
};

}  // namespace Engine
