#pragma once

#include <glm/glm.hpp>

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

/// Moves its object, and the colliders on it and beneath it, by the runtime's physics. The fields apply at the
/// next physics step or query, also when changed at run time. Moving the object's transform puts the body
/// there. Velocities are world units (degrees for the angle) a second.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    float mass = 1;
    float drag = 0;         // linear damping
    float angularDrag = 0;  // angular damping
    bool fixedRotation = false;
    /// Off: the body and its colliders take part in nothing.
    bool simulated = true;

    glm::vec2 velocity() const;
    void SetVelocity(glm::vec2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// The body's world position and angle (degrees).
    glm::vec2 position() const;
    float rotation() const;

    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;

    /// The body in the runtime's world, made on first use; 0 while disabled.
    BodyId body() const { return body_; }

    static void Describe(Type<Rigidbody2D>& type);

private:
    friend class PhysicsSystem;
    BodyId body_ = 0;
    // What was last handed to the world, so that changed fields apply once.
    RigidbodyType2D appliedType_ = RigidbodyType2D::Static;
    float appliedGravity_ = 1, appliedMass_ = 0, appliedDrag_ = 0, appliedAngularDrag_ = 0;
    bool appliedFixed_ = false, appliedSimulated_ = true;
    glm::vec3 pose_{0};  // x, y and angle last written to or read from the transform
};

}  // namespace Engine
