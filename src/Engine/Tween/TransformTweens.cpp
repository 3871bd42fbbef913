/*
 * Builds transform tweens by handing a getter and a setter to the current runtime's tween manager.
 * The public functions pick which property to read and write; Make, Axis, Punch and Shake bind
 * that pair to the transform, and OnTransform then adds the link and the target. The lambdas hold
 * a raw Transform pointer, so the link to the object's lifetime is what stops a tween from
 * touching a transform that is gone.
 */
#include "Engine/Tween/TransformTweens.h"

namespace Engine::Tweens {
namespace {

/// Links a tween to the transform's object and names the transform its target.
template <class T>
ValueTween<T>& OnTransform(Transform& transform, ValueTween<T>& tween) {
    // The target serves as a key: Kill passes the same address to find the tween.
    return tween.SetLink(transform.object().lifetime()).SetTarget(&transform);
}

template <class T, class Get, class Set>
ValueTween<T>& Make(Transform& transform, Get get, Set set, T to, float duration) {
    // The lambdas outlive this call, so they copy the pointer rather than refer to a local.
    Transform* t = &transform;
    return OnTransform(
        transform, Manager().To<T>([t, get] { return get(*t); }, [t, set](const T& v) { set(*t, v); }, to, duration));
}

/// A tween of one axis of a vector that a getter and setter of the transform read and write.
template <class Get, class Set>
FloatTween& Axis(Transform& transform, int axis, Get get, Set set, float to, float duration) {
    return Make<float>(
        transform, [get, axis](Transform& t) { return get(t)[axis]; },
        [get, set, axis](Transform& t, float v) {
            // Reads the vector afresh on each write, so that a MoveX and a MoveY on one transform
            // can run together: writing 5 to x of (1, 2, 3) gives (5, 2, 3), whatever moved y
            // meanwhile.
            glm::vec3 value = get(t);
            value[axis] = v;
            set(t, value);
        },
        to, duration);
}

// These wrap the transform's members as plain functions, so that one getter and setter pair can
// serve the whole-vector, axis, punch and shake helpers alike.
glm::vec3 WorldPosition(const Transform& t) { return t.position(); }
void SetWorldPosition(Transform& t, glm::vec3 p) { t.SetPosition(p); }
glm::vec3 LocalPosition(const Transform& t) { return t.localPosition(); }
void SetLocalPosition(Transform& t, glm::vec3 p) { t.SetLocalPosition(p); }
glm::vec3 LocalScale(const Transform& t) { return t.localScale(); }
void SetLocalScale(Transform& t, glm::vec3 s) { t.SetLocalScale(s); }
glm::vec3 LocalEuler(const Transform& t) { return t.localEulerAngles(); }
void SetLocalEuler(Transform& t, glm::vec3 e) { t.SetLocalEulerAngles(e); }

constexpr int kX = 0, kY = 1, kZ = 2;

}  // namespace

// Looks the manager up on each call, so a tween goes to the runtime that is current when it is
// made.
TweenManager& Manager() { return Runtime::Current().tweens(); }

Vec3Tween& Move(Transform& transform, glm::vec3 to, float duration) {
    return Make<glm::vec3>(transform, WorldPosition, SetWorldPosition, to, duration);
}
FloatTween& MoveX(Transform& transform, float to, float duration) {
    return Axis(transform, kX, WorldPosition, SetWorldPosition, to, duration);
}
FloatTween& MoveY(Transform& transform, float to, float duration) {
    return Axis(transform, kY, WorldPosition, SetWorldPosition, to, duration);
}
Vec3Tween& LocalMove(Transform& transform, glm::vec3 to, float duration) {
    return Make<glm::vec3>(transform, LocalPosition, SetLocalPosition, to, duration);
}
FloatTween& LocalMoveX(Transform& transform, float to, float duration) {
    return Axis(transform, kX, LocalPosition, SetLocalPosition, to, duration);
}
FloatTween& LocalMoveY(Transform& transform, float to, float duration) {
    return Axis(transform, kY, LocalPosition, SetLocalPosition, to, duration);
}
Vec3Tween& Scale(Transform& transform, glm::vec3 to, float duration) {
    return Make<glm::vec3>(transform, LocalScale, SetLocalScale, to, duration);
}
// Aims all three axes at one value, each from its own start: a scale of (1, 2, 1) tweened to 3
// ends at (3, 3, 3).
Vec3Tween& Scale(Transform& transform, float to, float duration) { return Scale(transform, glm::vec3(to), duration); }
FloatTween& ScaleX(Transform& transform, float to, float duration) {
    return Axis(transform, kX, LocalScale, SetLocalScale, to, duration);
}
FloatTween& ScaleY(Transform& transform, float to, float duration) {
    return Axis(transform, kY, LocalScale, SetLocalScale, to, duration);
}
FloatTween& ScaleZ(Transform& transform, float to, float duration) {
    return Axis(transform, kZ, LocalScale, SetLocalScale, to, duration);
}

// An orientation holds no count of turns, so 360 about z aims at the same pose as 0;
// LocalRotateEuler is the one that spins.
RotationTween& Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    return Make<glm::quat>(
        transform, [](const Transform& t) { return t.rotation(); },
        [](Transform& t, const glm::quat& r) { t.SetRotation(r); }, EulerRotation(eulerDegrees), duration);
}
RotationTween& LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    return Make<glm::quat>(
        transform, [](const Transform& t) { return t.localRotation(); },
        [](Transform& t, const glm::quat& r) { t.SetLocalRotation(r); }, EulerRotation(eulerDegrees), duration);
}
// Interpolates three plain numbers: z going from 0 to 360 passes 180 at half the eased progress.
Vec3Tween& LocalRotateEuler(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    return Make<glm::vec3>(transform, LocalEuler, SetLocalEuler, eulerDegrees, duration);
}

