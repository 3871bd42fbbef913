#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::Core::Hand_Tutorial::Scripts {

enum class HandTutorialType { Tap = 0, Drag = 1 };

/// One hint of the hand: a tap at one mark, or a drag from one mark to another.
struct HandAnimation {
    HandTutorialType handTutorialType = HandTutorialType::Tap;
    Engine::Handle<Engine::Object> fromPositionTransform, toPositionTransform;
    float duration = 1;  // seconds of the drag move

    static void Describe(Engine::Record<HandAnimation>& record);
};

/// An animated hand that shows the child what to tap or drag, one hint after another. It sits on the hand's root;
/// the visible hand with its animator ("TAP", "DOWN") is the first child of its first child. A game calls
/// `PlayNextTutorial` once for the first hint and again whenever the child has done what the hint showed.
class HandTutorialHandler : public Engine::Component {
public:
    static inline const std::string TapTrigger = "TAP";
    static inline const std::string DownTrigger = "DOWN";
    static constexpr float DragPressTime = 0.3f;  // seconds between "DOWN" and the move
    static constexpr float DragRestTime = 1;      // seconds at the end before the loop starts again

    std::vector<HandAnimation> handAnimations;
    Engine::Handle<Engine::Object> touchPanel;  // hidden with the hand
    int counter = 0;                            // the next hint

    /// The creation step: finds the hand and hides it with the touch panel.
    void Awake() override;

    void PlayNextTutorial();
    void PlayTutorial(const HandAnimation& hint);
    void HideTutorial();
    void TapAt(glm::vec3 position);
    /// Starts the drag loop (a timed step routine), replacing a running one.
    void Drag(glm::vec3 fromPosition, glm::vec3 toPosition, float duration);

    Engine::Object* Hand() const { return _hand.get(); }

    static void Describe(Engine::Type<HandTutorialHandler>& type);

private:
    Engine::Routine DragLoop(glm::vec3 fromPosition, glm::vec3 toPosition, float duration);
    void Fire(const std::string& trigger);
    void ShowHand(bool shown);

    Engine::Transform* handTransform = nullptr;
    Engine::Handle<Engine::Animator> handAnimator;
    Engine::Handle<Engine::Object> _hand;
    Engine::RoutineHandle _dragLoop;
};

}  // namespace VexoBase::Core::Hand_Tutorial::Scripts
