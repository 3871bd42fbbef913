#pragma once

#include <glm/glm.hpp>

#include "Engine/Graphics/Camera.h"

namespace VexoBase::GameTemplates::UtilityScripts {

/// The world size that the main camera shows (W, H), zero without one. The engine's camera shows more height on
/// screens narrower than the stage, so the height is the visible one, which is twice the orthographic size on
/// screens at least as wide as the stage.
inline glm::vec2 VisibleScreenSize() {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return glm::vec2(0);
    float aspect = camera->aspect();
    float h = 2 * camera->VisibleHalfHeight(aspect);
    return {h * aspect, h};
}

}  // namespace VexoBase::GameTemplates::UtilityScripts
