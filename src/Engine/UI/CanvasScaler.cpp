/*
 * Works out the pixels per canvas unit that Canvas::Fit multiplies and divides by.
 */
#include "Engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFor(glm::ivec2 screen) const {
    // A reference without a positive size also takes the constant factor, and the floor keeps the
    // result above zero for the division in Canvas::Fit.
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return std::max(scaleFactor, 1e-4f);
    // For an 800 by 600 reference on 1600 by 600, the logs are 1 and 0: Expand gives 1, Shrink 2,
    // and a match of 0.5 about 1.41.
    float byWidth = std::log2(float(screen.x) / referenceResolution.x);
    float byHeight = std::log2(float(screen.y) / referenceResolution.y);
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::exp2(std::min(byWidth, byHeight));
        case ScreenMatchMode::Shrink: return std::exp2(std::max(byWidth, byHeight));
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * m);
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
}

}  // namespace Engine
