/*
 * Reads the position, moves x and y to the nearer bound where they lie outside, and writes the
 * result back in the space it was read from; z passes through unchanged.
 */
#include "VexoBase/GameTemplates/UtilityScripts/RestrictMovement.h"

#include "Engine/Scene/Object.h"

namespace VexoBase::GameTemplates::UtilityScripts {

void RestrictMovement::LateUpdate() {
    // Covers a LateUpdate that runs before Start has set the pointer.
    if (!_selfTransform) _selfTransform = &transform();
    glm::vec3 p = UseLocalPosition ? _selfTransform->localPosition() : _selfTransform->position();
    // The bounds themselves are allowed values. With all four left at 0, the object is held at x =
    // 0, y = 0.
    if (p.x < MinimumX)
        p.x = MinimumX;
    else if (p.x > MaximumX)
        p.x = MaximumX;
    if (p.y < MinimumY)
        p.y = MinimumY;
    else if (p.y > MaximumY)
        p.y = MaximumY;
    if (UseLocalPosition)
        _selfTransform->SetLocalPosition(p);
    else
        _selfTransform->SetPosition(p);
}

void RestrictMovement::Describe(Engine::Type<RestrictMovement>& type) {
    type.Field("MinimumX", &RestrictMovement::MinimumX)
        .Field("MaximumX", &RestrictMovement::MaximumX)
        .Field("MinimumY", &RestrictMovement::MinimumY)
        .Field("MaximumY", &RestrictMovement::MaximumY)
        .Field("UseLocalPosition", &RestrictMovement::UseLocalPosition);
}

}  // namespace VexoBase::GameTemplates::UtilityScripts
