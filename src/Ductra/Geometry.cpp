/*
 * Registers the stroke fields under their data names. The three concrete strokes name `Geometry`
 * as their base and so share its fields; `Curve` alone adds some, its two tangents.
 */
#include "Ductra/Geometry.h"

namespace Ductra {

void Geometry::Describe(Engine::Type<Geometry>& type) {
    type.Field("Name", &Geometry::Name)
        .Field("ShouldContinue", &Geometry::ShouldContinue)
        .Field("Start", &Geometry::Start)
        .Field("End", &Geometry::End);
}

void Line::Describe(Engine::Type<Line>& type) { type.Base<Geometry>(); }

void Curve::Describe(Engine::Type<Curve>& type) {
    type.Base<Geometry>().Field("StartTangent", &Curve::StartTangent).Field("EndTangent", &Curve::EndTangent);
}

void Dot::Describe(Engine::Type<Dot>& type) { type.Base<Geometry>(); }

}  // namespace Ductra
