#include "Engine/Graphics/ScenePainter.h"

#include <algorithm>
#include <functional>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {
constexpr std::uint64_t kHashPrime = 1099511628211ull;
// How far past the edge of the view a renderer's bounds may lie and still be drawn: shadows, text that
// overflows its rectangle and turned particles reach a little beyond the bounds they report.
constexpr float kCullMargin = 1.0f;

// Whether a renderer may draw inside the view. Masks are always drawn: the stencil they leave is read by
// pictures that may be on screen. Bounds that are empty say nothing, so they are drawn too.
bool MayShow(const Renderer& r, glm::vec2 lo, glm::vec2 hi) {
    if (dynamic_cast<const SpriteMask*>(&r)) return true;
    auto [min, max] = r.bounds();
    if (min.x > max.x || min.y > max.y) return true;
    return max.x >= lo.x && min.x <= hi.x && max.y >= lo.y && min.y <= hi.y;
}
}  // namespace

namespace {

// Reuses the buffers it is given, so that a frame no bigger than an earlier one allocates nothing.
void SortInto(std::vector<std::pair<SortKey, Renderer*>>& keyed, std::vector<Renderer*>& out) {
    keyed.clear();
    for (Renderer* r : Renderer::All())
        if (r->isActiveAndEnabled()) keyed.emplace_back(r->sortKey(), r);
    std::sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    out.clear();
    for (auto& [k, r] : keyed) out.push_back(r);
}

}  // namespace

void ScenePainter::Paint(glm::ivec2 target) {
    Prepare(target);
    Submit();
}

bool ScenePainter::Prepare(glm::ivec2 target) {
    Camera* camera = Camera::main();
    float aspect = float(target.x) / float(std::max(1, target.y));
    // With no camera nothing is drawn but the clear.
    renderer_.Begin(camera ? camera->ViewProjection(aspect) : glm::mat4(0), target);
    if (camera) {
        SortInto(keyed_, order_);
        // What lies wholly outside the view (panels parked below the screen, goods that have slid away) is
        // not handed to the batcher at all.
        glm::vec2 centre(camera->transform().position());
        glm::vec2 half = camera->VisibleHalfExtent(target) + kCullMargin;
        std::erase_if(order_, [&](Renderer* r) { return !MayShow(*r, centre - half, centre + half); });
        // Pages that pictures set since their scene was built still have to come: they all start decoding on
        // workers before the first of them is waited for, rather than one after another on this thread.
        for (Renderer* r : order_) r->ReadAhead();
        for (Renderer* r : order_) r->Draw(renderer_);
    } else {
        order_.clear();
    }
    // A new background is a new picture too.
    std::uint64_t fingerprint = renderer_.Fingerprint();
    glm::vec4 background = BackgroundColor();
    for (int i = 0; i < 4; ++i) fingerprint = (fingerprint ^ std::hash<float>{}(background[i])) * kHashPrime;
    bool changed = fingerprint != lastFingerprint_;
    lastFingerprint_ = fingerprint;
    return changed;
}

void ScenePainter::Submit() { renderer_.End(); }

}  // namespace Engine

namespace Engine {

glm::vec4 ScenePainter::BackgroundColor() {
    Camera* camera = Camera::main();
    return camera ? camera->backgroundColor : Color(0, 0, 0, 1);
}

}  // namespace Engine
