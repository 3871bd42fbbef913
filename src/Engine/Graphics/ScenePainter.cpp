#include "Engine/Graphics/ScenePainter.h"

#include <algorithm>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Object.h"

namespace Engine {

std::vector<Renderer*> ScenePainter::SortedRenderers() {
    std::vector<std::pair<SortKey, Renderer*>> keyed;
    for (Renderer* r : Renderer::All())
        if (r->isActiveAndEnabled()) keyed.emplace_back(r->sortKey(), r);
    std::sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Renderer*> out;
    out.reserve(keyed.size());
    for (auto& [k, r] : keyed) out.push_back(r);
    return out;
}

void ScenePainter::Paint(glm::ivec2 target) {
    Camera* camera = Camera::main();
    if (!camera) return;
    float aspect = float(target.x) / float(std::max(1, target.y));
    renderer_.Begin(camera->ViewProjection(aspect), target);
    order_ = SortedRenderers();
    for (Renderer* r : order_) r->Draw(renderer_);
    renderer_.End();
}

}  // namespace Engine

namespace Engine {

glm::vec4 ScenePainter::BackgroundColor() {
    Camera* camera = Camera::main();
    return camera ? camera->backgroundColor : Color(0, 0, 0, 1);
}

}  // namespace Engine