// Goes straight to the manager instead of through Make, since a hop needs a height and a count
// besides the end value.
Vec3Tween& Jump(Transform& transform, glm::vec3 to, float height, int jumps, float duration) {
    Transform* t = &transform;
    return OnTransform(transform,
                       Manager().Jump([t] { return t->position(); }, [t](const glm::vec3& p) { t->SetPosition(p); }, to,
                                      height, jumps, duration));
}
Vec3Tween& LocalJump(Transform& transform, glm::vec3 to, float height, int jumps, float duration) {
    Transform* t = &transform;
    return OnTransform(
        transform, Manager().Jump([t] { return t->localPosition(); },
                                  [t](const glm::vec3& p) { t->SetLocalPosition(p); }, to, height, jumps, duration));
}

namespace {
// Takes an offset instead of an end value, as the motion comes back to where it began.
template <class Get, class Set>
Vec3Tween& Punch(Transform& transform, Get get, Set set, glm::vec3 punch, float duration, int vibrato,
                 float elasticity) {
    Transform* t = &transform;
    return OnTransform(
        transform, Manager().Punch([t, get] { return get(*t); }, [t, set](const glm::vec3& v) { set(*t, v); }, punch,
                                   duration, vibrato, elasticity));
}
template <class Get, class Set>
Vec3Tween& Shake(Transform& transform, Get get, Set set, float duration, glm::vec3 strength, int vibrato,
                 float randomness, bool fadeOut) {
    Transform* t = &transform;
    return OnTransform(
        transform, Manager().Shake([t, get] { return get(*t); }, [t, set](const glm::vec3& v) { set(*t, v); }, duration,
                                   strength, vibrato, randomness, fadeOut));
}
}  // namespace

Vec3Tween& PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, LocalScale, SetLocalScale, punch, duration, vibrato, elasticity);
}
// Works on Euler angles rather than a quaternion, so the punch is given as plain degrees for each
// axis.
Vec3Tween& PunchRotation(Transform& transform, glm::vec3 punchDegrees, float duration, int vibrato, float elasticity) {
    return Punch(transform, LocalEuler, SetLocalEuler, punchDegrees, duration, vibrato, elasticity);
}

Vec3Tween& ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return Shake(transform, LocalPosition, SetLocalPosition, duration, strength, vibrato, randomness, fadeOut);
}
Vec3Tween& ShakeRotation(Transform& transform, float duration, glm::vec3 strengthDegrees, int vibrato, float randomness,
                         bool fadeOut) {
    return Shake(transform, LocalEuler, SetLocalEuler, duration, strengthDegrees, vibrato, randomness, fadeOut);
}
// Sets no target here, so the sequence is tied to the owner by its link alone.
Sequence& CreateSequence(Object& owner) { return Manager().CreateSequence().SetLink(owner.lifetime()); }

int Kill(const Transform& transform, bool complete) { return Manager().Kill(&transform, complete); }
// Passes the address as a Component, the type Tint and Fade cast to for SetTarget; a pointer to a
// derived class could hold a different address and match nothing.
int Kill(const Component& component, bool complete) { return Manager().Kill(&component, complete); }

// Adds up the counts: two tweens on the transform and one Tint on a component answer 3.
int KillAll(const Object& object, bool complete) {
    int killed = Kill(object.transform(), complete);
    for (const auto& component : object.components()) killed += Kill(*component, complete);
    return killed;
}

}  // namespace Engine::Tweens
