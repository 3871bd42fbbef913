/*
 * Turns a chain of points into a polyline and measures along it. Sample reads the points'
 * positions, and Length and Evaluate both call it afresh. Nothing is cached, so moved points count
 * at once, at the price of a resampling per call.
 */
#include "Engine/Animation/Spline.h"

#include <algorithm>

namespace Engine {
namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the way between.
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

std::vector<glm::vec3> Spline::Sample() const {
    std::vector<glm::vec3> at;
    for (const auto& point : points)
        if (point) at.push_back(point->transform().position());
    if (at.size() < 2) return at;
    const int steps = std::max(1, samplesPerSpan);
    std::vector<glm::vec3> out{at.front()};
    for (size_t i = 0; i + 1 < at.size(); ++i) {
        // The ends are mirrored, so that the curve leaves its first point and reaches its last head-on.
        glm::vec3 p0 = i == 0 ? 2.0f * at[0] - at[1] : at[i - 1];
        glm::vec3 p3 = i + 2 < at.size() ? at[i + 2] : 2.0f * at[i + 1] - at[i];
        // Starts at 1 because the span's first point is already in the line: 4 points at 12 steps
        // give 3 * 12 + 1 = 37.
        for (int s = 1; s <= steps; ++s) out.push_back(CatmullRom(p0, at[i], at[i + 1], p3, float(s) / float(steps)));
    }
    return out;
}

float Spline::Length() const {
    std::vector<glm::vec3> line = Sample();
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    return length;
}

glm::vec3 Spline::Evaluate(float distance) const {
    std::vector<glm::vec3> line = Sample();
    if (line.empty()) return transform().position();
    float left = std::max(0.0f, distance);
    for (size_t i = 1; i < line.size(); ++i) {
        float step = glm::distance(line[i - 1], line[i]);
        // Zero-length steps are passed over, which avoids 0 / 0 where points coincide. With steps
        // of 2 and 3, distance 4 lands 2/3 into the second.
        if (left <= step && step > 0) return glm::mix(line[i - 1], line[i], left / step);
        left -= step;
    }
    return line.back();
}

void Spline::Describe(Type<Spline>& type) {
    type.Field("points", &Spline::points).Field("samplesPerSpan", &Spline::samplesPerSpan);
}

}  // namespace Engine
