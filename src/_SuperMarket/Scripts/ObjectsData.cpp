/*
 * Start takes a snapshot of the local pose, parent and sorting order, and ResetObjectStats writes
 * it back, so Start has to run first.
 */
#include "_SuperMarket/Scripts/ObjectsData.h"

#include "Engine/Scene/Object.h"

namespace SuperMarket {

void ObjectsData::Start() {
    if (auto* r = object().GetComponent<Engine::SpriteRenderer>()) {
        _renderer = Engine::Handle<Engine::SpriteRenderer>(r);
        _sortingOrder = r->sortingOrder;
    }
    _originalPos = transform().localPosition();
    _originalScale = transform().localScale();
    _originalRot = transform().localRotation();
    _originalParent = Engine::Handle<Engine::Object>(object().parent());
}

void ObjectsData::ResetObjectStats(bool resetParent) {
    // The parent goes back first: the recorded pose is local, so it means the original place only
    // under the original parent.
    if (resetParent) object().SetParent(_originalParent.get());
    if (_renderer) _renderer->sortingOrder = _sortingOrder;
    transform().SetLocalPosition(_originalPos);
    transform().SetLocalRotation(_originalRot);
    transform().SetLocalScale(_originalScale);
}

}  // namespace SuperMarket
