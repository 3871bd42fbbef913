/*
 * Maps linear progress to eased progress with one formula for each curve. Evaluate answers the two
 * ends itself and hands the rest to Curve, which can therefore rely on t lying strictly between 0
 * and 1. The InOut formulas that switch at t = 0.5 give 0.5 on both sides, so the motion does not
 * jump in the middle.
 */
#include "Engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Makes InBack dip to about -0.1, near t = 0.42, before it rises.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * kPi / 4.5f;
constexpr float kExpoBase = 2.0f;
constexpr float kExpoSteepness = 10.0f;
// The square of kBounceSpan, so the first arc reaches 7.5625 * (1 / 2.75)^2 = 1 just where it
// ends.
constexpr float kBounceScale = 7.5625f;
constexpr float kBounceSpan = 2.75f;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPower(float t, int n) { return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(-2 * t + 2, n) / 2; }

float OutBounce(float t) {
    if (t < 1 / kBounceSpan) return kBounceScale * t * t;
    if (t < 2 / kBounceSpan) {
        t -= 1.5f / kBounceSpan;
        return kBounceScale * t * t + 0.75f;
    }
    if (t < 2.5f / kBounceSpan) {
        t -= 2.25f / kBounceSpan;
        return kBounceScale * t * t + 0.9375f;
    }
    t -= 2.625f / kBounceSpan;
    return kBounceScale * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        // At t = 0 this would give 2^-10, about 0.001, so the exact 0 has to come from Evaluate.
        case Ease::InExpo: return std::pow(kExpoBase, kExpoSteepness * t - kExpoSteepness);
        case Ease::OutExpo: return 1 - std::pow(kExpoBase, -kExpoSteepness * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(kExpoBase, 2 * kExpoSteepness * t - kExpoSteepness) / 2
                            : (2 - std::pow(kExpoBase, -2 * kExpoSteepness * t + kExpoSteepness)) / 2;
        // Past t = 1 the root's argument would turn negative and give NaN, which Evaluate
        // prevents.
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack: return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            const float c = kBackInOutOvershoot;
            return t < 0.5f ? (2 * t) * (2 * t) * ((c + 1) * 2 * t - c) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic:
            return -std::pow(kExpoBase, kExpoSteepness * t - kExpoSteepness) *
                   std::sin((t * kExpoSteepness - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            return std::pow(kExpoBase, -kExpoSteepness * t) * std::sin((t * kExpoSteepness - 0.75f) * kElasticPeriod) +
                   1;
        case Ease::InOutElastic:
            return t < 0.5f
                       ? -(std::pow(kExpoBase, 20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOutPeriod)) / 2
                       : (std::pow(kExpoBase, -20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOutPeriod)) / 2 +
                             1;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that names no enumerator, which then eases linearly.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Curve(ease, t);
}

}  // namespace Engine
