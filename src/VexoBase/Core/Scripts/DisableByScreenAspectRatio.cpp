/*
 * Compares the main camera's aspect with a limit once, in `Awake`.
 */
#include "VexoBase/Core/Scripts/DisableByScreenAspectRatio.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"

namespace VexoBase::Core::Scripts {

void DisableByScreenAspectRatio::Awake() {
    Engine::Camera* camera = Engine::Camera::main();
    // At 1.5, a 4:3 view (1.33) is hidden and 16:9 (1.78) stays. Without a camera nothing changes.
    if (camera && camera->aspect() <= minScreenRatioToDisable) object().SetActive(false);
}

void DisableByScreenAspectRatio::Describe(Engine::Type<DisableByScreenAspectRatio>& type) {
    type.Field("minScreenRatioToDisable", &DisableByScreenAspectRatio::minScreenRatioToDisable);
}

}  // namespace VexoBase::Core::Scripts
