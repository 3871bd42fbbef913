/*
 * Overwrites the locked axes through the position reference passed in, so the caller sees the
 * change directly, and leaves the other axes as computed.
 */
#include "VexoBase/GameTemplates/UtilityScripts/CameraLockAtPosition.h"

namespace VexoBase::GameTemplates::UtilityScripts {

void CameraLockAtPosition::PostPipelineStageCallback(CameraStage stage, glm::vec3& rawPosition) const {
    // The enabled test is made here, so disabling the component releases the locked axes from the
    // next call on.
    if (stage != CameraStage::Body || !enabled()) return;
    if (LockX) rawPosition.x = CameraPosition.x;
    if (LockY) rawPosition.y = CameraPosition.y;
    if (LockZ) rawPosition.z = CameraPosition.z;
}

void CameraLockAtPosition::Describe(Engine::Type<CameraLockAtPosition>& type) {
    type.Field("LockX", &CameraLockAtPosition::LockX)
        .Field("LockY", &CameraLockAtPosition::LockY)
        .Field("LockZ", &CameraLockAtPosition::LockZ)
        .Field("CameraPosition", &CameraLockAtPosition::CameraPosition);
}

}  // namespace VexoBase::GameTemplates::UtilityScripts
