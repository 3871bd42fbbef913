/*
 * Gives UI graphics their place in the drawing order, their bounds and their hit area, all from
 * the RectTransform that `Awake` finds or adds. Enabling registers a graphic both as a renderer
 * and as a pointer target. Drawing puts an enabled SoftShadow down first and leaves the graphic
 * itself to the subclass's `DrawGraphic`.
 */
#include "Engine/UI/Graphic.h"

#include <cmath>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/SoftShadow.h"

namespace Engine {
namespace {
// An overlay canvas sorts after the last sorting layer.
constexpr int kOverlayLayer = int(kSortingLayers.size());
}  // namespace

Canvas* Graphic::canvas() const {
    // The search starts at the graphic's own object and passes over disabled canvases.
    for (Object* o = &object(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

SortKey Graphic::sortKey() const {
    Canvas* c = canvas();
    if (!c) return Renderer::sortKey();
    SortKey k;
    k.layer = c->renderMode == RenderMode::ScreenSpaceOverlay ? kOverlayLayer : SortingLayerIndex(c->sortingLayerName);
    k.order = c->sortingOrder;
    k.depth = c->transform().position().z;
    // LayoutPass::Number hands this out in tree order, from 0 for each canvas.
    k.innerOrder = drawIndex_;
    return k;
}

std::pair<glm::vec2, glm::vec2> Graphic::bounds() const {
    Rect r = rect_->rect();
    // The last argument is the pivot as a fraction, recovered from the rectangle: a min of (-100,
    // -50) and size of (200, 50) give (0.5, 1). An empty rectangle would divide by zero, so it
    // takes 0.
    return QuadBounds(transform().localToWorld(), r.size, r.size.x * r.size.y == 0 ? glm::vec2(0) : -r.min / r.size);
}

void Graphic::Draw(Renderer2D& out) {
    glm::mat4 m = transform().localToWorld();
    Rect r = rect_->rect();
    if (auto* shadow = object().GetComponent<SoftShadow>(); shadow && shadow->isActiveAndEnabled())
        shadow->DrawUnder(out, m, r, cornerRadius(), color.a);
    DrawGraphic(out, m, r);
}

float Graphic::localUnitsPerPixel() const {
    Camera* cam = Camera::main();
    float scale = std::abs(transform().lossyScale().y);
    if (!cam || scale == 0) return 1;
    glm::ivec2 screen = Screen::size();
    // World height over pixel height, then into local units: a half extent of 5, 1000 pixels and a
    // scale of 0.01 give 10 / 1000 / 0.01 = 1.
    return 2 * cam->VisibleHalfExtent(screen).y / float(screen.y) / scale;
}

bool Graphic::HitTest(glm::vec2 world) const {
    if (!raycastTarget) return false;
    glm::vec3 local = transform().InverseTransformPoint(glm::vec3(world, transform().position().z));
    return rect_->rect().Contains(glm::vec2(local));
}

void Graphic::Awake() {
    rect_ = object().GetComponent<RectTransform>();
    if (!rect_) rect_ = object().AddComponent<RectTransform>();
}

void Graphic::OnEnable() {
    Renderer::OnEnable();
    Raycastable::Register(this);
}

void Graphic::OnDisable() {
    Renderer::OnDisable();
    Raycastable::Unregister(this);
}

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<Renderer>().Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace Engine
