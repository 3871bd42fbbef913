#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <type_traits>

#include "Engine/Tween/Tween.h"

namespace Engine {

/// How a tween combines values of one kind: additive vectors and reals, or rotations.
template <class T>
struct TweenValue {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    /// `a` moved `times` more steps of `change`, for incremental loops.
    static T Repeat(const T& a, const T& change, int times) { return a + change * static_cast<float>(times); }
    static T Change(const T& from, const T& to) { return to - from; }
    static float Distance(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, float>) {
            return std::abs(b - a);
        } else {
            return glm::length(b - a);
        }
    }
    static T Zero() { return T(0); }
};

template <>
struct TweenValue<glm::quat> {
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }
    /// Relative rotations compose: `b` turns on top of `a`.
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return b * a; }
    static glm::quat Repeat(const glm::quat& a, const glm::quat& change, int times) {
        glm::quat r = a;
        for (int i = 0; i < times; ++i) r = change * r;
        return r;
    }
    static glm::quat Change(const glm::quat& from, const glm::quat& to) { return to * glm::inverse(from); }
    /// In degrees, so that speed-based rotations read in degrees a second.
    static float Distance(const glm::quat& a, const glm::quat& b) {
        const float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
        return glm::degrees(2.0f * std::acos(d > 1.0f ? 1.0f : d));
    }
    static glm::quat Zero() { return glm::quat(1, 0, 0, 0); }
};

/// Animates one value through a getter and a setter: a real, a 2D or 3D vector, a colour, a rotation.
/// An axis tween passes the getter and setter of that one component, so it writes that axis alone.
template <class T>
class ValueTween : public TweenOptions<ValueTween<T>> {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    /// An extra offset over the eased path, for punches, shakes and jumps; 0 at both ends.
    using Offset = std::function<T(float easedProgress)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue), value_(endValue) {
        this->duration_ = duration;
    }

    /// The end value is a change added to the start value read when the tween begins.
    ValueTween& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }
    /// The duration given at creation is then a speed in units (degrees for rotations) a second.
    ValueTween& SetSpeedBased(bool speedBased = true) {
        speedBased_ = speedBased;
        return *this;
    }
    /// Turns the tween around: it runs from its end value (start plus it, when relative) to the current
    /// value, and the end value is written at once.
    ValueTween& From() {
        const T current = getter_();
        const T from = relative_ ? TweenValue<T>::Add(current, end_) : end_;
        return ApplyFrom(from, current);
    }
    /// Runs from `from` (current value plus it, when `relative`) to the current value, written at once.
    ValueTween& From(T from, bool relative = false) {
        const T current = getter_();
        return ApplyFrom(relative ? TweenValue<T>::Add(current, from) : from, current);
    }
    ValueTween& SetOffset(Offset offset) {
        offset_ = std::move(offset);
        return *this;
    }

protected:
    void Startup() override {
        if (!fromApplied_) {
            start_ = getter_();
            endResolved_ = relative_ ? TweenValue<T>::Add(start_, end_) : end_;
        }
        if (offsetOnly_) endResolved_ = start_;
        if (speedBased_ && !this->parent_) {
            const float speed = this->duration_;
            this->duration_ = speed > 0 ? TweenValue<T>::Distance(start_, endResolved_) / speed : 0;
        }
        change_ = TweenValue<T>::Change(start_, endResolved_);
    }

    void Render(double elapsed) override {
        int loop = 0;
        double progress = 0;
        this->Split(elapsed, loop, progress);
        const bool backwards = this->loopType_ == LoopType::Yoyo && loop % 2 == 1;
        const float eased = Evaluate(this->ease_, static_cast<float>(backwards ? 1 - progress : progress));
        T value = eased >= 1 ? endResolved_ : eased <= 0 ? start_ : TweenValue<T>::Lerp(start_, endResolved_, eased);
        if (this->loopType_ == LoopType::Incremental && loop > 0) value = TweenValue<T>::Repeat(value, change_, loop);
        if (offset_ && eased > 0 && eased < 1) value = TweenValue<T>::Add(value, offset_(eased));
        value_ = value;
        setter_(value_);
    }

private:
    friend class TweenManager;

    ValueTween& ApplyFrom(const T& from, const T& to) {
        start_ = from;
        endResolved_ = to;
        fromApplied_ = true;
        setter_(start_);
        return *this;
    }

    Getter getter_;
    Setter setter_;
    Offset offset_;
    T end_;
    T start_{};
    T endResolved_{};
    T change_{};
    T value_;
    bool relative_ = false;
    bool speedBased_ = false;
    bool fromApplied_ = false;
    bool offsetOnly_ = false;  // punches and shakes: they come back to where they began
};

using FloatTween = ValueTween<float>;
using Vec2Tween = ValueTween<glm::vec2>;
using Vec3Tween = ValueTween<glm::vec3>;
using ColorTween = ValueTween<glm::vec4>;
using RotationTween = ValueTween<glm::quat>;

}  // namespace Engine
