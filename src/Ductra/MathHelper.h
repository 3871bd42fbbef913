#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Ductra {

class Curve;

/// The small geometry functions of the tracing engine.
class MathHelper {
public:
    /// With d = v1 - v2 and a = |d|: v1 + a (d.y, -d.x) and v1 - a (d.y, -d.x), in that order.
    static std::array<glm::vec2, 2> GetPerpendiculars(glm::vec2 v1, glm::vec2 v2);
    /// Which side of the line through v2 and v1 the point v3 lies on.
    static bool HalfSpace(glm::vec2 v1, glm::vec2 v2, glm::vec2 v3);
    /// The signed distance of `point` along the unit `lineDir` from `linePoint`; 0 for a degenerate direction.
    static float NearestPointOnLine(glm::vec3 linePoint, glm::vec3 lineDir, glm::vec3 point);
    /// The point of the segment nearest to `point`; `start` for a segment of no length.
    static glm::vec3 NearestPointOnFiniteLine(glm::vec3 start, glm::vec3 end, glm::vec3 point);
    static glm::vec3 CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3);
    /// Each component moved away from zero to at least 1e-6 of its sign, so that a scale never collapses points.
    static glm::vec3 GetNonZeroVector(glm::vec3 point);
    /// The number of segments a curve is sampled into: 16 to 64, from its unmapped points.
    static int GetCurveSegmentsCount(const Curve& curve);
    static glm::vec3 TransformPoint(glm::vec3 point, glm::quat rotation, glm::vec3 scale, glm::vec3 position);

    static constexpr float kNonZero = 1e-6f;
    static constexpr float kUnitEpsilon = 1e-5f;  // shorter vectors have no direction
    static constexpr int kMinCurveSegments = 16;
    static constexpr int kMaxCurveSegments = 64;

private:
    static float GetNonZeroValue(float value);
};

}  // namespace Ductra
