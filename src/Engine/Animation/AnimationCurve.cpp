/*
 * Looks up a curve's value at a given time by finding the two keys around it and blending between
 * them.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <algorithm>

namespace Engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than time, which needs sorted keys. The returns above
    // ensure that it exists and has a key before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (interpolation == CurveInterpolation::Constant || b.time <= a.time) return a.value;
    float f = (time - a.time) / (b.time - a.time);
    if (interpolation == CurveInterpolation::Smooth) f = f * f * (3 - 2 * f);
    return a.value + (b.value - a.value) * f;
}

}  // namespace Engine
