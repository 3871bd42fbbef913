/*
 * Sets the object's height from a sine of the running time each frame, around the height read at
 * creation.
 */
#include "QRV/GameUtils/FloatingEffect2D.h"

#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"

namespace QRV::GameUtils {

void FloatingEffect2D::Awake() {
    // x and z are also taken once, so LateUpdate overwrites later moves by other code.
    _targetPos = transform().position();
    _originalY = _targetPos.y;
}

void FloatingEffect2D::LateUpdate() {
    float t = Engine::Runtime::Current().time();
    // With the defaults, t = 0 gives sin(1), about 0.84 above the base.
    _targetPos.y = _originalY + amplitude * std::sin(startTime + amplitude + speed * t);
    transform().SetPosition(_targetPos);
}

void FloatingEffect2D::Describe(Engine::Type<FloatingEffect2D>& type) {
    type.Field("amplitude", &FloatingEffect2D::amplitude)
        .Field("speed", &FloatingEffect2D::speed)
        .Field("startTime", &FloatingEffect2D::startTime);
}

}  // namespace QRV::GameUtils
