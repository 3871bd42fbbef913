/*
 * Ties colliders to pointer presses and to the physics world, and does the plain shape arithmetic
 * of boxes and circles. Enabling a collider lists it with the physics system, which reads its
 * LocalShape at a later sync to build the shape in the world. OverlapPoint and BoundsOverlap work
 * from transforms and fields alone, while touch and overlap queries go through Physics2D and see
 * the synced world.
 */
#include "Engine/Physics/Collider2D.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsSystemInternal.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scene/Object.h"

namespace Engine {

bool Collider2D::OverlapPoint(glm::vec2 world) const {
    // The point is put at the object's own depth, so that the object's z adds nothing to the local
    // x and y.
    glm::vec3 local = transform().InverseTransformPoint(glm::vec3(world, transform().position().z));
    return ContainsLocal(glm::vec2(local));
}

bool Collider2D::BoundsOverlap(const Collider2D& a, const Collider2D& b) {
    auto [aMin, aMax] = a.bounds();
    auto [bMin, bMax] = b.bounds();
    return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y;
}

void Collider2D::OnEnable() {
    Raycastable::Register(this);
    PhysicsSystem::Get().Add(*this);
}

void Collider2D::OnDisable() {
    Raycastable::Unregister(this);
    // Find answers null when there is no current runtime, and then there is no world to leave.
    if (PhysicsSystem* physics = PhysicsSystem::Find()) physics->Remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // The search starts at the collider's own object, so a body there wins over a parent's. A
    // disabled body is passed over and the search goes on upward.
    for (Object* o = &object(); o; o = o->parent())
        if (auto* body = o->GetComponent<Rigidbody2D>(); body && body->isActiveAndEnabled()) return body;
    return nullptr;
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const {
    return Physics2D::OverlapCollider(*this, filter, results);
}

bool Collider2D::IsTouching(const Collider2D& other) const { return Physics2D::IsTouching(*this, other); }

bool Collider2D::IsTouchingLayers(std::uint32_t layerMask) const {
    return Physics2D::IsTouchingLayers(*this, layerMask);
}

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Field("offset", &Collider2D::offset)
        .Field("isTrigger", &Collider2D::isTrigger)
        .Field("friction", &Collider2D::friction)
        .Field("bounciness", &Collider2D::bounciness);
}

void BoxCollider2D::Awake() {
    // A width of zero or more was set on purpose, so size and offset are both kept.
    if (size.x >= 0) return;
    size = glm::vec2(1);
    if (auto* r = object().GetComponent<SpriteRenderer>(); r && r->sprite) {
        size = r->drawMode == SpriteDrawMode::Simple ? r->sprite->size() : r->size;
        // Moves the box from the pivot to the middle of the sprite: pivot (0.5, 0) and size (2, 4)
        // give offset (0, 2).
        offset = (glm::vec2(0.5f) - r->sprite->pivot) * size;
    }
}

bool BoxCollider2D::ContainsLocal(glm::vec2 local) const {
    glm::vec2 d = glm::abs(local - offset);
    return d.x <= size.x * 0.5f && d.y <= size.y * 0.5f;
}

std::pair<glm::vec2, glm::vec2> BoxCollider2D::bounds() const {
    // The offset is restated as a pivot: size (2, 2) and offset (1, 0) give (0, 0.5). The floor on
    // the size keeps the division finite for a flat box.
    return QuadBounds(transform().localToWorld() * glm::mat4(1.0f), size,
                      glm::vec2(0.5f) - offset / glm::max(size, glm::vec2(1e-6f)));
}

ColliderShape BoxCollider2D::LocalShape() const {
    ColliderShape shape;
    shape.type = ShapeType::Box;
    shape.size = glm::max(size, glm::vec2(0));
    shape.offset = offset;
    return shape;
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) { type.Base<Collider2D>().Field("size", &BoxCollider2D::size); }

bool CircleCollider2D::ContainsLocal(glm::vec2 local) const {
    glm::vec2 d = local - offset;
    // Comparing squares saves a root; a point on the edge counts as inside.
    return glm::dot(d, d) <= radius * radius;
}

std::pair<glm::vec2, glm::vec2> CircleCollider2D::bounds() const {
    glm::vec2 size(radius * 2);
    return QuadBounds(transform().localToWorld(), size, glm::vec2(0.5f) - offset / size);
}

ColliderShape CircleCollider2D::LocalShape() const {
    ColliderShape shape;
    shape.type = ShapeType::Circle;
    shape.radius = radius;
    shape.offset = offset;
    return shape;
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

}  // namespace Engine
