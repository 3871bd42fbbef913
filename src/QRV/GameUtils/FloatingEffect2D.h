#pragma once

#include <glm/glm.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace QRV::GameUtils {

/// Bobs a world object's y late in each frame about the position it had when created:
/// base + amplitude x sin(startTime + amplitude + speed x t).
class FloatingEffect2D : public Engine::Component {
public:
    float amplitude = 1;
    float speed = 1;
    float startTime = 0;

    void Awake() override;
    void LateUpdate() override;

    static void Describe(Engine::Type<FloatingEffect2D>& type);

protected:
    float _originalY = 0;
    glm::vec3 _targetPos{0};
};

/// The same bobbing for objects of the 3D scenes.
class FloatingEffect3D : public FloatingEffect2D {
public:
    static void Describe(Engine::Type<FloatingEffect3D>& type) { type.Base<FloatingEffect2D>(); }
};

}  // namespace QRV::GameUtils
