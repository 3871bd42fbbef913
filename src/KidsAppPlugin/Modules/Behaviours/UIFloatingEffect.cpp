/*
 * Swings a UI element up and down on a sine wave around a resting position. Update waits until the
 * first LateUpdate has recorded that position, so a move made during the first frame's updates
 * still becomes the centre.
 */
#include "KidsAppPlugin/Modules/Behaviours/UIFloatingEffect.h"

#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"

void UIFloatingEffect::Awake() { _rectTransform = object().GetComponent<Engine::RectTransform>(); }

void UIFloatingEffect::LateUpdate() {
    if (_baseTaken || !_rectTransform) return;
    _baseTaken = true;
    _targetPos = _rectTransform->anchoredPosition;
    _initialY = _targetPos.y;
    _timeOffset = Engine::Random::Shared().Range(0.0f, 1.0f);
}

void UIFloatingEffect::Update() {
    if (!_baseTaken || !_rectTransform) return;
    float t = Engine::Runtime::Current().time();
    // With the defaults 20 and 2, y stays within 20 of the centre and the motion repeats each time
    // time() grows by pi.
    _rectTransform->anchoredPosition = {_targetPos.x, _initialY + _amplitude * std::sin(_speed * (t + _timeOffset))};
}

void UIFloatingEffect::Describe(Engine::Type<UIFloatingEffect>& type) {
    type.Field("_amplitude", &UIFloatingEffect::_amplitude).Field("_speed", &UIFloatingEffect::_speed);
}
