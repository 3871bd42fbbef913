#pragma once

#include <glm/glm.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
/// How a screen of another shape than the reference is met: by the blend of `matchWidthOrHeight`, by expanding the
/// canvas so that the whole reference shows, or by shrinking it so that the reference fills the screen.
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

/// Sets how many screen pixels a unit of its canvas is. Scaling with the screen blends, on a log scale, the ratios of
/// the screen's width and height to the reference resolution: a match of 0 follows the width, 1 the height.
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // constant pixel size

    /// Pixels per canvas unit on a screen of that size.
    float ScaleFor(glm::ivec2 screen) const;

    static void Describe(Type<CanvasScaler>& type);
};

}  // namespace Engine
