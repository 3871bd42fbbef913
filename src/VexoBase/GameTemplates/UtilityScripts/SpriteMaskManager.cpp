/*
 * Copies the target's sorting layer and order to the mask again in each LateUpdate, so a new
 * target or a change in its sorting is followed without being announced. Without a target the mask
 * keeps the range it had last.
 */
#include "VexoBase/GameTemplates/UtilityScripts/SpriteMaskManager.h"

#include "Engine/Scene/Object.h"

namespace VexoBase::GameTemplates::UtilityScripts {

void SpriteMaskManager::Awake() {
    _spriteMask = object().GetComponent<Engine::SpriteMask>();
    if (_spriteMask) _spriteMask->isCustomRangeActive = true;
}

void SpriteMaskManager::LateUpdate() {
    if (!_maskTarget || !_spriteMask) return;
    _spriteMask->frontSortingLayerName = _maskTarget->sortingLayerName;
    _spriteMask->backSortingLayerName = _maskTarget->sortingLayerName;
    _spriteMask->frontSortingOrder = _maskTarget->sortingOrder;
    // A target at order 5 gives a range from 4 at the back to 5 at the front.
    _spriteMask->backSortingOrder = _maskTarget->sortingOrder - 1;
}

void SpriteMaskManager::Describe(Engine::Type<SpriteMaskManager>& type) {
    type.Field("_maskTarget", &SpriteMaskManager::_maskTarget)
        .Operation("SetMaskTarget", &SpriteMaskManager::SetMaskTarget);
}

}  // namespace VexoBase::GameTemplates::UtilityScripts
