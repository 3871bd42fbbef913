#pragma once

#include <glm/glm.hpp>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameTemplates::UtilityScripts {

/// Puts its object at a side or corner of the screen, `_offset` away, measured from the world origin; with
/// `_useBoxColliderForOffset` the collider's half size keeps it wholly on screen. An `AutoScale` on the same
/// object anchors it once it has scaled.
class AnchorToSide : public Engine::Component {
public:
    enum class AnchorX { Left = 0, Center = 1, Right = 2 };
    enum class AnchorY { Top = 0, Middle = 1, Bottom = 2 };

    AnchorX _anchorX = AnchorX::Center;
    AnchorY _anchorY = AnchorY::Middle;
    glm::vec2 _offset{0};
    bool _useBoxColliderForOffset = false;
    Engine::Handle<Engine::BoxCollider2D> _boxCollider;

    void Awake() override;

    /// Throws std::out_of_range for an anchor outside the enumerations.
    void Anchor();
    void Anchor(AnchorX anchorX, AnchorY anchorY, glm::vec2 offset);
    void Anchor(AnchorX anchorX, AnchorY anchorY, glm::vec2 offset, Engine::BoxCollider2D* boxCollider);

    static void Describe(Engine::Type<AnchorToSide>& type);

private:
    void AnchorNow() { Anchor(); }
};

}  // namespace VexoBase::GameTemplates::UtilityScripts
