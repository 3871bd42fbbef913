#pragma once

#include <glm/glm.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameTemplates::UtilityScripts {

/// The stages of a camera rig's update, in order; `Body` places the camera.
enum class CameraStage { Body = 0, Aim = 1, Noise = 2, Finalize = 3 };

/// A camera-rig extension that pins the camera on chosen axes. The rig calls it after each of its stages with the
/// camera position it has computed so far; after the body stage each locked axis takes `CameraPosition`'s value.
class CameraLockAtPosition : public Engine::Component {
public:
    bool LockX = false, LockY = false, LockZ = false;
    glm::vec3 CameraPosition{0};

    void PostPipelineStageCallback(CameraStage stage, glm::vec3& rawPosition) const;

    static void Describe(Engine::Type<CameraLockAtPosition>& type);
};

}  // namespace VexoBase::GameTemplates::UtilityScripts
