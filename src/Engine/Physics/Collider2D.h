#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

/// Base of the 2D colliders. A collider takes presses (it is a Raycastable) but, with no handler, stops none.
class Collider2D : public Component, public Raycastable {
public:
    glm::vec2 offset{0};
    bool isTrigger = false;

    /// World-space bounds on x and y.
    virtual std::pair<glm::vec2, glm::vec2> bounds() const = 0;
    /// Whether a point in the object's local space lies inside.
    virtual bool ContainsLocal(glm::vec2 local) const = 0;
    bool OverlapPoint(glm::vec2 world) const;
    /// Whether two colliders' bounds meet on x and y, edges included; depth does not count.
    static bool BoundsOverlap(const Collider2D& a, const Collider2D& b);

    bool HitTest(glm::vec2 world) const override { return OverlapPoint(world); }
    bool BlocksPointer() const override { return false; }
    SortKey PickKey() const override { return PickKeyOf(*this); }
    Component& AsComponent() override { return *this; }

    void OnEnable() override { Raycastable::Register(this); }
    void OnDisable() override { Raycastable::Unregister(this); }

    static void Describe(Type<Collider2D>& type);
};

/// A box; added at run time it fits the object's sprite, or is 1 x 1 without one.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{-1};  // negative: not set in data, fit the sprite

    void Awake() override;
    std::pair<glm::vec2, glm::vec2> bounds() const override;
    bool ContainsLocal(glm::vec2 local) const override;
    static void Describe(Type<BoxCollider2D>& type);
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    std::pair<glm::vec2, glm::vec2> bounds() const override;
    bool ContainsLocal(glm::vec2 local) const override;
    static void Describe(Type<CircleCollider2D>& type);
};

}  // namespace Engine
