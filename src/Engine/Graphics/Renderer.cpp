/*
 * Keeps one list of the enabled renderers and works out the key that orders them. OnEnable adds a
 * renderer and OnDisable takes it out, while operator< puts the results of sortKey() back to
 * front. The list itself stays in the order of enabling and is not sorted here.
 */
#include "Engine/Graphics/Renderer.h"

#include <algorithm>
#include <tuple>

#include "Engine/Scene/Object.h"

namespace Engine {
namespace {
std::vector<Renderer*>& renderers() {
    static std::vector<Renderer*> list;
    return list;
}
uint64_t nextSequence = 1;
}  // namespace

int SortingLayerIndex(const std::string& name) {
    for (size_t i = 0; i < kSortingLayers.size(); ++i)
        if (name == kSortingLayers[i]) return int(i);
    return 1;  // Default
}

// The two depths change sides, because a larger z must come first: for z 5 against z 2 the test is
// 2 < 5, so the one at 5 is drawn behind.
bool operator<(const SortKey& a, const SortKey& b) {
    return std::tie(a.layer, a.order, b.depth, a.innerLayer, a.innerOrder, b.innerDepth, a.sequence) <
           std::tie(b.layer, b.order, a.depth, b.innerLayer, b.innerOrder, a.innerDepth, b.sequence);
}

SortKey Renderer::sortKey() const {
    SortKey k;
    k.layer = SortingLayerIndex(sortingLayerName);
    k.order = sortingOrder;
    k.depth = transform().position().z;
    k.sequence = sequence_;
    // Under an active group the renderer's own values only decide among members with equal group
    // values; the group's values take the outer place.
    if (SortingGroup* group = object().GetComponentInParent<SortingGroup>(); group && group->isActiveAndEnabled()) {
        k.innerLayer = k.layer;
        k.innerOrder = k.order;
        k.innerDepth = k.depth;
        k.layer = SortingLayerIndex(group->sortingLayerName);
        k.order = group->sortingOrder;
        k.depth = group->transform().position().z;
    }
    return k;
}

void Renderer::OnEnable() {
    // A new number at each enabling puts a renderer that was switched off and on in front of its
    // equals.
    sequence_ = nextSequence++;
    renderers().push_back(this);
}

void Renderer::OnDisable() { std::erase(renderers(), this); }

const std::vector<Renderer*>& Renderer::All() { return renderers(); }

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("sortingLayerName", &Renderer::sortingLayerName).Field("sortingOrder", &Renderer::sortingOrder);
}

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Field("sortingLayerName", &SortingGroup::sortingLayerName).Field("sortingOrder", &SortingGroup::sortingOrder);
}

}  // namespace Engine
