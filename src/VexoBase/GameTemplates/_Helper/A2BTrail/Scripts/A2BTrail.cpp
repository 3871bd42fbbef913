/*
 * Runs an object along an arc with a per-frame routine. MoveTo puts the object at the start and
 * replaces the trip in progress with a new Travel, which reads both end points once and then hands
 * a growing t to Slerp until it reaches 1. The start comes from _fromTransform; while that is
 * empty, no trip takes place.
 */
#include "VexoBase/GameTemplates/_Helper/A2BTrail/Scripts/A2BTrail.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Runtime.h"

namespace VexoBase::GameTemplates::Helper::A2BTrail::Scripts {
namespace {
constexpr float kTinyLength = 1e-6f;
}

// Splits each vector into length and direction, turns the direction and mixes the lengths. From
// (2,0,0) to (0,4,0) at t 0.5 the turn is 45 of 90 degrees and the length 3, which gives about
// (2.12, 2.12, 0).
glm::vec3 A2BTrail::Slerp(glm::vec3 from, glm::vec3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float la = glm::length(from), lb = glm::length(to);
    // A vector near zero has no usable direction, so this case is a straight mix.
    if (la < kTinyLength || lb < kTinyLength) return glm::mix(from, to, t);
    glm::vec3 a = from / la, b = to / lb;
    // Rounding can push the dot product just past 1, where acos would give NaN.
    float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    glm::vec3 direction;
    if (angle < kTinyLength) {
        direction = glm::normalize(glm::mix(a, b, t));
    } else {
        // Opposite directions turn about any axis at right angles to them.
        glm::vec3 axis = glm::cross(a, b);
        if (glm::length(axis) < kTinyLength) {
            axis = glm::cross(a, glm::vec3(1, 0, 0));
            // The x axis gives no cross product when a lies along it; the y axis then does.
            if (glm::length(axis) < kTinyLength) axis = glm::cross(a, glm::vec3(0, 1, 0));
        }
        axis = glm::normalize(axis);
        float turn = angle * t;
        // Rodrigues' rotation of a about the axis.
        direction =
            a * std::cos(turn) + glm::cross(axis, a) * std::sin(turn) + axis * glm::dot(axis, a) * (1 - std::cos(turn));
    }
    return direction * glm::mix(la, lb, t);
}

void A2BTrail::TakeStart() {
    if (!_fromTransform) return;
    Engine::Transform& from = _fromTransform->transform();
    object().SetParent(_fromTransform->parent(), true);
    transform().SetPosition(from.position());
    transform().SetRotation(from.rotation());
    object().SetAsLastSibling();
}

void A2BTrail::MoveTo(Engine::Object* toTransform) {
    TakeStart();
    // Two running trips would both set the position every frame.
    StopRoutine(_travel);
    _travel = StartRoutine(Travel(Engine::Handle<Engine::Object>(toTransform)));
}

Engine::Routine A2BTrail::Travel(Engine::Handle<Engine::Object> toTransform) {
    TakeStart();
    if (!toTransform || !_fromTransform) co_return;
    glm::vec3 to = toTransform->transform().position();
    glm::vec3 from = _fromTransform->transform().position();
    float t = 0;
    while (t < 1) {
        // The last step may pass 1; Slerp clamps it, so the object still ends at the target.
        t += Engine::Runtime::Current().deltaTime();
        transform().SetPosition(Slerp(from, to, t));
        co_await Engine::NextFrame{};
    }
}

void A2BTrail::Describe(Engine::Type<A2BTrail>& type) {
    type.Field("_fromTransform", &A2BTrail::_fromTransform).Operation("MoveTo", &A2BTrail::MoveTo);
}

}  // namespace VexoBase::GameTemplates::Helper::A2BTrail::Scripts
