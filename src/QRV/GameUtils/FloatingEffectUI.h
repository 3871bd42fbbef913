#pragma once

#include <glm/glm.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/RectTransform.h"

namespace QRV::GameUtils {

/// Bobs a UI element's anchored y late in each frame about its anchored position when created:
/// base + amplitude x sin(startTime + amplitude + speed x t).
class FloatingEffectUI : public Engine::Component {
public:
    float amplitude = 30;
    float speed = 1;
    float startTime = 0;

    void Awake() override;
    void LateUpdate() override;

    static void Describe(Engine::Type<FloatingEffectUI>& type);

private:
    Engine::Handle<Engine::RectTransform> _rectTransform;
    float _originalY = 0;
    glm::vec2 _targetPos{0};
};

}  // namespace QRV::GameUtils
