/*
 * Moves a RectTransform along a sine wave around its rest height. Awake finds the rect, Start
 * schedules Initialise, and Update does nothing until Initialise has taken the rest position and a
 * random phase.
 */
#include "_SuperMarket/Scripts/UIFloatingEffect.h"

#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"
#include "Library/Extensions/Extensions.h"

namespace SuperMarket {

void UIFloatingEffect::Awake() {
    if (auto* rect = object().GetComponent<Engine::RectTransform>())
        _rectTransform = Engine::Handle<Engine::RectTransform>(rect);
}

void UIFloatingEffect::Start() {
    Engine::Handle<UIFloatingEffect> self(this);
    Library::Extensions::BehaviourExtensions::Invoke(
        *this,
        [self] {
            if (self) self->Initialise();
        },
        kSettle);
}

void UIFloatingEffect::Initialise() {
    isInitilized = true;
    // Read before Update first writes the position, so the bobbing itself never enters the rest
    // height.
    if (_rectTransform) {
        _targetPos = glm::vec3(_rectTransform->anchoredPosition, 0);
        _initialY = _rectTransform->anchoredPosition.y;
    }
    // An offset of up to 1 s at the default speed of 2 shifts the phase by up to 2 radians.
    _timeOffset = Engine::Random::Shared().Range(0.0f, 1.0f);
}

void UIFloatingEffect::Update() {
    if (!isInitilized || !_rectTransform) return;
    // The height comes from absolute time, not from the last frame, so no error builds up. A rest
    // height of 100 with amplitude 20 swings between 80 and 120, while x is set back to its rest
    // value each frame.
    float t = Engine::Runtime::Current().time();
    _rectTransform->anchoredPosition =
        glm::vec2(_targetPos.x, _initialY + _amplitude * std::sin(_speed * (t + _timeOffset)));
}

}  // namespace SuperMarket
