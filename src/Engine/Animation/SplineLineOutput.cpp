/*
 * Copies the spline's current samples into the line renderer on each call of RefreshPoints;
 * without a renderer or spline the line stays as it was.
 */
#include "Engine/Animation/SplineLineOutput.h"

#include "Engine/Graphics/LineRenderer.h"

namespace Engine {

void SplineLineOutput::RefreshPoints() {
    auto* line = object().GetComponent<LineRenderer>();
    if (!line || !spline) return;
    line->useWorldSpace = true;
    line->SetPositions(spline->Sample());
}

void SplineLineOutput::Describe(Type<SplineLineOutput>& type) {
    type.Field("spline", &SplineLineOutput::spline).Operation("RefreshPoints", &SplineLineOutput::RefreshPoints);
}

}  // namespace Engine
