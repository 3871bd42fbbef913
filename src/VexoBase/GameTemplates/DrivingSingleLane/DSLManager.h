#pragma once

#include <cstdint>

#include "Engine/Core/Event.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/WheelJoint2D.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameTemplates::DrivingSingleLane {

/// Single-lane driving: a physics car with two motorised wheels drives over uneven ground while the child holds the
/// forward or the backward button (`MoveRight`, `MoveLeft` on press, `Stop` on release), until the rear wheel
/// joint's x comes within 1 unit of `_endX`. Then `OnGameComplete` is raised once and the motors are left as they
/// last were, so the car rolls on through the finish. Motor speeds are degrees a second; driving forward is a
/// negative speed.
class DSLManager : public Engine::Component {
public:
    static constexpr float kFinishDistance = 1;      // units from `_endX` that count as there
    static constexpr float kWheelTurnPerUnit = -90;  // degrees the drawn wheels turn for each unit moved right

    Engine::Handle<Engine::WheelJoint2D> _rearWheelJoint, _frontWheelJoint;
    Engine::Handle<Engine::Object> _rearWheel, _frontWheel;
    Engine::Handle<Engine::CircleCollider2D> _rearWheelCollider;
    Engine::Handle<Engine::Object> _rearWheelGraphics, _frontWheelGraphics;
    float _acceleration = 800;   // motor speed change a second while driving forward
    float _deceleration = -600;  // motor speed change a second otherwise
    float _maxSpeed = 800;
    std::uint32_t _groundLayer = Engine::kAllLayers;  // a mask of the layers that count as ground
    float _endX = 0;
    Engine::Event<> OnGameComplete;

    int HorizontalAxisValue = 0;  // -1 backward, 0 none, 1 forward

    void MoveRight();
    void MoveLeft();
    void Stop();

    bool gameOver() const { return _gameOver; }

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    static void Describe(Engine::Type<DSLManager>& type);

private:
    Engine::JointMotor2D _rearJointMotor, _frontJointMotor;
    float _lastX = 0;
    bool _gameOver = false;
    Engine::Handle<Engine::Object> _vehicleTransform;
};

}  // namespace VexoBase::GameTemplates::DrivingSingleLane
