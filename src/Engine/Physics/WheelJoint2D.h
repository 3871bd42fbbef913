#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Lifetime.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

class Rigidbody2D;

struct JointMotor2D {
    float motorSpeed = 0;  // degrees a second; negative turns clockwise, which rolls a car to the right
    float maxMotorTorque = 10000;
    static void Describe(Record<JointMotor2D>& type);
};

struct JointSuspension2D {
    float dampingRatio = 0.7f;
    float frequency = 2;  // hertz
    float angle = 90;     // world direction of the spring, degrees
    static void Describe(Record<JointSuspension2D>& type);
};

/// Holds a wheel (`connectedBody`) to the rigid body of this object or of its nearest parent (so that each of a
/// car's joints may sit on an axle object of its own): the wheel turns freely about the anchor, driven by the motor
/// when `useMotor`, and slides along the suspension on a spring. Changed fields apply at the next physics step.
class WheelJoint2D : public Component {
public:
    Handle<Rigidbody2D> connectedBody;
    glm::vec2 anchor{0};           // in this object's space
    glm::vec2 connectedAnchor{0};  // in the wheel's space, used when not auto-configured
    bool autoConfigureConnectedAnchor = true;
    bool useMotor = true;
    JointMotor2D motor;
    JointSuspension2D suspension;
    bool enableCollision = false;

    /// The wheel's turning speed against this body, degrees a second.
    float jointSpeed() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Type<WheelJoint2D>& type);

private:
    friend class PhysicsSystem;
    JointId joint_ = 0;
    JointMotor2D appliedMotor_;
    JointSuspension2D appliedSuspension_;
    bool appliedUseMotor_ = true;
};

}  // namespace Engine
