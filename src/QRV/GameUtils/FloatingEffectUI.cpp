/*
 * Moves a UI rectangle up and down by a sine of the running time, and does nothing if its object
 * has no RectTransform.
 */
#include "QRV/GameUtils/FloatingEffectUI.h"

#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"

namespace QRV::GameUtils {

void FloatingEffectUI::Awake() {
    _rectTransform = object().GetComponent<Engine::RectTransform>();
    if (!_rectTransform) return;
    _targetPos = _rectTransform->anchoredPosition;
    _originalY = _targetPos.y;
}

void FloatingEffectUI::LateUpdate() {
    if (!_rectTransform) return;
    float t = Engine::Runtime::Current().time();
    // Amplitude is also part of the phase in radians: with the defaults, t = 0 gives 30 x sin(30),
    // about 30 below the base.
    _targetPos.y = _originalY + amplitude * std::sin(startTime + amplitude + speed * t);
    _rectTransform->anchoredPosition = _targetPos;
}

void FloatingEffectUI::Describe(Engine::Type<FloatingEffectUI>& type) {
    type.Field("amplitude", &FloatingEffectUI::amplitude)
        .Field("speed", &FloatingEffectUI::speed)
        .Field("startTime", &FloatingEffectUI::startTime);
}

}  // namespace QRV::GameUtils
