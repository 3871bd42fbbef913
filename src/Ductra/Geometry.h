#pragma once

#include <glm/glm.hpp>
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Ductra {

/// One stroke of a figure. Its points are in the frame of the figure's container; the stroke object's own
/// transform is never used. The container samples strokes once; nothing else reads them.
class Geometry : public Engine::Component {
public:
    enum class Type { None = 0, Line = 1, Curve = 2, Dot = 3 };

    std::string Name;  // for authors; nothing reads it
    /// Goes on from the previous stroke's end without lifting the finger; otherwise the brush is moved to this
    /// stroke's start and the finger must press on it again.
    bool ShouldContinue = false;
    glm::vec3 Start{-1, 0, 0};
    glm::vec3 End{1, 0, 0};

    virtual Type CurveType() const { return Type::None; }

    static void Describe(Engine::Type<Geometry>& type);
};

/// A straight stroke, sampled as its two ends.
class Line : public Geometry {
public:
    Type CurveType() const override { return Type::Line; }
    static void Describe(Engine::Type<Line>& type);
};

/// A cubic Bezier stroke; the tangents are the two inner control points, as positions (not offsets).
class Curve : public Geometry {
public:
    glm::vec3 StartTangent{0, -1, 0};
    glm::vec3 EndTangent{0, 1, 0};

    Type CurveType() const override { return Type::Curve; }
    static void Describe(Engine::Type<Curve>& type);
};

/// A dot to tap: usually `Start` equal to `End`. A press on the brush completes it.
class Dot : public Geometry {
public:
    Type CurveType() const override { return Type::Dot; }
    static void Describe(Engine::Type<Dot>& type);
};

}  // namespace Ductra
