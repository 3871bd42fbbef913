#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"

namespace Engine {

/// A smooth curve through the world positions of its points, in order: a Catmull-Rom spline that starts on the
/// first point and ends on the last. Distances along it are measured on `samplesPerSpan` straight steps a span,
/// from the points' positions now.
class Spline : public Component {
public:
    std::vector<Handle<Object>> points;
    int samplesPerSpan = 12;

    /// The curve as a polyline in world units, first point to last; one point for a single point, none for none.
    std::vector<glm::vec3> Sample() const;
    float Length() const;
    /// The point `distance` along the curve, clamped to its ends.
    glm::vec3 Evaluate(float distance) const;

    static void Describe(Type<Spline>& type);
};

}  // namespace Engine
