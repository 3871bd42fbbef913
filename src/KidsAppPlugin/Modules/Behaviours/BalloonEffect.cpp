/*
 * Moves its object along one axis on a sine wave about the coordinate taken in Start, and reads
 * the other axis afresh each frame.
 */
#include "KidsAppPlugin/Modules/Behaviours/BalloonEffect.h"

#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"

void BalloonEffect::Start() {
    _transform = &transform();
    glm::vec3 p = _transform->position();
    // The depth taken here is written back in every Update, so a later change of z by other code
    // does not last.
    _targetPos = p;
    _initialValue = _effectType == EffectType::Horizontal ? p.x : p.y;
    _timeOffset = Engine::Random::Shared().Range(0.0f, 1.0f);
}

void BalloonEffect::Update() {
    if (!_transform) return;
    float t = Engine::Runtime::Current().time();
    // Computed from the starting value and not from the last position, so errors do not add up.
    // With the defaults the object swings 20 units either way, once in about 3.14 s.
    float value = _initialValue + _amplitude * std::sin(_speed * (t + _timeOffset));
    glm::vec3 now = _transform->position();
    if (_effectType == EffectType::Horizontal)
        _targetPos = {value, now.y, _targetPos.z};
    else
        _targetPos = {now.x, value, _targetPos.z};
    _transform->SetPosition(_targetPos);
}

void BalloonEffect::Describe(Engine::Type<BalloonEffect>& type) {
    type.Field("_effectType", &BalloonEffect::_effectType)
        .Field("_amplitude", &BalloonEffect::_amplitude)
        .Field("_speed", &BalloonEffect::_speed);
}
