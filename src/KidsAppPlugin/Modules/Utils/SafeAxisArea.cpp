/*
 * Keeps one direction of a rectangle's anchors in step with the safe area: Awake looks the
 * rectangle up and fits it, and Update compares areas each frame, so the fit is redone only when
 * the area changes.
 */
#include "KidsAppPlugin/Modules/Utils/SafeAxisArea.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeArea.h"

void SafeAxisArea::Awake() {
    _panel = object().GetComponent<Engine::RectTransform>();
    Refresh();
}

void SafeAxisArea::Update() { Refresh(); }

void SafeAxisArea::Refresh() {
    if (!_panel) return;
    const glm::ivec4 r = Engine::Screen::safeArea();
    if (r != _lastSafeArea) {
        _lastSafeArea = r;
        Engine::SafeArea::FitAnchors(*_panel, r, horizontal_, !horizontal_);
        _bottomMargin = float(r.y);
        Engine::SafeArea::LogApplied(object(), r);
    }
    if (OnBottomMarginChanged) OnBottomMarginChanged(_bottomMargin);
}
