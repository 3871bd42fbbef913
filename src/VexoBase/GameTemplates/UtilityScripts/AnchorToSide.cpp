/*
 * Works out x and y separately from the visible screen size and sets them as a world position,
 * keeping z. Awake does so at once unless an AutoScale shares the object, since that component
 * calls Anchor itself after scaling. The overloads store their arguments in the fields and then
 * run the same computation, so later plain calls reuse them.
 */
#include "VexoBase/GameTemplates/UtilityScripts/AnchorToSide.h"

#include <stdexcept>

#include "Engine/Scene/Object.h"
#include "VexoBase/GameTemplates/UtilityScripts/AutoScale.h"
#include "VexoBase/GameTemplates/UtilityScripts/ScreenSizeInternal.h"

namespace VexoBase::GameTemplates::UtilityScripts {

void AnchorToSide::Awake() {
    if (!object().GetComponent<AutoScale>()) Anchor();
}

void AnchorToSide::Anchor() {
    // Stays zero without a collider, which puts the object's origin, not its edge, at the side of
    // the screen.
    glm::vec2 half(0);
    if (_useBoxColliderForOffset && _boxCollider) {
        auto [min, max] = _boxCollider->bounds();
        half = (max - min) * 0.5f;
    }
    glm::vec2 screen = VisibleScreenSize();
    float x = 0, y = 0;
    // A positive offset moves right at every anchor. With a screen 10 wide, a half size of 1 and
    // an offset of 0.5, Left gives 1 + 0.5 - 5 = -3.5 and Right gives 0.5 + 5 - 1 = 4.5; Center
    // leaves the half size out.
    switch (_anchorX) {
        case AnchorX::Left: x = half.x + _offset.x - screen.x / 2; break;
        case AnchorX::Center: x = _offset.x; break;
        case AnchorX::Right: x = _offset.x + screen.x / 2 - half.x; break;
        default: throw std::out_of_range("AnchorToSide: anchor x out of range");
    }
    switch (_anchorY) {
        case AnchorY::Top: y = _offset.y + screen.y / 2 - half.y; break;
        case AnchorY::Middle: y = _offset.y; break;
        case AnchorY::Bottom: y = half.y + _offset.y - screen.y / 2; break;
        default: throw std::out_of_range("AnchorToSide: anchor y out of range");
    }
    // Set only after both switches, so a throw leaves the object where it was.
    transform().SetPosition(glm::vec3(x, y, transform().position().z));
}

void AnchorToSide::Anchor(AnchorX anchorX, AnchorY anchorY, glm::vec2 offset) {
    _anchorX = anchorX;
    _anchorY = anchorY;
    _offset = offset;
    _useBoxColliderForOffset = false;
    Anchor();
}

void AnchorToSide::Anchor(AnchorX anchorX, AnchorY anchorY, glm::vec2 offset, Engine::BoxCollider2D* boxCollider) {
    _anchorX = anchorX;
    _anchorY = anchorY;
    _offset = offset;
    _boxCollider = boxCollider;
    _useBoxColliderForOffset = true;
    Anchor();
}

void AnchorToSide::Describe(Engine::Type<AnchorToSide>& type) {
    type.Field("_anchorX", &AnchorToSide::_anchorX)
        .Field("_anchorY", &AnchorToSide::_anchorY)
        .Field("_offset", &AnchorToSide::_offset)
        .Field("_useBoxColliderForOffset", &AnchorToSide::_useBoxColliderForOffset)
        .Field("_boxCollider", &AnchorToSide::_boxCollider)
        .Operation("Anchor", &AnchorToSide::AnchorNow);
}

}  // namespace VexoBase::GameTemplates::UtilityScripts
