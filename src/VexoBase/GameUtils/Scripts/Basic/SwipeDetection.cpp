/*
 * Turns a press and a release of mouse button 0 into at most one of four direction events. Update
 * stores where and when the press began, and on release Evaluate compares the two ends; the path
 * between them plays no part.
 */
#include "VexoBase/GameUtils/Scripts/Basic/SwipeDetection.h"

#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"

namespace VexoBase::GameUtils::Scripts::Basic {

void SwipeDetection::Update() {
    Engine::Input& input = Engine::Input::Get();
    if (input.GetMouseButtonDown(0)) {
        _fingerDownPosition = input.mousePosition();
        _fingerDownTime = Engine::Runtime::Current().time();
    }
    if (input.GetMouseButtonUp(0)) {
        _fingerUpPosition = input.mousePosition();
        Evaluate();
    }
}

void SwipeDetection::Evaluate() {
    float distance = glm::length(_fingerDownPosition - _fingerUpPosition);
    float held = Engine::Runtime::Current().time() - _fingerDownTime;
    // Both limits are exclusive, so a release exactly at either one raises nothing.
    if (distance <= MinDistanceForSwipe || held <= MinDurationForSwipe) return;
    float dx = _fingerUpPosition.x - _fingerDownPosition.x;
    float dy = _fingerUpPosition.y - _fingerDownPosition.y;
    // The longer axis wins: from (100, 100) to (160, 130) dx is 60 and dy 30, so it is a right
    // swipe.
    if (std::abs(dx) > std::abs(dy))
        (dx > 0 ? rightSwipeEvent : leftSwipeEvent)();
    else
        (dy > 0 ? upSwipeEvent : downSwipeEvent)();
}

void SwipeDetection::Describe(Engine::Type<SwipeDetection>& type) {
    type.Event("upSwipeEvent", &SwipeDetection::upSwipeEvent)
        .Event("downSwipeEvent", &SwipeDetection::downSwipeEvent)
        .Event("leftSwipeEvent", &SwipeDetection::leftSwipeEvent)
        .Event("rightSwipeEvent", &SwipeDetection::rightSwipeEvent);
}

}  // namespace VexoBase::GameUtils::Scripts::Basic
