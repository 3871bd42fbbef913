/*
 * Puts the object each frame at a point on the current stroke, found by walking a length that
 * grows during the pass from the brush through the stroke's points. The brush's place and the
 * stroke's progress are read afresh each time, so the path follows them; only the clock is kept
 * between frames.
 */
#include "VexoBase/GameTemplates/Tracing/TracingHint.h"

#include <algorithm>
#include <cmath>

#include "Ductra/TraceInput.h"
#include "Ductra/TracePainter.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"

namespace VexoBase::Core::GameTemplates::Tracing {
namespace {

constexpr float kRest = 0.2f;  // the part of a pass spent at the brush before sliding

}  // namespace

void TracingHint::Update() {
    Ductra::TraceInput* input = _traceInput.get();
    if (!input || !input->GeometryContainer || !input->TracePainter || !input->TracePainter->BrushObject) return;
    const auto& strokes = input->GeometryContainer->SegmentsData;
    // The cast turns a negative index into a huge one, so this test rejects it too.
    if (strokes.empty() || size_t(input->geometryIndex) >= strokes.size()) return;
    time_ += Engine::Runtime::Current().deltaTime();
    const float phase = period > 0 ? std::fmod(time_, period) / period : 0;
    // A phase of 0.1 gives a negative value, clamped to 0; a phase of 0.6 gives 0.4 / 0.8 = 0.5.
    const float slide = std::clamp((phase - kRest) / (1 - kRest), 0.0f, 1.0f);

    // Along the stroke's points from the brush, as far as `distance` reaches.
    const auto& points = strokes[size_t(input->geometryIndex)].Points;
    const glm::vec3 brush = input->TracePainter->BrushObject->transform().position();
    glm::vec2 at(brush);
    // A slide of 0.5 already covers 0.75 of the distance: 1.2 of 1.6 units.
    float left = distance * (1 - (1 - slide) * (1 - slide));  // eases out
    // The first leg runs from the brush to the point after `pointIndex`; when the points run out
    // first, the hand stops at the last one.
    for (size_t k = size_t(std::max(input->pointIndex, 0)); k + 1 < points.size() && left > 0; ++k) {
        const glm::vec2 next(points[k + 1]);
        const float step = glm::distance(at, next);
        // `left` is above 0 here, so `step` is too and the division is defined.
        if (step >= left) {
            at += (next - at) * (left / step);
            break;
        }
        at = next;
        left -= step;
    }
    Engine::Transform& hand = transform();
    hand.SetPosition(glm::vec3(at, hand.position().z));
}

void TracingHint::Describe(Engine::Type<TracingHint>& type) {
    type.Field("_traceInput", &TracingHint::_traceInput)
        .Field("distance", &TracingHint::distance)
        .Field("period", &TracingHint::period);
}

}  // namespace VexoBase::Core::GameTemplates::Tracing
