/*
 * Keeps the list of enabled canvases and fits a screen-space canvas to its camera's view. Fitting
 * joins the camera's visible height with the scaler's factor, then writes both the transform and
 * the rectangle, so children can be laid out in canvas units.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>

#include "Engine/Scene/Object.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {
std::vector<Canvas*>& canvases() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

Camera* Canvas::camera() const {
    if (renderMode == RenderMode::WorldSpace) return nullptr;
    // A missing or disabled world camera falls through to the main camera.
    if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera && worldCamera->isActiveAndEnabled())
        return worldCamera.get();
    return Camera::main();
}

void Canvas::Fit(RectTransform& rt) {
    Camera* cam = camera();
    if (!cam) return;
    glm::ivec2 screen = Screen::size();
    auto* scaler = object().GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->isActiveAndEnabled() ? scaler->ScaleFor(screen) : 1.0f;
    // World units per screen pixel, times pixels per canvas unit.
    float unitsPerPixel = 2 * cam->VisibleHalfExtent(screen).y / float(screen.y);
    // With a visible half height of 5 on a screen 1000 pixels high, a pixel is 0.01 world units. A
    // factor of 2 makes the scale 0.02 and the rectangle 500 units high, which again spans 10.
    float scale = unitsPerPixel * scaleFactor_;
    Transform& t = transform();
    glm::vec3 at = cam->transform().position();
    t.SetPosition(glm::vec3(at.x, at.y, t.position().z));
    t.SetRotation(glm::quat(1, 0, 0, 0));
    // Dividing by the parent's scale cancels it; a zero axis gives 0 instead of a division by
    // zero.
    glm::vec3 parentScale = object().parent() ? object().parent()->transform().lossyScale() : glm::vec3(1);
    auto safeDivide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    t.SetLocalScale({safeDivide(scale, parentScale.x), safeDivide(scale, parentScale.y), 1});
    rt.anchorMin = rt.anchorMax = rt.pivot = glm::vec2(0.5f);
    rt.sizeDelta = glm::vec2(screen) / scaleFactor_;
    // Must follow SetPosition, since it copies the resulting local position.
    rt.anchoredPosition = glm::vec2(t.localPosition());
}

void Canvas::ForceUpdateCanvases() { RectTransform::LayoutAll(); }

const std::vector<Canvas*>& Canvas::All() { return canvases(); }

void Canvas::Awake() {
    if (!object().GetComponent<RectTransform>()) object().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { canvases().push_back(this); }
void Canvas::OnDisable() { std::erase(canvases(), this); }

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("sortingLayerName", &Canvas::sortingLayerName)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace Engine
