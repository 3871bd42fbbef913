#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Lifetime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"

namespace Engine {

/// The stages of a camera rig's update, in order; `Body` places the camera.
enum class CameraStage { Body = 0, Aim = 1, Noise = 2, Finalize = 3 };

/// A component on a rig's object that changes what the rig computes: the rig calls it after each of its stages
/// with the camera position found so far, which it may change.
class CameraRigExtension {
public:
    virtual ~CameraRigExtension() = default;
    virtual void PostPipelineStageCallback(CameraStage stage, glm::vec3& rawPosition) const = 0;
};

/// Drives a camera (the main camera unless set) while it is enabled. Each late update: the body stage puts the
/// camera at `follow` plus `followOffset` (easing towards it when `damping` is above 0; where it found the camera
/// when nothing is followed); the aim and noise stages keep that position, since the rig neither turns nor shakes
/// the camera; the finalize stage hands it on. After each stage the enabled extensions on the rig's object may
/// change it, in component order. Then the camera goes there. When the rig is disabled or destroyed it puts the
/// camera back where it found it, so whatever comes next finds the camera in its place.
class CameraRig : public Component {
public:
    Handle<Camera> camera;
    Handle<Object> follow;
    glm::vec3 followOffset{0, 0, -10};
    float damping = 0;  // seconds in which the body closes most of the distance to its goal; 0 keeps up at once

    /// The position that the last update gave the camera.
    glm::vec3 rawPosition() const { return raw_; }
    /// Where the camera stood when the rig took it, and goes back to.
    glm::vec3 homePosition() const { return home_; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void Describe(Type<CameraRig>& type);

private:
    void RunStage(CameraStage stage, glm::vec3& position) const;

    Handle<Camera> driven_;
    glm::vec3 home_{0};
    glm::vec3 raw_{0};
    bool placed_ = false;  // whether an update has placed the body since the rig took the camera
};

}  // namespace Engine
