/*
 * Spreads the children along the direction that Axis() returns, so a subclass turns the layout by
 * overriding that alone.
 */
#include "VexoBase/GameTemplates/UtilityScripts/WorldSpaceHorizontalLayoutGroup.h"

#include "Engine/Scene/Object.h"

namespace VexoBase::GameTemplates::UtilityScripts {

void WorldSpaceHorizontalLayoutGroup::Update() {
    // Replacing one child by another or changing `_itemSize` leaves the count the same and needs a
    // direct AlignItems call.
    if (int(object().childCount()) != _childCount) AlignItems();
}

void WorldSpaceHorizontalLayoutGroup::AlignItems() {
    int n = int(object().childCount());
    _childCount = n;
    for (int i = 0; i < n; ++i) {
        // With a size of 2, three children stand at -2, 0 and 2, four at -3, -1, 1 and 3.
        float at = float(i) * _itemSize - _itemSize * float(n - 1) / 2;
        object().child(size_t(i))->transform().SetLocalPosition(Axis() * at);
    }
}

void WorldSpaceHorizontalLayoutGroup::Describe(Engine::Type<WorldSpaceHorizontalLayoutGroup>& type) {
    type.Field("_itemSize", &WorldSpaceHorizontalLayoutGroup::_itemSize)
        .Operation("AlignItems", &WorldSpaceHorizontalLayoutGroup::AlignItems);
}

}  // namespace VexoBase::GameTemplates::UtilityScripts
