#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

/// A pressable button, for sprites with a collider and for UI graphics alike: it dips while held and raises
/// `onClick` when released over itself, while interactable.
class Button : public Selectable, public PointerUpHandler, public PointerClickHandler {
public:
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
