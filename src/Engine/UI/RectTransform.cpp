#include "Engine/UI/RectTransform.h"

#include <algorithm>
#include <vector>

#include "Engine/Scene/Object.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine {
namespace {
std::vector<RectTransform*>& rects() {
    static std::vector<RectTransform*> list;
    return list;
}
}  // namespace

/// The steps of one layout, top-down: fit the size, place from the parent, arrange the children, go down.
class LayoutPass {
public:
    /// `parent` is the parent's rectangle, passed down so that no rectangle is worked out again up the tree for
    /// each of its descendants; null at the top.
    static void Place(RectTransform& rt, const Rect* parent) {
        Object& o = rt.object();
        auto* canvas = o.GetComponent<Canvas>();
        if (canvas && canvas->isActiveAndEnabled()) canvas->Fit(rt);
        if (auto* fitter = o.GetComponent<ContentSizeFitter>(); fitter && fitter->isActiveAndEnabled()) fitter->Fit(rt);
        Transform& t = rt.transform();
        glm::vec2 local(t.localPosition());
        // Someone moved it since the last pass: keep that as its position.
        if (rt.placedOnce_ && local != rt.placed_) rt.anchoredPosition += local - rt.placed_;
        if (parent) {
            glm::vec2 lo = parent->min + rt.anchorMin * parent->size, hi = parent->min + rt.anchorMax * parent->size;
            glm::vec2 anchorPoint = lo + (hi - lo) * rt.pivot;
            t.SetLocalPosition(anchorPoint + rt.anchoredPosition);
        } else if (!canvas) {
            t.SetLocalPosition(rt.anchoredPosition);
        }
        rt.placed_ = glm::vec2(t.localPosition());
        rt.placedOnce_ = true;
        if (auto* group = o.GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) group->Arrange(rt);
        if (o.children().empty()) return;
        // As rect() has it, from the size of the parent's rectangle rather than from the parent again.
        const glm::vec2 size =
            parent ? (rt.anchorMax - rt.anchorMin) * parent->size + rt.sizeDelta : glm::vec2(rt.sizeDelta);
        const Rect mine{-rt.pivot * size, size};
        for (auto& child : o.children())
            if (child->activeSelf())
                if (auto* c = child->GetComponent<RectTransform>(); c && c->enabled()) Place(*c, &mine);
    }

    /// Graphics under a canvas draw in the order of the tree, the later on top.
    static void Number(Object& o, int& next) {
        if (!o.activeSelf()) return;
        for (auto& c : o.components())
            if (auto* g = dynamic_cast<Graphic*>(c.get())) g->drawIndex_ = next++;
        for (auto& child : o.children()) Number(*child, next);
    }
};

RectTransform* ParentRect(const Component& c) {
    Object* parent = c.object().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::size() const {
    RectTransform* parent = ParentRect(*this);
    return parent ? (anchorMax - anchorMin) * parent->size() + sizeDelta : sizeDelta;
}

Rect RectTransform::rect() const {
    glm::vec2 s = size();
    return Rect{-pivot * s, s};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.min, 0}), t.TransformPoint({r.min.x, r.max().y, 0}), t.TransformPoint({r.max(), 0}),
            t.TransformPoint({r.max().x, r.min.y, 0})};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float span = this->size()[axis] - sizeDelta[axis];
    sizeDelta[axis] = size - span;
}

void RectTransform::ForceUpdate() {
    if (RectTransform* parent = ParentRect(*this)) {
        const Rect around = parent->rect();
        LayoutPass::Place(*this, &around);
    } else {
        LayoutPass::Place(*this, nullptr);
    }
}

void RectTransform::LayoutAll() {
    // Kept between passes, so that a warm layout allocates nothing.
    static std::vector<Handle<RectTransform>> tops;
    tops.clear();
    for (RectTransform* rt : rects())
        if (!ParentRect(*rt)) tops.emplace_back(rt);
    for (auto& rt : tops)
        if (rt && rt->isActiveAndEnabled()) LayoutPass::Place(*rt, nullptr);
    tops.clear();
    for (Canvas* canvas : Canvas::All()) {
        int next = 0;
        if (canvas->isActiveAndEnabled()) LayoutPass::Number(canvas->object(), next);
    }
}

void RectTransform::OnEnable() { rects().push_back(this); }
void RectTransform::OnDisable() { std::erase(rects(), this); }

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace Engine
