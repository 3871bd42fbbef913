#pragma once

// The runtime's physics: the world, the components in it, and keeping the two in step. Private to the
// physics module.

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class Runtime;
class WheelJoint2D;

/// One per runtime (`Runtime::System<PhysicsSystem>()`). Each physics step: sync the world with the objects'
/// transforms and the components' fields, step, write the bodies' poses back to their objects, then send the
/// contact messages.
class PhysicsSystem {
public:
    explicit PhysicsSystem(Runtime& runtime);
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The current runtime's, made on first use.
    static PhysicsSystem& Get();
    /// Null when there is no runtime or its physics was never used.
    static PhysicsSystem* Find();

    PhysicsWorld& world() { return world_; }

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(WheelJoint2D& joint);
    void Remove(WheelJoint2D& joint);

    /// Hands moved transforms and changed fields to the world, so that queries see this frame's state.
    void Sync();
    void Step();

    /// The world's collider of a component, or 0 when it is not in the world.
    ColliderId IdOf(const Collider2D& collider) const;
    Collider2D* ColliderOf(ColliderId id) const;
    /// Collider components for ids, dropping any that are gone.
    void Map(const std::vector<ColliderId>& ids, std::vector<Collider2D*>& out) const;
    /// Makes the body of a rigid body now, when it has none yet.
    BodyId EnsureBody(Rigidbody2D& body);

private:
    struct ColliderEntry {
        Collider2D* collider = nullptr;
        ColliderId id = 0;
        Rigidbody2D* body = nullptr;  // the rigid body it is on, or null
        BodyId ownBody = 0;           // a static collider's own body
        glm::vec3 pose{0};            // the own body's x, y and angle last given
        ColliderShape shape;          // in the object's space, as last handed to the world
        glm::mat3 matrix{1};          // from the object's space to the body's, as last handed to the world
        bool trigger = false;
        int layer = 0;
    };
    using Pair = std::pair<ColliderId, ColliderId>;

    ColliderEntry* EntryOf(const Collider2D& collider);
    void Attach(ColliderEntry& entry);
    void Detach(ColliderEntry& entry);
    void SyncBody(Rigidbody2D& body);
    void SyncCollider(ColliderEntry& entry);
    void SyncJoint(WheelJoint2D& joint);
    void WriteBack();
    void SendMessages();
    /// Ends the contacts of a collider leaving the world, telling the colliders that stay.
    void EndPairs(ColliderId id, Collider2D& leaving);

    Runtime& runtime_;
    PhysicsWorld world_;
    int hook_ = 0;
    std::vector<ColliderEntry> colliders_;  // in joining order
    std::map<ColliderId, Collider2D*> byId_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<WheelJoint2D*> joints_;
    bool reattach_ = false;  // a rigid body came or went: colliders look for theirs again
    std::set<Pair> triggers_, collisions_;
};

}  // namespace Engine
