#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

/// A pressable button: it dips while held and raises `onClick` when released over itself.
class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    bool interactable = true;
    float pressedScale = 0.92f;  // of the resting scale, while held
    Event<> onClick;

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

    static void Describe(Type<Button>& type);

private:
    glm::vec3 restingScale_{1};
    bool held_ = false;
};

}  // namespace Engine
