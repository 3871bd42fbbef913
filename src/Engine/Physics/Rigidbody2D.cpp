/*
 * Passes reads and writes for one body to the physics world through the id in body_. The setters
 * and AddForce go through Ready, which syncs first so that a newly enabled component can get its
 * body before the call. The getters skip the sync and answer from the body as it stands, or with a
 * fallback while there is none.
 */
#include "Engine/Physics/Rigidbody2D.h"

#include "Engine/Physics/PhysicsSystemInternal.h"

namespace Engine {
namespace {

/// The body, made and synced when needed, or 0 while the component is out of the world.
BodyId Ready(Rigidbody2D& rb) {
    // Callers test for 0, so a velocity or force given to a disabled component is dropped, not
    // kept for later.
    if (!rb.isActiveAndEnabled()) return 0;
    PhysicsSystem& physics = PhysicsSystem::Get();
    physics.Sync();
    return rb.body();
}

}  // namespace

void Rigidbody2D::OnEnable() { PhysicsSystem::Get().Add(*this); }

void Rigidbody2D::OnDisable() {
    // Find may give null, and then there is nothing to leave.
    if (PhysicsSystem* physics = PhysicsSystem::Find()) physics->Remove(*this);
}

glm::vec2 Rigidbody2D::velocity() const { return body_ ? PhysicsSystem::Get().world().Velocity(body_) : glm::vec2(0); }

void Rigidbody2D::SetVelocity(glm::vec2 v) {
    if (BodyId id = Ready(*this)) PhysicsSystem::Get().world().SetVelocity(id, v);
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? PhysicsSystem::Get().world().AngularVelocity(body_) : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (BodyId id = Ready(*this)) PhysicsSystem::Get().world().SetAngularVelocity(id, degreesPerSecond);
}

glm::vec2 Rigidbody2D::position() const {
    // Before the body exists, the object's own transform answers.
    return body_ ? PhysicsSystem::Get().world().Position(body_) : glm::vec2(transform().position());
}

float Rigidbody2D::rotation() const { return body_ ? PhysicsSystem::Get().world().Angle(body_) : 0.0f; }

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    BodyId id = Ready(*this);
    if (!id) return;
    PhysicsWorld& world = PhysicsSystem::Get().world();
    if (mode == ForceMode2D::Impulse)
        world.ApplyImpulse(id, force);
    else
        world.ApplyForce(id, force);
}

void Rigidbody2D::Describe(Type<Rigidbody2D>& type) {
    type.Field("bodyType", &Rigidbody2D::bodyType)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("mass", &Rigidbody2D::mass)
        .Field("drag", &Rigidbody2D::drag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("fixedRotation", &Rigidbody2D::fixedRotation)
        .Field("simulated", &Rigidbody2D::simulated);
}

}  // namespace Engine
