/*
 * Answers collider queries by turning colliders into world ids, asking the physics world and
 * turning the ids it finds back into colliders. Queries reach the world through World(), which
 * syncs it first, and look up ids only after that. Gravity is read and set without a sync, as it
 * does not depend on transforms.
 */
#include "Engine/Physics/Physics2D.h"

#include "Engine/Physics/PhysicsSystemInternal.h"
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {

/// Reused between queries, so that they allocate only to grow it.
std::vector<ColliderId>& Scratch() {
    // The queries share this one list, so its ids hold only until the next query fills it.
    static std::vector<ColliderId> ids;
    return ids;
}

}  // namespace

PhysicsWorld& Physics2D::World() {
    PhysicsSystem& physics = PhysicsSystem::Get();
    physics.Sync();
    return physics.world();
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, std::uint32_t layerMask) {
    return PhysicsSystem::Get().ColliderOf(World().OverlapPoint(point, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 point, std::uint32_t layerMask) {
    World().OverlapPointAll(point, layerMask, Scratch());
    std::vector<Collider2D*> out;
    PhysicsSystem::Get().Map(Scratch(), out);
    return out;
}

int Physics2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results) {
    // The sync must come before IdOf: a collider enabled this frame has no id until then, and one
    // that changed bodies gets a new one.
    PhysicsWorld& world = World();
    PhysicsSystem& physics = PhysicsSystem::Get();
    results.clear();
    const ColliderId id = physics.IdOf(collider);
    // The results are already cleared, so a collider outside the world leaves an empty list.
    if (!id) return 0;
    world.OverlapCollider(id, filter.Mask(), filter.useTriggers, Scratch());
    physics.Map(Scratch(), results);
    return int(results.size());
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) {
    PhysicsWorld& world = World();
    PhysicsSystem& physics = PhysicsSystem::Get();
    return world.IsTouching(physics.IdOf(a), physics.IdOf(b));
}

bool Physics2D::IsTouchingLayers(const Collider2D& collider, std::uint32_t layerMask) {
    PhysicsWorld& world = World();
    const ColliderId id = PhysicsSystem::Get().IdOf(collider);
    // Id 0 means the collider is not in the world, so it touches nothing.
    return id && world.IsTouchingLayers(id, layerMask);
}

Bounds Physics2D::ColliderBounds(const Collider2D& collider) {
    PhysicsWorld& world = World();
    const ColliderId id = PhysicsSystem::Get().IdOf(collider);
    if (!id) {
        const glm::vec2 at(collider.transform().position());
        return {at, at};
    }
    return world.ColliderBounds(id);
}

glm::vec2 Physics2D::gravity() { return PhysicsSystem::Get().world().Gravity(); }

void Physics2D::SetGravity(glm::vec2 gravity) { PhysicsSystem::Get().world().SetGravity(gravity); }

}  // namespace Engine
