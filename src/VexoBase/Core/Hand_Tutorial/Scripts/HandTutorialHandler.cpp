/*
 * Steps through a list of hints, placing a hand at a mark for a tap or repeating a move between
 * two marks for a drag. PlayNextTutorial uses counter to pick the hint and PlayTutorial shows it.
 * A drag runs as an endless routine that starts a tween in each round, so ending one means
 * stopping both the routine and the tween.
 */
#include "VexoBase/Core/Hand_Tutorial/Scripts/HandTutorialHandler.h"

#include "Engine/Tween/TransformTweens.h"

namespace VexoBase::Core::Hand_Tutorial::Scripts {

void HandAnimation::Describe(Engine::Record<HandAnimation>& record) {
    record.Field("handTutorialType", &HandAnimation::handTutorialType)
        .Field("fromPositionTransform", &HandAnimation::fromPositionTransform)
        .Field("toPositionTransform", &HandAnimation::toPositionTransform)
        .Field("duration", &HandAnimation::duration);
}

void HandTutorialHandler::Awake() {
    handTransform = &transform();
    // Both levels are checked before they are followed. If either is missing, _hand and its
    // animator stay empty and the calls that show or trigger them do nothing.
    if (object().childCount() > 0 && object().child(0)->childCount() > 0) {
        _hand = object().child(0)->child(0);
        handAnimator = _hand->GetComponent<Engine::Animator>();
    }
    counter = 0;
    ShowHand(false);
}

void HandTutorialHandler::ShowHand(bool shown) {
    if (_hand) _hand->SetActive(shown);
    // The panel is only ever switched off here; showing the hand leaves it as it is.
    if (!shown && touchPanel) touchPanel->SetActive(false);
}

void HandTutorialHandler::Fire(const std::string& trigger) {
    if (handAnimator) handAnimator->SetTrigger(trigger);
}

void HandTutorialHandler::PlayNextTutorial() {
    // Ends a drag move still under way, which would otherwise keep pulling the hand away from the
    // next hint's mark.
    Engine::Tweens::Kill(*handTransform);
    if (counter >= int(handAnimations.size())) {
        ShowHand(false);
        return;
    }
    PlayTutorial(handAnimations[size_t(counter)]);
    ++counter;
}

void HandTutorialHandler::PlayTutorial(const HandAnimation& hint) {
    ShowHand(true);
    StopRoutine(_dragLoop);
    // A hint without a mark falls back to the world origin.
    auto at = [](const Engine::Handle<Engine::Object>& mark) {
        return mark ? mark->transform().position() : glm::vec3(0);
    };
    switch (hint.handTutorialType) {
        case HandTutorialType::Tap: TapAt(at(hint.fromPositionTransform)); break;
        case HandTutorialType::Drag:
            Drag(at(hint.fromPositionTransform), at(hint.toPositionTransform), hint.duration);
            break;
    }
}

void HandTutorialHandler::TapAt(glm::vec3 position) {
    handTransform->SetPosition(position);
    Fire(TapTrigger);
}

void HandTutorialHandler::Drag(glm::vec3 fromPosition, glm::vec3 toPosition, float duration) {
    StopRoutine(_dragLoop);
    _dragLoop = StartRoutine(DragLoop(fromPosition, toPosition, duration));
}

Engine::Routine HandTutorialHandler::DragLoop(glm::vec3 fromPosition, glm::vec3 toPosition, float duration) {
    for (;;) {
        handTransform->SetPosition(fromPosition);
        Fire(DownTrigger);
        co_await Engine::Seconds(DragPressTime);
        Engine::Tweens::Move(*handTransform, toPosition, duration).SetEase(Engine::Ease::InOutQuad);
        // Waits out the tween started above. With a duration of 1, a round takes 0.3 + 1 + 1 = 2.3
        // seconds.
        co_await Engine::Seconds(duration);
        co_await Engine::Seconds(DragRestTime);
    }
}

void HandTutorialHandler::HideTutorial() {
    StopRoutine(_dragLoop);
    // Stopping the routine does not end a tween it has already started.
    Engine::Tweens::Kill(*handTransform);
    ShowHand(false);
}

void HandTutorialHandler::Describe(Engine::Type<HandTutorialHandler>& type) {
    type.Field("handAnimations", &HandTutorialHandler::handAnimations)
        .Field("touchPanel", &HandTutorialHandler::touchPanel)
        .Operation("PlayNextTutorial", &HandTutorialHandler::PlayNextTutorial)
        .Operation("HideTutorial", &HandTutorialHandler::HideTutorial);
}

}  // namespace VexoBase::Core::Hand_Tutorial::Scripts
