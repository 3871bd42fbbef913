/*
 * Stateless functions on points and vectors, among them the ones that map and sample strokes. Both
 * nearest-point functions go through `Unit`, which settles what happens to a direction of almost
 * no length.
 */
#include "Ductra/MathHelper.h"

#include <algorithm>
#include <cmath>

#include "Ductra/Geometry.h"

namespace Ductra {
namespace {

// Gives zero instead of dividing by a tiny length, so the callers' dot products become 0 and not
// NaN.
glm::vec3 Unit(glm::vec3 v) {
    float length = glm::length(v);
    return length > MathHelper::kUnitEpsilon ? v / length : glm::vec3(0);
}

float SquaredDistance(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

// The offset is as long as d squared: (2, 0) and (0, 0) give (2, -4) and (2, 4).
std::array<glm::vec2, 2> MathHelper::GetPerpendiculars(glm::vec2 v1, glm::vec2 v2) {
    glm::vec2 d = v1 - v2;
    glm::vec2 p = glm::length(d) * glm::vec2(d.y, -d.x);
    return {v1 + p, v1 - p};
}

// The sign of a cross product; a point on the line itself gives false.
bool MathHelper::HalfSpace(glm::vec2 v1, glm::vec2 v2, glm::vec2 v3) {
    return (v1.y - v2.y) * (v3.x - v2.x) - (v1.x - v2.x) * (v3.y - v2.y) > 0;
}

float MathHelper::NearestPointOnLine(glm::vec3 linePoint, glm::vec3 lineDir, glm::vec3 point) {
    return glm::dot(point - linePoint, Unit(lineDir));
}

glm::vec3 MathHelper::NearestPointOnFiniteLine(glm::vec3 start, glm::vec3 end, glm::vec3 point) {
    glm::vec3 u = Unit(end - start);
    float length = glm::length(end - start);
    // The clamp keeps the result between the ends: on a segment from x = 0 to 4, a point at x = 6
    // gives the end at 4.
    return start + u * std::clamp(glm::dot(point - start, u), 0.0f, length);
}

glm::vec3 MathHelper::CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
    float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Keeps the sign, so a mirrored scale stays mirrored; zero counts as positive.
float MathHelper::GetNonZeroValue(float value) {
    if (std::abs(value) > kNonZero) return value;
    return value >= 0 ? kNonZero : -kNonZero;
}

glm::vec3 MathHelper::GetNonZeroVector(glm::vec3 point) {
    return {GetNonZeroValue(point.x), GetNonZeroValue(point.y), GetNonZeroValue(point.z)};
}

int MathHelper::GetCurveSegmentsCount(const Curve& curve) {
    const glm::vec3 p0 = curve.Start, p1 = curve.StartTangent, p3 = curve.End, p2 = curve.EndTangent;
    // Squared distances, and only these four pairs.
    float s =
        0.5f * (SquaredDistance(p1, p0) + SquaredDistance(p0, p3) + SquaredDistance(p1, p3) + SquaredDistance(p2, p1));
    // Limited as a float before the cast, since a huge sum would not fit an int. Control points at
    // x = 0, 1, 2, 3 give 7.5, which is raised to 16.
    if (s < float(kMinCurveSegments)) return kMinCurveSegments;
    return int(std::min(s, float(kMaxCurveSegments)));
}

glm::vec3 MathHelper::TransformPoint(glm::vec3 point, glm::quat rotation, glm::vec3 scale, glm::vec3 position) {
    return rotation * (point * scale) + position;
}

}  // namespace Ductra
