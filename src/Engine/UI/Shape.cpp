/*
 * Draws a rounded rectangle in one colour through DrawRoundedRect, with `picture_` keeping the
 * corner texture alive for the batcher.
 */
#include "Engine/UI/Shape.h"

#include <algorithm>

#include "Engine/Graphics/Texture.h"
#include "Engine/UI/RoundedRectInternal.h"

namespace Engine {
namespace {
constexpr float kEdgePixels = 1.5f;  // the outline's smoothing, in screen pixels
}

void Shape::DrawGraphic(Renderer2D& out, const glm::mat4& m, const Rect& r) {
    // Converting to local units keeps the smoothed edge equally wide on screen at any scale.
    DrawRoundedRect(out, m, r, cornerRadius(), kEdgePixels * localUnitsPerPixel(), Premultiply(color), picture_);
}

float Shape::cornerRadius() const {
    Rect r = rectTransform().rect();
    // A radius of 20 on a 100 x 30 rectangle becomes 15.
    return std::clamp(radius, 0.0f, std::min(r.size.x, r.size.y) * 0.5f);
}

void Shape::Describe(Type<Shape>& type) { type.Base<Graphic>().Field("radius", &Shape::radius); }

}  // namespace Engine
