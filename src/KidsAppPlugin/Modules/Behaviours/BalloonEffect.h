#pragma once

#include <glm/glm.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

/// Bobs a world object up and down (or side to side) about where it was when first active, with a random phase;
/// the other axis follows whatever else moves the object.
class BalloonEffect : public Engine::Component {
public:
    enum class EffectType { Vertical = 0, Horizontal = 1 };

    EffectType _effectType = EffectType::Vertical;
    float _amplitude = 20;
    float _speed = 2;

    void Start() override;
    void Update() override;

    static void Describe(Engine::Type<BalloonEffect>& type);

private:
    Engine::Transform* _transform = nullptr;
    glm::vec3 _targetPos{0};
    float _initialValue = 0;
    float _timeOffset = 0;
};
