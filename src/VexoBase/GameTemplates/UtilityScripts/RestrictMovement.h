#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameTemplates::UtilityScripts {

/// Keeps its object's x and y within a range, late in each frame (local or world position).
class RestrictMovement : public Engine::Component {
public:
    float MinimumX = 0, MaximumX = 0, MinimumY = 0, MaximumY = 0;
    bool UseLocalPosition = false;

    void Start() override { _selfTransform = &transform(); }
    void LateUpdate() override;

    static void Describe(Engine::Type<RestrictMovement>& type);

private:
    Engine::Transform* _selfTransform = nullptr;
};

}  // namespace VexoBase::GameTemplates::UtilityScripts
