#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

class SoftShadow;

/// Changes the soft shadow on its object with the pointer: one size and distance while hovered, one while pressed
/// and one while its object is the selected element; the shadow's own values otherwise (taken when created).
class SoftShadowInteraction : public Component,
                              public PointerEnterHandler,
                              public PointerExitHandler,
                              public PointerDownHandler,
                              public PointerUpHandler {
public:
    float hoverSize = 10, clickedSize = 0, selectedSize = 10;
    float hoverDistance = 5, clickedDistance = 0, selectedDistance = 5;

    void Awake() override;
    void LateUpdate() override;
    void OnPointerEnter(PointerEventData&) override { hovered_ = true; }
    void OnPointerExit(PointerEventData&) override { hovered_ = false; }
    void OnPointerDown(PointerEventData&) override { pressed_ = true; }
    void OnPointerUp(PointerEventData&) override { pressed_ = false; }

    static void Describe(Type<SoftShadowInteraction>& type);

private:
    Handle<SoftShadow> shadow_;
    float normalSize_ = 10, normalDistance_ = 5;
    bool hovered_ = false, pressed_ = false;
};

}  // namespace Engine
