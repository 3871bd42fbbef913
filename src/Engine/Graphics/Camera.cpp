/*
 * Maps between screen pixels, viewport fractions and world units for an orthographic view. Enabled
 * cameras enter a shared list from which main() picks, and the conversions all take their visible
 * extent from VisibleHalfHeight, so drawing and picking agree.
 */
#include "Engine/Graphics/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "Engine/Scene/Object.h"

namespace Engine {
namespace {
std::vector<Camera*>& cameras() {
    static std::vector<Camera*> list;
    return list;
}
glm::ivec2 screenSize{1280, 720};
glm::ivec4 safeInset{0};  // left, bottom, right, top in pixels
}  // namespace

glm::ivec2 Screen::size() { return screenSize; }
// At least one pixel each way, which keeps later divisions by the size valid.
void Screen::SetSize(glm::ivec2 pixels) { screenSize = glm::max(pixels, glm::ivec2(1)); }
glm::ivec4 Screen::safeArea() {
    // With 1280 x 720 and insets 50, 20, 30, 0 this gives 50, 20, 1200, 700.
    return {safeInset.x, safeInset.y, screenSize.x - safeInset.x - safeInset.z,
            screenSize.y - safeInset.y - safeInset.w};
}
void Screen::SetSafeInsets(glm::ivec4 pixels) { safeInset = glm::max(pixels, glm::ivec4(0)); }

void Camera::OnEnable() { cameras().push_back(this); }
void Camera::OnDisable() { std::erase(cameras(), this); }

// "First" means the order of enabling: a camera disabled and enabled again moves to the back. Null
// when none is enabled.
Camera* Camera::main() {
    for (Camera* c : cameras())
        if (c->object().CompareTag("MainCamera")) return c;
    return cameras().empty() ? nullptr : cameras().front();
}

float Camera::aspect() const {
    glm::ivec2 s = Screen::size();
    return float(s.x) / float(std::max(1, s.y));
}

float Camera::VisibleHalfHeight(float screenAspect) const {
    // At 4:3 the default 5.4 becomes 7.2, so the half width stays 9.6 as at 16:9; wider screens
    // keep 5.4 and show more width.
    return std::max(orthographicSize, orthographicSize * kStageAspect / std::max(screenAspect, 0.01f));
}

glm::mat4 Camera::ViewProjection(float screenAspect) const {
    float h = VisibleHalfHeight(screenAspect);
    float w = h * screenAspect;
    glm::vec3 p = transform().position();
    glm::mat4 projection = glm::ortho(-w, w, -h, h, -1000.0f, 1000.0f);
    // The camera's z is left out, so moving it in depth changes nothing in the picture.
    glm::mat4 view = glm::translate(glm::mat4(1.0f), -glm::vec3(p.x, p.y, 0));
    return projection * view;
}

glm::vec2 Camera::VisibleHalfExtent(glm::ivec2 screen) const {
    float a = float(screen.x) / float(std::max(1, screen.y));
    float h = VisibleHalfHeight(a);
    return {h * a, h};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 pixels, glm::ivec2 screen) const {
    // Pixel y grows downwards and viewport y upwards, hence the flip.
    glm::vec2 viewport(pixels.x / float(screen.x), 1.0f - pixels.y / float(screen.y));
    return ViewportToWorldPoint(viewport, screen);
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec2 viewport, glm::ivec2 screen) const {
    glm::vec2 half = VisibleHalfExtent(screen);
    glm::vec3 p = transform().position();
    // Viewport 0.75 with a half width of 9.6 lies 4.8 units right of the camera.
    return {p.x + (viewport.x * 2 - 1) * half.x, p.y + (viewport.y * 2 - 1) * half.y, 0};
}

glm::vec2 Camera::WorldToScreenPoint(glm::vec3 world, glm::ivec2 screen) const {
    glm::vec2 half = VisibleHalfExtent(screen);
    glm::vec3 p = transform().position();
    glm::vec2 viewport((world.x - p.x) / half.x * 0.5f + 0.5f, (world.y - p.y) / half.y * 0.5f + 0.5f);
    return {viewport.x * float(screen.x), (1 - viewport.y) * float(screen.y)};
}

void Camera::Describe(Type<Camera>& type) {
    type.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace Engine
