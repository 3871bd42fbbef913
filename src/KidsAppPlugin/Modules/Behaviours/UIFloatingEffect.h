#pragma once

#include <glm/glm.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/RectTransform.h"

/// Bobs a UI element up and down about the anchored position it had at the end of its first frame, with a
/// random phase.
class UIFloatingEffect : public Engine::Component {
public:
    float _amplitude = 20;
    float _speed = 2;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    static void Describe(Engine::Type<UIFloatingEffect>& type);

private:
    Engine::Handle<Engine::RectTransform> _rectTransform;
    glm::vec2 _targetPos{0};
    float _initialY = 0;
    float _timeOffset = 0;
    bool _baseTaken = false;
};
