#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class Object;

/// The pose of an object: position, rotation and scale relative to its parent. Units are stage units
/// (100 pixels of art a unit); angles are degrees. A z scale of 0 is normal.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Object& object() const { return owner_; }

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    /// Euler angles in degrees, z last (the usual 2D angle).
    glm::vec3 localEulerAngles() const;
    void SetLocalPosition(glm::vec3 p) { localPosition_ = p; }
    void SetLocalPosition(glm::vec2 p) { localPosition_ = {p, localPosition_.z}; }
    void SetLocalRotation(glm::quat r) { localRotation_ = r; }
    void SetLocalEulerAngles(glm::vec3 degrees);
    void SetLocalScale(glm::vec3 s) { localScale_ = s; }

    /// World pose.
    glm::vec3 position() const;
    void SetPosition(glm::vec3 p);
    void SetPosition(glm::vec2 p) { SetPosition(glm::vec3(p, position().z)); }
    glm::quat rotation() const;
    void SetRotation(glm::quat r);
    glm::vec3 eulerAngles() const;
    /// The world scale, ignoring rotation's shear.
    glm::vec3 lossyScale() const;

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 right() const;
    glm::vec3 up() const;

private:
    Object& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

/// The rotation of Euler angles in degrees, as transforms read them: z first, then x, then y.
glm::quat EulerRotation(glm::vec3 degrees);

/// A 4x4 inverse that stays finite when a scale is zero: the degenerate axis maps to zero.
glm::mat4 SafeInverse(const glm::mat4& m);

}  // namespace Engine
