#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Routine.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameTemplates::UtilityScripts {

/// Scales its object to the screen once, on creation: the screen's width over `_size.x` blended with its height
/// over `_size.y` by `_matchWidthOrHeight` (0 fits the width, 1 the height), times `_scalePercent`, kept within
/// `_maxScale` and then `_minScale`. Then anchors it when it carries an `AnchorToSide`.
class AutoScale : public Engine::Component {
public:
    static constexpr float AnchorDelay = 0.1f;  // seconds between scaling and anchoring

    glm::vec2 _size{0};
    bool _getSizeFromBoxCollider = false;
    Engine::Handle<Engine::BoxCollider2D> _boxCollider;
    float _matchWidthOrHeight = 0;
    float _scalePercent = 0;
    float _minScale = 0.25f;
    float _maxScale = 1;

    void Awake() override;
    float GetScaleValue() const { return _scaleValue; }

    static void Describe(Engine::Type<AutoScale>& type);

private:
    Engine::Routine ScaleToScreen();

    float _scaleValue = 0;
};

}  // namespace VexoBase::GameTemplates::UtilityScripts
