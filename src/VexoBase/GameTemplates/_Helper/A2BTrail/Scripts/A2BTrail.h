#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameTemplates::Helper::A2BTrail::Scripts {

/// Moves its object from `_fromTransform` to a target along an arc about the world origin in 1 s: the direction
/// turns at a constant rate while the distance from the origin changes linearly. The target is read once.
class A2BTrail : public Engine::Component {
public:
    Engine::Handle<Engine::Object> _fromTransform;

    void MoveTo(Engine::Object* toTransform);

    static void Describe(Engine::Type<A2BTrail>& type);

    /// The spherical interpolation of two position vectors, t clamped to 0..1.
    static glm::vec3 Slerp(glm::vec3 from, glm::vec3 to, float t);

private:
    void TakeStart();
    Engine::Routine Travel(Engine::Handle<Engine::Object> toTransform);

    Engine::RoutineHandle _travel;
};

}  // namespace VexoBase::GameTemplates::Helper::A2BTrail::Scripts
