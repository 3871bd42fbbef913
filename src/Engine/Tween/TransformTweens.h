#pragma once

#include <glm/glm.hpp>

#include <concepts>
#include <utility>

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/TweenManager.h"

/// Tweens of objects' transforms and colours on the runtime's tween manager. Each is linked to its object, so
/// it dies with it (killed without callbacks), and has the transform (or, for colours, the component) as
/// target, so that `Kill` finds it. Angles are degrees; world moves write the world position, local ones the
/// local position. Options chain on the returned tween (`SetRelative`, `SetSpeedBased`, `SetDelay`...).
namespace Engine::Tweens {

/// The current runtime's tween manager.
TweenManager& Manager();

Vec3Tween& Move(Transform& transform, glm::vec3 to, float duration);
FloatTween& MoveX(Transform& transform, float to, float duration);
FloatTween& MoveY(Transform& transform, float to, float duration);
Vec3Tween& LocalMove(Transform& transform, glm::vec3 to, float duration);
FloatTween& LocalMoveX(Transform& transform, float to, float duration);
FloatTween& LocalMoveY(Transform& transform, float to, float duration);

/// The local scale.
Vec3Tween& Scale(Transform& transform, glm::vec3 to, float duration);
Vec3Tween& Scale(Transform& transform, float to, float duration);
FloatTween& ScaleX(Transform& transform, float to, float duration);
FloatTween& ScaleY(Transform& transform, float to, float duration);
FloatTween& ScaleZ(Transform& transform, float to, float duration);

/// To the rotation of these Euler angles the shortest way round; relative, the angles turn on top of the start.
RotationTween& Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration);
RotationTween& LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration);
/// Tweens the local Euler angles themselves, so that 360 about z spins once round.
Vec3Tween& LocalRotateEuler(Transform& transform, glm::vec3 eulerDegrees, float duration);

/// To `to` (world, or local) while hopping `jumps` times `height` high.
Vec3Tween& Jump(Transform& transform, glm::vec3 to, float height, int jumps, float duration);
Vec3Tween& LocalJump(Transform& transform, glm::vec3 to, float height, int jumps, float duration);

/// Swings out by `punch` and back to the start (local scale, local Euler angles).
Vec3Tween& PunchScale(Transform& transform, glm::vec3 punch, float duration,
                      int vibrato = TweenManager::kDefaultVibrato, float elasticity = TweenManager::kDefaultElasticity);
Vec3Tween& PunchRotation(Transform& transform, glm::vec3 punchDegrees, float duration,
                         int vibrato = TweenManager::kDefaultVibrato,
                         float elasticity = TweenManager::kDefaultElasticity);

/// Jitters around the start and ends on it (local position, local Euler angles).
Vec3Tween& ShakePosition(Transform& transform, float duration, glm::vec3 strength,
                         int vibrato = TweenManager::kDefaultVibrato,
                         float randomness = TweenManager::kDefaultShakeRandomness, bool fadeOut = true);
Vec3Tween& ShakeRotation(Transform& transform, float duration, glm::vec3 strengthDegrees,
                         int vibrato = TweenManager::kDefaultVibrato,
                         float randomness = TweenManager::kDefaultShakeRandomness, bool fadeOut = true);

/// A sequence linked to `owner`, so that it dies with it.
Sequence& CreateSequence(Object& owner);

/// A tween of any value of something tracked (a component's field, say), linked to it.
template <class T>
ValueTween<T>& To(const Tracked& owner, typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter,
                  T end, float duration) {
    return Manager().To<T>(std::move(getter), std::move(setter), end, duration).SetLink(owner.lifetime());
}

/// A component with a `color` (a sprite renderer, UI graphics, text).
template <class C>
concept Colored = std::derived_from<C, Component> && requires(C c) {
    { c.color } -> std::convertible_to<glm::vec4>;
};

/// The colour, alpha included.
template <Colored C>
ColorTween& Tint(C& target, glm::vec4 to, float duration) {
    C* c = &target;
    return To<glm::vec4>(
               target, [c] { return glm::vec4(c->color); }, [c](const glm::vec4& v) { c->color = v; }, to, duration)
        .SetTarget(static_cast<const Component*>(c));
}

/// The alpha alone.
template <Colored C>
FloatTween& Fade(C& target, float alpha, float duration) {
    C* c = &target;
    return To<float>(
               target, [c] { return float(c->color.a); }, [c](const float& a) { c->color.a = a; }, alpha, duration)
        .SetTarget(static_cast<const Component*>(c));
}

/// Kills the tweens of a transform, or a component's colour tweens; answers how many.
int Kill(const Transform& transform, bool complete = false);
int Kill(const Component& component, bool complete = false);
/// Kills the tweens of the object's transform and of all its components.
int KillAll(const Object& object, bool complete = false);

}  // namespace Engine::Tweens
