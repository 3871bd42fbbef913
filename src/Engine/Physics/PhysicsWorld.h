#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// Ids count up from 1 in creation order and are never reused; 0 is none. Results come sorted by id.
using BodyId = std::uint32_t;
using ColliderId = std::uint32_t;
using JointId = std::uint32_t;

enum class BodyType { Static, Kinematic, Dynamic };

/// Angles are degrees, counter-clockwise; lengths are world units; times seconds.
struct BodyDef {
    BodyType type = BodyType::Static;
    glm::vec2 position{0};
    float angle = 0;
    glm::vec2 velocity{0};
    float angularVelocity = 0;  // degrees a second
    float gravityScale = 1;
    bool fixedRotation = false;
    float linearDamping = 0;
    float angularDamping = 0;
};

enum class ShapeType { Box, Circle, Polygon };

/// A collider's shape in its body's frame.
struct ColliderShape {
    ShapeType type = ShapeType::Box;
    glm::vec2 size{1};    // box; a size of 0 gives a tiny box, never a broken one
    glm::vec2 offset{0};  // box and circle
    float angle = 0;      // box
    float radius = 0.5f;  // circle
    /// Polygon: closed paths, combined by the even-odd rule (a path inside another is a hole); concave
    /// ones are split into convex pieces.
    std::vector<std::vector<glm::vec2>> paths;

    bool operator==(const ColliderShape&) const = default;
};

/// Layers are 0 to 31; a layer mask has bit n for layer n.
inline constexpr std::uint32_t kAllLayers = 0xffffffffu;
inline constexpr std::uint32_t LayerBit(int layer) { return 1u << static_cast<unsigned>(layer & 31); }

struct ColliderDef {
    ColliderShape shape;
    bool isTrigger = false;
    int layer = 0;
    float density = 1;
    float friction = 0.4f;
    float restitution = 0;
};

struct Bounds {
    glm::vec2 min{0};
    glm::vec2 max{0};
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    glm::vec2 Size() const { return max - min; }
};

enum class ContactPhase { Begin, End };

/// Two colliders started or stopped touching during a step; `a` has the lower id.
struct ContactEvent {
    ContactPhase phase;
    bool trigger;  // one of them is a trigger
    ColliderId a;
    ColliderId b;
};

struct WheelJointDef {
    BodyId body = 0;       // the chassis
    BodyId wheel = 0;      // turns about the anchor and slides along the axis on the spring
    glm::vec2 anchor{0};   // world point, usually the wheel's centre
    glm::vec2 axis{0, 1};  // world direction of the suspension
    bool motorEnabled = false;
    float motorSpeed = 0;      // degrees a second; negative turns clockwise, which rolls a car to the right
    float maxMotorTorque = 0;  // newton-metres in world units
    float frequency = 2;       // hertz of the suspension spring
    float dampingRatio = 0.7f;
    bool collideConnected = false;
};

/// The 2D physics: bodies with colliders, joints, a fixed step, contact notifications and queries.
/// Queries work on any collider, also on static ones that no dynamic body moves, and see the transforms
/// set last. Not thread-safe: the main thread alone uses it.
class PhysicsWorld {
public:
    static constexpr float kFixedStep = 0.02f;  // seconds
    static constexpr glm::vec2 kDefaultGravity{0, -9.81f};

    explicit PhysicsWorld(glm::vec2 gravity = kDefaultGravity);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SetGravity(glm::vec2 gravity);
    glm::vec2 Gravity() const;

    /// One step of `kFixedStep`; afterwards `Events()` lists what began and ended in it.
    void Step();
    /// The contacts and triggers that began or ended in the last step, sorted by the colliders' ids.
    const std::vector<ContactEvent>& Events() const { return events_; }

