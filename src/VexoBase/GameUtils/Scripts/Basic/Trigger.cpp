/*
 * Compares the containers overlapped now with those remembered from the last frame and reports the
 * difference as enter, stay and exit. Update clears the touched flags, sets them again from the
 * hits, and treats entries whose flag stayed false as left.
 */
#include "VexoBase/GameUtils/Scripts/Basic/Trigger.h"

#include <algorithm>

#include "VexoBase/GameUtils/Scripts/Basic/Container.h"

namespace VexoBase::GameUtils::Scripts::Basic {

void Trigger::Update() {
    std::vector<Container*> hits = OverlappingEntities<Container>();
    for (auto& entry : _touchingEntities) entry.second = false;
    for (Container* container : hits) {
        if (container->tagToCompare != tagToCompare) continue;
        auto known = std::find_if(_touchingEntities.begin(), _touchingEntities.end(),
                                  [&](auto& e) { return e.first.get() == container; });
        if (known != _touchingEntities.end()) {
            if (known->second) continue;  // the same place hit twice in one query
            known->second = true;
            OnStay(container);
            container->OnHoverStayEvent();
        } else {
            // Stored as touched, so a second hit in the same query is skipped and does not raise
            // stay in the entering frame.
            _touchingEntities.emplace_back(container, true);
            OnEnter(container);
            container->OnHoverEnterEvent();
        }
    }
    std::vector<Engine::Handle<Container>> left;
    for (auto& [container, touched] : _touchingEntities)
        if (!touched) left.push_back(container);
    // Erased before the exit events go out, which then run over the separate `left` list.
    std::erase_if(_touchingEntities, [](auto& e) { return !e.second; });
    for (auto& container : left) {
        if (!container) continue;
        OnExit(container.get());
        container->OnHoverExitEvent();
    }
}

void Trigger::Describe(Engine::Type<Trigger>& type) {
    type.Base<Entity>()
        .Event("OnEnter", &Trigger::OnEnter)
        .Event("OnStay", &Trigger::OnStay)
        .Event("OnExit", &Trigger::OnExit);
}

}  // namespace VexoBase::GameUtils::Scripts::Basic
