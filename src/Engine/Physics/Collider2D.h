#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "Engine/Input/Pointer.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

class Rigidbody2D;

/// Which colliders an overlap query reports: those on the mask's layers (when `useLayerMask`), triggers only
/// when `useTriggers`.
struct ContactFilter2D {
    bool useLayerMask = false;
    std::uint32_t layerMask = kAllLayers;
    bool useTriggers = false;

    ContactFilter2D& SetLayerMask(std::uint32_t mask) {
        useLayerMask = true;
        layerMask = mask;
        return *this;
    }
    std::uint32_t Mask() const { return useLayerMask ? layerMask : kAllLayers; }
};

/// Base of the 2D colliders. While enabled on an active object it is in the runtime's physics world: on the
/// rigid body of its object or nearest parent, or on a static body of its own that follows the object. The
/// object's layer is its layer; the object's scale applies to its shape. A collider also takes presses (it is a
/// Raycastable) but, with no handler, stops none.
class Collider2D : public Component, public Raycastable {
public:
    glm::vec2 offset{0};
    bool isTrigger = false;
    // The surface, read when the collider joins the physics world: 0 bounces not at all, 1 keeps all its speed.
    float friction = 0.4f;
    float bounciness = 0;

    /// World-space bounds on x and y.
    virtual std::pair<glm::vec2, glm::vec2> bounds() const = 0;
    /// Whether a point in the object's local space lies inside.
    virtual bool ContainsLocal(glm::vec2 local) const = 0;
    /// The shape in the object's own space, before its scale.
    virtual ColliderShape LocalShape() const = 0;
    /// Whether `LocalShape()` now differs from `last`.
    virtual bool ShapeChanged(const ColliderShape& last) const { return !(LocalShape() == last); }
    /// Whether a world point lies inside, by the shape alone (no world needed).
    bool OverlapPoint(glm::vec2 world) const;
    /// Whether two colliders' bounds meet on x and y, edges included; depth does not count.
    static bool BoundsOverlap(const Collider2D& a, const Collider2D& b);

    /// The rigid body it moves with, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    /// The other colliders that overlap it now (as the world sees this frame's transforms), in a stable order;
    /// answers how many.
    int OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const;
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(std::uint32_t layerMask = kAllLayers) const;

    bool HitTest(glm::vec2 world) const override { return OverlapPoint(world); }
    bool BlocksPointer() const override { return false; }
    SortKey PickKey() const override { return PickKeyOf(*this); }
    Component& AsComponent() override { return *this; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Type<Collider2D>& type);
};

/// A box; added at run time it fits the object's sprite, or is 1 x 1 without one.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{-1};  // negative: not set in data, fit the sprite

    void Awake() override;
    std::pair<glm::vec2, glm::vec2> bounds() const override;
    bool ContainsLocal(glm::vec2 local) const override;
    ColliderShape LocalShape() const override;
    static void Describe(Type<BoxCollider2D>& type);
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    std::pair<glm::vec2, glm::vec2> bounds() const override;
    bool ContainsLocal(glm::vec2 local) const override;
    ColliderShape LocalShape() const override;
    static void Describe(Type<CircleCollider2D>& type);
};

}  // namespace Engine
