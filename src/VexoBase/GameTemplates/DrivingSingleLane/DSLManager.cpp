/*
 * Turns the held button into a motor speed for both wheel joints and makes the drawn wheels follow
 * the physical ones. The button methods only set `HorizontalAxisValue`; `FixedUpdate` integrates
 * it into `_rearJointMotor`, copies the speed to the front and writes both motors to the joints,
 * and `LateUpdate` moves and turns the graphics. `_gameOver` ends the motor control for good.
 */
#include "VexoBase/GameTemplates/DrivingSingleLane/DSLManager.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Transform.h"

namespace VexoBase::GameTemplates::DrivingSingleLane {

void DSLManager::MoveRight() {
    if (!_gameOver) HorizontalAxisValue = 1;
}

void DSLManager::MoveLeft() {
    if (!_gameOver) HorizontalAxisValue = -1;
}

void DSLManager::Stop() { HorizontalAxisValue = 0; }

void DSLManager::Start() {
    if (_rearWheelJoint) {
        // Working copies keep the joints' configured torque; later steps change the speed and
        // write the whole motor back.
        _rearJointMotor = _rearWheelJoint->motor;
        _vehicleTransform = Engine::Handle<Engine::Object>(&_rearWheelJoint->object());
    }
    if (_frontWheelJoint) _frontJointMotor = _frontWheelJoint->motor;
    if (_rearWheelGraphics) _lastX = _rearWheelGraphics->transform().position().x;
}

void DSLManager::FixedUpdate() {
    if (_gameOver || !_rearWheelJoint) return;
    if (_vehicleTransform && std::abs(_vehicleTransform->transform().position().x - _endX) < kFinishDistance) {
        // Set before the event is raised, so a listener calling `MoveRight` or `MoveLeft` has no
        // effect.
        _gameOver = true;
        OnGameComplete();
        HorizontalAxisValue = 0;
        return;
    }
    // In the air the speed is held, as there is nothing to push against.
    if (_rearWheelCollider && _rearWheelCollider->IsTouchingLayers(_groundLayer)) {
        // With a 0.02 s step, forward changes the speed by -16 down to -800. Otherwise the
        // negative rate adds 12 a step: up to 0 when coasting, up to +800 when backward is held.
        const float rate = HorizontalAxisValue == 1 ? _acceleration : _deceleration;
        const float upper = HorizontalAxisValue == -1 ? _maxSpeed : 0.0f;
        // The inner max keeps the upper bound from falling below the lower one if `_maxSpeed` is
        // negative, which std::clamp does not allow.
        _rearJointMotor.motorSpeed = std::clamp(_rearJointMotor.motorSpeed - rate * Engine::Runtime::fixedDeltaTime,
                                                -_maxSpeed, std::max(upper, -_maxSpeed));
    }
    _frontJointMotor.motorSpeed = _rearJointMotor.motorSpeed;
    _frontJointMotor.maxMotorTorque = _rearJointMotor.maxMotorTorque;
    _rearWheelJoint->motor = _rearJointMotor;
    if (_frontWheelJoint) _frontWheelJoint->motor = _frontJointMotor;
}

void DSLManager::LateUpdate() {
    if (_rearWheel && _rearWheelGraphics)
        _rearWheelGraphics->transform().SetPosition(_rearWheel->transform().position());
    if (_frontWheel && _frontWheelGraphics)
        _frontWheelGraphics->transform().SetPosition(_frontWheel->transform().position());
    if (!_rearWheelGraphics) return;
    const float x = _rearWheelGraphics->transform().position().x;
    // Moving 0.1 units right gives -9 degrees, a clockwise turn. The rear wheel's travel turns
    // both wheels.
    const float turn = (x - _lastX) * kWheelTurnPerUnit;
    for (auto* wheel : {_rearWheelGraphics.get(), _frontWheelGraphics.get()})
        if (wheel) wheel->transform().SetRotation(Engine::EulerRotation({0, 0, turn}) * wheel->transform().rotation());
    _lastX = x;
}

void DSLManager::Describe(Engine::Type<DSLManager>& type) {
    type.Field("_rearWheelJoint", &DSLManager::_rearWheelJoint)
        .Field("_frontWheelJoint", &DSLManager::_frontWheelJoint)
        .Field("_rearWheel", &DSLManager::_rearWheel)
        .Field("_frontWheel", &DSLManager::_frontWheel)
        .Field("_rearWheelCollider", &DSLManager::_rearWheelCollider)
        .Field("_rearWheelGraphics", &DSLManager::_rearWheelGraphics)
        .Field("_frontWheelGraphics", &DSLManager::_frontWheelGraphics)
        .Field("_acceleration", &DSLManager::_acceleration)
        .Field("_deceleration", &DSLManager::_deceleration)
        .Field("_maxSpeed", &DSLManager::_maxSpeed)
        .Field("_groundLayer", &DSLManager::_groundLayer)
        .Field("_endX", &DSLManager::_endX)
        .Field("OnGameComplete", &DSLManager::OnGameComplete)
        .Field("HorizontalAxisValue", &DSLManager::HorizontalAxisValue)
        .Operation("MoveRight", &DSLManager::MoveRight)
        .Operation("MoveLeft", &DSLManager::MoveLeft)
        .Operation("Stop", &DSLManager::Stop);
}

}  // namespace VexoBase::GameTemplates::DrivingSingleLane
