#pragma once

#include <vector>

namespace Engine {

/// One key of a curve: a value at a time in seconds from the start of the state.
struct Keyframe {
    float time = 0;
    float value = 0;
};

/// How a curve moves between two keys.
enum class CurveInterpolation {
    Linear = 0,
    Constant = 1,  // holds each key's value until the next key
    Smooth = 2,    // eases in and out of every key
};

/// Keys in time order. Before the first key it holds the first value, after the last the last one, so a
/// state that has run its length ends exactly on its last key.
struct AnimationCurve {
    std::vector<Keyframe> keys;
    CurveInterpolation interpolation = CurveInterpolation::Linear;

    float Evaluate(float time) const;
    /// The time of the last key; 0 when there is none.
    float length() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace Engine
