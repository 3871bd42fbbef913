#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "Engine/UI/RectTransform.h"

namespace Engine {

class Renderer2D;
class Texture;

/// Draws `r` (local units under `m`) with rounded corners of `radius` and an edge that fades over `softness`, centred
/// on the outline, in premultiplied `color`. The corner picture for each ratio is made once and shared; `holder`
/// keeps the one used alive until the frame is drawn (the caller must release it while the graphics device lives).
void DrawRoundedRect(Renderer2D& out, const glm::mat4& m, const Rect& r, float radius, float softness,
                     const glm::vec4& color, std::shared_ptr<Texture>& holder);

}  // namespace Engine
