/*
 * Fits the object to the visible screen in a routine that Awake starts. The routine waits a frame
 * before it measures a collider, and again between scaling and anchoring, so the final scale and
 * place are not there yet when Awake returns.
 */
#include "VexoBase/GameTemplates/UtilityScripts/AutoScale.h"

#include <algorithm>

#include "Engine/Scene/Object.h"
#include "VexoBase/GameTemplates/UtilityScripts/AnchorToSide.h"
#include "VexoBase/GameTemplates/UtilityScripts/ScreenSizeInternal.h"

namespace VexoBase::GameTemplates::UtilityScripts {

void AutoScale::Awake() { StartRoutine(ScaleToScreen()); }

Engine::Routine AutoScale::ScaleToScreen() {
    if (_getSizeFromBoxCollider) {
        // Back to scale 1 before measuring, or the present scale would be counted in the size.
        transform().SetLocalScale(glm::vec3(1));
        co_await Engine::NextFrame{};
        if (_boxCollider) {
            auto [min, max] = _boxCollider->bounds();
            _size = max - min;
        }
    }
    glm::vec2 screen = VisibleScreenSize();
    float t = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    // For a screen of 8 by 10, a size of 4 by 4, t = 0.5 and a percent of 0.4: the ratios 2 and
    // 2.5 blend to 2.25, giving 0.9.
    float s = glm::mix(screen.x / _size.x, screen.y / _size.y, t) * _scalePercent;
    // The minimum is applied last, so it wins if it exceeds the maximum.
    _scaleValue = std::max(std::min(s, _maxScale), _minScale);
    transform().SetLocalScale(glm::vec3(_scaleValue));
    co_await Engine::Seconds(AnchorDelay);
    if (auto* anchor = object().GetComponent<AnchorToSide>()) anchor->Anchor();
}

void AutoScale::Describe(Engine::Type<AutoScale>& type) {
    type.Field("_size", &AutoScale::_size)
        .Field("_getSizeFromBoxCollider", &AutoScale::_getSizeFromBoxCollider)
        .Field("_boxCollider", &AutoScale::_boxCollider)
        .Field("_matchWidthOrHeight", &AutoScale::_matchWidthOrHeight)
        .Field("_scalePercent", &AutoScale::_scalePercent)
        .Field("_minScale", &AutoScale::_minScale)
        .Field("_maxScale", &AutoScale::_maxScale);
}

}  // namespace VexoBase::GameTemplates::UtilityScripts
