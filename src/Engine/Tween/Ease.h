#pragma once

namespace Engine {

/// The easing curves. Each maps 0 to 0 and 1 to 1 exactly, so that a tween ends on its target.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease of a tween that sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased progress for a linear progress t in [0, 1]; back and elastic curves leave [0, 1] between the ends.
float Evaluate(Ease ease, float t);

}  // namespace Engine
