#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameUtils::Scripts::Basic {

enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

/// Polls the primary pointer and raises the direction of a swipe on release: more than 1 pixel and more than
/// 0.1 s. A mostly sideways swipe is left or right; otherwise (equal sides included) up or down.
class SwipeDetection : public Engine::Component {
public:
    static constexpr float MinDistanceForSwipe = 1.0f;  // pixels
    static constexpr float MinDurationForSwipe = 0.1f;  // seconds

    Engine::Event<> upSwipeEvent, downSwipeEvent, leftSwipeEvent, rightSwipeEvent;

    void Update() override;

    static void Describe(Engine::Type<SwipeDetection>& type);

private:
    void Evaluate();

    glm::vec2 _fingerDownPosition{0}, _fingerUpPosition{0};  // pixels from the bottom-left
    float _fingerDownTime = 0;
};

}  // namespace VexoBase::GameUtils::Scripts::Basic
