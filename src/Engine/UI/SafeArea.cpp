/*
 * Turns the screen's safe area into anchor fractions on a UI rectangle. Awake looks up the
 * rectangle and both it and Update run the same check, which ends at once while the area is
 * unchanged. FitAnchors and LogApplied are static and use no component state, so other code can
 * share them.
 */
#include "Engine/UI/SafeArea.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void SafeArea::Awake() {
    panel_ = object().GetComponent<RectTransform>();
    if (panel_) Refresh();
}

void SafeArea::Update() {
    if (panel_) Refresh();
}

void SafeArea::Refresh() {
    glm::ivec4 r = Screen::safeArea();
    if (r == lastSafeArea_) return;
    lastSafeArea_ = r;
    // Listeners hear of the new area before the anchors move.
    if (OnSafeAreaChanged) OnSafeAreaChanged(glm::vec4(r));
    FitAnchors(*panel_, r, true, true);
    LogApplied(object(), r);
}

void SafeArea::FitAnchors(RectTransform& panel, glm::ivec4 r, bool horizontal, bool vertical) {
    glm::vec2 screen(Screen::size());
    if (screen.x <= 0 || screen.y <= 0) return;
    // Pixels become fractions: on a screen 2000 high, y=100 and h=1800 give anchors 0.05 and 0.95.
    glm::vec2 min = glm::vec2(r.x, r.y) / screen, max = glm::vec2(r.x + r.z, r.y + r.w) / screen;
    if (horizontal) {
        panel.anchorMin.x = min.x;
        panel.anchorMax.x = max.x;
    }
    if (vertical) {
        panel.anchorMin.y = min.y;
        panel.anchorMax.y = max.y;
    }
}

void SafeArea::LogApplied(const Object& object, glm::ivec4 r) {
    glm::ivec2 screen = Screen::size();
    Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", object.name(), r.x, r.y,
              r.z, r.w, screen.x, screen.y);
}

void SafeArea::Describe(Type<SafeArea>&) {}

}  // namespace Engine
