/*
 * Turns the local pose of an object into its world pose and back. World values are worked out by
 * recursion through the parents on each call and nothing is cached, so a change to an ancestor
 * shows at once, at a cost that grows with depth. World setters store a local value, converted
 * through the parent's current pose.
 */
#include "Engine/Scene/Transform.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "Engine/Scene/Object.h"

namespace Engine {

// Rotations compose as z, then x, then y, the usual order for 2D games with a flip about y.
glm::quat EulerRotation(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first: with (0, 180, 90) the x axis is turned onto y by z, and the
    // turn about y then leaves it there.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

namespace {

glm::vec3 ToEuler(glm::quat q) {
    glm::mat4 m = glm::mat4_cast(q);
    float x = 0, y = 0, z = 0;
    glm::extractEulerAngleYXZ(m, y, x, z);
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    // Brings each angle into 0 to 360: -90 becomes 270, while -0.0001 would become 359.9999 and is
    // taken as 0.
    for (int i = 0; i < 3; ++i) {
        if (d[i] < 0) d[i] += 360.0f;
        if (d[i] >= 359.9995f) d[i] = 0;
    }
    return d;
}

}  // namespace

glm::mat4 SafeInverse(const glm::mat4& m) {
    float det = glm::determinant(m);
    if (std::abs(det) > 1e-12f) return glm::inverse(m);
    // A zero scale: invert the 2D part where it can be, otherwise give back only the translation.
    glm::mat4 r(1.0f);
    glm::vec3 cols[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
    for (int i = 0; i < 3; ++i) {
        // For perpendicular columns, dividing each by its squared length and transposing gives the
        // inverse: a column (2, 0, 0) becomes the row (0.5, 0, 0). A zero column stays zero
        // instead of dividing by zero.
        float len2 = glm::dot(cols[i], cols[i]);
        r[i] = len2 > 1e-12f ? glm::vec4(cols[i] / len2, 0.0f) : glm::vec4(0.0f);
    }
    r = glm::transpose(r);
    r[3] = glm::vec4(-glm::vec3(r * glm::vec4(glm::vec3(m[3]), 0.0f)), 1.0f);
    return r;
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { localRotation_ = EulerRotation(degrees); }

glm::mat4 Transform::localMatrix() const {
    // Scale acts first, then rotation, then translation: with scale 2, 90 degrees about z and
    // position (5, 0, 0), the point (1, 0, 0) lands on (5, 2, 0).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorld() const {
    Object* p = owner_.parent();
    return p ? p->transform().localToWorld() * localMatrix() : localMatrix();
}

glm::mat4 Transform::worldToLocal() const { return SafeInverse(localToWorld()); }

glm::vec3 Transform::position() const {
    Object* p = owner_.parent();
    return p ? p->transform().TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(glm::vec3 world) {
    Object* p = owner_.parent();
    // Under a parent whose world z scale is 0, SafeInverse gives a local z of 0 for whatever world
    // z is passed.
    localPosition_ = p ? p->transform().InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    Object* p = owner_.parent();
    return p ? p->transform().rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(glm::quat r) {
    Object* p = owner_.parent();
    // Undoes the parent's turn first: 90 degrees about z under a parent at 30 stores 60.
    localRotation_ = p ? glm::inverse(p->transform().rotation()) * r : r;
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }

glm::vec3 Transform::lossyScale() const {
    Object* p = owner_.parent();
    return p ? p->transform().lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const { return glm::vec3(localToWorld() * glm::vec4(local, 1)); }
glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1));
}
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

}  // namespace Engine
