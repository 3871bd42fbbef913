#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

/// Queries of the current runtime's physics world. They need no rigid body, see this frame's transforms (moved
/// objects are synced first) and answer in a stable order: the order in which colliders joined the world.
/// Point queries see triggers too.
class Physics2D {
public:
    static Collider2D* OverlapPoint(glm::vec2 point, std::uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(glm::vec2 point, std::uint32_t layerMask = kAllLayers);
    static int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results);
    static bool IsTouching(const Collider2D& a, const Collider2D& b);
    static bool IsTouchingLayers(const Collider2D& collider, std::uint32_t layerMask = kAllLayers);
    /// The world box around the collider as the world sees it; empty at its object's position when the collider
    /// is not in the world.
    static Bounds ColliderBounds(const Collider2D& collider);

    static glm::vec2 gravity();
    static void SetGravity(glm::vec2 gravity);
    /// The runtime's world, synced with this frame's transforms.
    static PhysicsWorld& World();
};

}  // namespace Engine
