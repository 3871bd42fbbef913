/*
 * Resizes a bar so that it grows by a screen inset. Awake works out the pixels per canvas unit and
 * saves the bar's original size, and Refresh then applies the inset, at once and again whenever
 * Update finds a changed safe area.
 */
#include "KidsAppPlugin/Modules/Utils/DirectionalSafeArea.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"

void DirectionalSafeArea::Awake() {
    const glm::vec2 screen(Engine::Screen::size());
    auto* scaler = object().GetComponentInParent<Engine::CanvasScaler>();
    if (scaler && scaler->referenceResolution.x > 0 && scaler->referenceResolution.y > 0) {
        const float m = scaler->matchWidthOrHeight;
        // Blends the height and width ratios: a 1080 x 2400 screen, a 1080 x 1920 reference and a
        // match of 0.5 give 0.5 * 1.25 + 0.5 * 1 = 1.125.
        _offset = m * (screen.y / scaler->referenceResolution.y) + (1 - m) * (screen.x / scaler->referenceResolution.x);
    } else {
        Engine::Log::Error("{}: DirectionalSafeArea needs a canvas scaler with a reference resolution above it",
                           object().name());
    }
    // Grown divides by this, so it must not be zero.
    if (_offset <= 0) _offset = 1;
    _panel = object().GetComponent<Engine::RectTransform>();
    if (_panel) _orginalPanelSize = _panel->sizeDelta;
    Refresh();
}

void DirectionalSafeArea::Update() { Refresh(); }

glm::vec2 DirectionalSafeArea::Grown(Type type, glm::vec2 original, glm::ivec4 r, glm::ivec2 screen, float offset) {
    switch (type) {
        case Type::Top: return {original.x, original.y + float(r.y) / offset};
        // With a screen height of 2400, r.y = 90, r.w = 2200 and offset 2, this adds (2400 - 2290)
        // / 2 = 55, while Top adds 45.
        case Type::Bottom: return {original.x, original.y + float(screen.y - (r.w + r.y)) / offset};
        case Type::Left: return {original.x + float(r.x) / offset, original.y};
        case Type::Right: return {original.x + float(screen.x - (r.z + r.x)) / offset, original.y};
    }
    return original;
}

void DirectionalSafeArea::Refresh() {
    if (!_panel) return;
    const glm::ivec4 r = Engine::Screen::safeArea();
    if (r == _lastSafeArea) return;
    _lastSafeArea = r;
    // Starts from the saved size, not the current one, so repeated changes do not add up.
    _panel->sizeDelta = Grown(type, _orginalPanelSize, r, Engine::Screen::size(), _offset);
}

void DirectionalSafeArea::Describe(Engine::Type<DirectionalSafeArea>& t) {
    t.Field("type", &DirectionalSafeArea::type);
}