    BodyId CreateBody(const BodyDef& def);
    /// Also removes its colliders and joints, with no notifications.
    void DestroyBody(BodyId body);
    bool Exists(BodyId body) const;
    void SetBodyType(BodyId body, BodyType type);
    BodyType Type(BodyId body) const;
    /// Moves a body at once, as the scene's transforms do for static colliders before queries.
    void SetTransform(BodyId body, glm::vec2 position, float angle);
    glm::vec2 Position(BodyId body) const;
    float Angle(BodyId body) const;
    void SetVelocity(BodyId body, glm::vec2 velocity);
    glm::vec2 Velocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, float degreesPerSecond);
    float AngularVelocity(BodyId body) const;
    void ApplyImpulse(BodyId body, glm::vec2 impulse);
    void ApplyForce(BodyId body, glm::vec2 force);
    void SetGravityScale(BodyId body, float scale);
    void SetFixedRotation(BodyId body, bool fixed);
    void SetDamping(BodyId body, float linear, float angular);
    /// A disabled body and its colliders take part in nothing; its joints rest.
    void SetBodyEnabled(BodyId body, bool enabled);
    float Mass(BodyId body) const;
    /// Keeps the body's mass at `mass` whatever its shapes (the inertia scales with it); 0 goes back to the
    /// mass of the shapes' density.
    void SetMass(BodyId body, float mass);

    ColliderId AddCollider(BodyId body, const ColliderDef& def);
    void RemoveCollider(ColliderId collider);
    /// Replaces the shape, keeping id, flags and contacts' bookkeeping.
    void SetShape(ColliderId collider, const ColliderShape& shape);
    void SetTrigger(ColliderId collider, bool trigger);
    void SetLayer(ColliderId collider, int layer);
    int Layer(ColliderId collider) const;
    /// A disabled collider takes part in nothing: no contacts, no queries.
    void SetEnabled(ColliderId collider, bool enabled);
    BodyId BodyOf(ColliderId collider) const;

    /// The enabled colliders (triggers too) on the mask's layers that contain the point.
    std::vector<ColliderId> OverlapPointAll(glm::vec2 point, std::uint32_t layerMask = kAllLayers) const;
    void OverlapPointAll(glm::vec2 point, std::uint32_t layerMask, std::vector<ColliderId>& out) const;
    /// The first of those, or 0.
    ColliderId OverlapPoint(glm::vec2 point, std::uint32_t layerMask = kAllLayers) const;
    /// The other enabled colliders on the mask's layers that overlap this one (shared edges count).
    std::vector<ColliderId> OverlapCollider(ColliderId collider, std::uint32_t layerMask = kAllLayers,
                                            bool includeTriggers = false) const;
    void OverlapCollider(ColliderId collider, std::uint32_t layerMask, bool includeTriggers,
                         std::vector<ColliderId>& out) const;
    /// Whether the two touch or overlap now, resting contact included.
    bool IsTouching(ColliderId a, ColliderId b) const;
    bool IsTouchingLayers(ColliderId collider, std::uint32_t layerMask = kAllLayers) const;
    /// Whether the two are in contact as of the last step (or since a shape change ended it).
    bool InContact(ColliderId a, ColliderId b) const;
    /// The world box around the collider's shape, without the engine's skin.
    Bounds ColliderBounds(ColliderId collider) const;

    JointId CreateWheelJoint(const WheelJointDef& def);
    void DestroyJoint(JointId joint);
    bool JointExists(JointId joint) const;
    void SetMotorSpeed(JointId joint, float degreesPerSecond);
    float MotorSpeed(JointId joint) const;
    void SetMaxMotorTorque(JointId joint, float torque);
    void EnableMotor(JointId joint, bool enabled);
    /// The wheel's turning speed relative to the chassis, degrees a second.
    float JointSpeed(JointId joint) const;
    void SetSpring(JointId joint, float frequency, float dampingRatio);

private:
    struct State;
    std::unique_ptr<State> state_;
    std::vector<ContactEvent> events_;
};

}  // namespace Engine
