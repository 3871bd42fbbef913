#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::Core::Scripts {

/// Hides its object on creation when the screen is at most `minScreenRatioToDisable` times as wide as it is high.
class DisableByScreenAspectRatio : public Engine::Component {
public:
    float minScreenRatioToDisable = 1.5f;

    void Awake() override;

    static void Describe(Engine::Type<DisableByScreenAspectRatio>& type);
};

}  // namespace VexoBase::Core::Scripts
