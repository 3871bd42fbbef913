/*
 * Connects a wheel joint component to the physics system and lists its settings as named fields.
 * The component joins the system when enabled and leaves it when disabled. Nothing here creates
 * the joint: jointSpeed only looks it up by the id in joint_ and gives 0 when there is none.
 */
#include "Engine/Physics/WheelJoint2D.h"

#include "Engine/Physics/PhysicsSystemInternal.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Engine {

void JointMotor2D::Describe(Record<JointMotor2D>& type) {
    type.Field("motorSpeed", &JointMotor2D::motorSpeed).Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}

void JointSuspension2D::Describe(Record<JointSuspension2D>& type) {
    type.Field("dampingRatio", &JointSuspension2D::dampingRatio)
        .Field("frequency", &JointSuspension2D::frequency)
        .Field("angle", &JointSuspension2D::angle);
}

float WheelJoint2D::jointSpeed() const {
    PhysicsSystem* physics = PhysicsSystem::Find();
    // A nonzero id alone is not enough, so the world is also asked whether the joint exists. The
    // checks run left to right, which keeps a null system from being used.
    return physics && joint_ && physics->world().JointExists(joint_) ? physics->world().JointSpeed(joint_) : 0.0f;
}

void WheelJoint2D::OnEnable() { PhysicsSystem::Get().Add(*this); }

void WheelJoint2D::OnDisable() {
    if (PhysicsSystem* physics = PhysicsSystem::Find()) physics->Remove(*this);
}

void WheelJoint2D::Describe(Type<WheelJoint2D>& type) {
    type.Field("connectedBody", &WheelJoint2D::connectedBody)
        .Field("anchor", &WheelJoint2D::anchor)
        .Field("connectedAnchor", &WheelJoint2D::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &WheelJoint2D::autoConfigureConnectedAnchor)
        .Field("useMotor", &WheelJoint2D::useMotor)
        .Field("motor", &WheelJoint2D::motor)
        .Field("suspension", &WheelJoint2D::suspension)
        .Field("enableCollision", &WheelJoint2D::enableCollision);
}

}  // namespace Engine
