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
    if (OnSafeAreaChanged) OnSafeAreaChanged(glm::vec4(r));
    glm::vec2 screen(Screen::size());
    panel_->anchorMin = glm::vec2(r.x, r.y) / screen;
    panel_->anchorMax = glm::vec2(r.x + r.z, r.y + r.w) / screen;
    Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", object().name(), r.x,
              r.y, r.z, r.w, int(screen.x), int(screen.y));
}

void SafeArea::Describe(Type<SafeArea>&) {}

}  // namespace Engine
