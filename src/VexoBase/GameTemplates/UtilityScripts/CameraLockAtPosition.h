#pragma once

#include <glm/glm.hpp>

#include "Engine/Graphics/CameraRig.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameTemplates::UtilityScripts {

using CameraStage = Engine::CameraStage;

/// A camera-rig extension that pins the camera on chosen axes: it sits beside an `Engine::CameraRig`, which calls it
/// after each of its stages with the camera position computed so far; after the body stage each locked axis takes
/// `CameraPosition`'s value.
class CameraLockAtPosition : public Engine::Component, public Engine::CameraRigExtension {
public:
    bool LockX = false, LockY = false, LockZ = false;
    glm::vec3 CameraPosition{0};

    void PostPipelineStageCallback(CameraStage stage, glm::vec3& rawPosition) const override;

    static void Describe(Engine::Type<CameraLockAtPosition>& type);
};

}  // namespace VexoBase::GameTemplates::UtilityScripts
