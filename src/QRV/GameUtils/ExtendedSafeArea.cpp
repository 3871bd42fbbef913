/*
 * Compares the screen's safe area with the last one applied on each update, and refits the anchors
 * only when it differs.
 */
#include "QRV/GameUtils/ExtendedSafeArea.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeArea.h"

namespace QRV::GameUtils {

void ExtendedSafeArea::Awake() {
    _panel = object().GetComponent<Engine::RectTransform>();
    if (!_panel) {
        Engine::Log::Error("{}: ExtendedSafeArea needs a RectTransform on its object", object().name());
        return;
    }
    Refresh();
}

void ExtendedSafeArea::Update() {
    if (_panel) Refresh();
}

void ExtendedSafeArea::Refresh() {
    const glm::ivec4 r = Engine::Screen::safeArea();
    if (r == _lastSafeArea) return;
    // The remembered value starts as all zeros, so an all-zero area at creation counts as already
    // applied and leaves the anchors alone.
    _lastSafeArea = r;
    // FullScreen makes both flags true; Width gives true and false.
    const bool width = safeAreaType != SafeAreaType::Height;
    const bool height = safeAreaType != SafeAreaType::Width;
    Engine::SafeArea::FitAnchors(*_panel, r, width, height);
    Engine::SafeArea::LogApplied(object(), r);
}

void ExtendedSafeArea::Describe(Engine::Type<ExtendedSafeArea>& type) {
    type.Field("safeAreaType", &ExtendedSafeArea::safeAreaType);
}

}  // namespace QRV::GameUtils
