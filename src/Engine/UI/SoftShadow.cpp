/*
 * Draws a shadow as a shifted, softened rounded rectangle through DrawRoundedRect, keeping its
 * corner texture in `picture_`.
 */
#include "Engine/UI/SoftShadow.h"

#include "Engine/Graphics/Texture.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RoundedRectInternal.h"

namespace Engine {

void SoftShadow::DrawUnder(Renderer2D& out, const glm::mat4& m, const Rect& r, float cornerRadius, float opacity) {
    Rect moved{r.min - glm::vec2(0, distance), r.size};
    Color c = color;
    // Fades a copy, so `color` keeps its setting from frame to frame; this must precede
    // Premultiply, which uses the alpha.
    c.a *= opacity;
    DrawRoundedRect(out, m, moved, cornerRadius, size, Premultiply(c), picture_);
}

void SoftShadow::Describe(Type<SoftShadow>& type) {
    type.Field("size", &SoftShadow::size).Field("distance", &SoftShadow::distance).Field("color", &SoftShadow::color);
}

}  // namespace Engine
