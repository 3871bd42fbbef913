#include "Engine/Core/Random.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {
constexpr double kWordRange = 4294967295.0;  // the largest 32-bit word, so that it maps to 1 exactly
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Rejection keeps every value equally likely: words past the last whole multiple of the span are drawn again.
    const std::uint64_t words = std::uint64_t{1} << 32;
    const std::uint64_t limit = words - words % span;
    std::uint64_t word;
    do {
        word = engine_();
    } while (word >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(word % span));
}

float Random::Value() { return static_cast<float>(static_cast<double>(engine_()) / kWordRange); }

float Random::Range(float lo, float hi) {
    const double t = static_cast<double>(engine_()) / kWordRange;
    if (t >= 1.0) return hi;
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * t);
}

glm::vec2 Random::InsideUnitCircle() {
    // The square root of a uniform radius spreads points evenly over the area.
    const double angle = static_cast<double>(engine_()) / kWordRange * 2.0 * std::numbers::pi;
    const double radius = std::sqrt(static_cast<double>(engine_()) / kWordRange);
    return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace Engine
