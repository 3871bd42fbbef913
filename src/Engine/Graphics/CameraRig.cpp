/*
 * Holds a camera between enable and disable and gives it a new position once per late update.
 * Easing starts from the position the last update stored, not from the camera's transform, so
 * whatever the extensions changed carries over into the next frame.
 */
#include "Engine/Graphics/CameraRig.h"

#include <cmath>

#include "Engine/Core/Runtime.h"

namespace Engine {

void CameraRig::OnEnable() {
    Camera* target = camera ? camera.get() : Camera::main();
    driven_ = Handle<Camera>(target);
    // Makes the first update jump to its goal; easing starts with the second.
    placed_ = false;
    if (target) home_ = raw_ = target->transform().position();
}

void CameraRig::OnDisable() {
    if (driven_) driven_->transform().SetPosition(home_);
    driven_ = Handle<Camera>();
}

void CameraRig::LateUpdate() {
    if (!driven_) return;
    glm::vec3 goal = follow ? follow->transform().position() + followOffset : home_;
    glm::vec3 position = goal;
    if (placed_ && damping > 0) {
        // Exponential easing: the same share of the distance goes in equal times, whatever the frame rate.
        float dt = Runtime::Current().deltaTime();
        // With `damping` 0.5 and a frame of 0.5 seconds the share is 1 - exp(-1), so about 63% of
        // the distance closes.
        position = raw_ + (goal - raw_) * (1 - std::exp(-dt / damping));
    }
    placed_ = true;
    for (CameraStage stage : {CameraStage::Body, CameraStage::Aim, CameraStage::Noise, CameraStage::Finalize})
        RunStage(stage, position);
    raw_ = position;
    driven_->transform().SetPosition(position);
}

void CameraRig::RunStage(CameraStage stage, glm::vec3& position) const {
    for (auto& c : object().components())
        if (auto* extension = dynamic_cast<const CameraRigExtension*>(c.get()); extension && c->enabled())
            extension->PostPipelineStageCallback(stage, position);
}

void CameraRig::Describe(Type<CameraRig>& type) {
    type.Field("camera", &CameraRig::camera)
        .Field("follow", &CameraRig::follow)
        .Field("followOffset", &CameraRig::followOffset)
        .Field("damping", &CameraRig::damping);
}

}  // namespace Engine
