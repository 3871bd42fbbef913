#include "TracingPlay.h"

#include <cmath>
#include <vector>

#include "Ductra/TraceBrushMover.h"
#include "Ductra/TraceInput.h"
#include "Ductra/TracePainter.h"
#include "Engine/Scene/Object.h"
#include "Road.h"
#include "VexoBase/Core/MiniGame.h"

namespace Driver {
namespace {

using VexoBase::Core::Scripts::MiniGame;

constexpr float kStepLength = 0.12f;  // world units the finger goes in one frame
constexpr float kWobble = 0.3f;       // world units across the stroke, at most, of a wobbling finger
constexpr float kWobbleWave = 0.9f;   // world units along the stroke of one wobble there and back
constexpr float kLongStroke = 1.0f;   // world units: a wobbling finger lifts halfway along a stroke this long
constexpr float kTwoPi = 6.2831853f;

TracingFinger finger = TracingFinger::Steady;

/// The stroke that a wobbling finger has lifted from once already, so that it traces the rest in one go.
struct Lift {
    Engine::Handle<MiniGame> game;
    int stroke = -1;
};
Lift lifted;

/// The way ahead of the brush, in world units: the brush, the rest of its stroke, and the strokes that go on from
/// that one without a lift.
std::vector<glm::vec2> WayAhead(const Ductra::TraceInput& input, glm::vec2 brush) {
    const auto& segments = input.GeometryContainer->SegmentsData;
    std::vector<glm::vec2> way{brush};
    std::size_t stroke = std::size_t(input.geometryIndex), from = std::size_t(input.pointIndex) + 1;
    while (true) {
        const auto& points = segments[stroke].Points;
        for (std::size_t k = from; k < points.size(); ++k) way.emplace_back(points[k]);
        if (stroke + 1 >= segments.size()) break;
        const Ductra::Geometry* next = segments[stroke + 1].Object.get();
        if (!next || !next->ShouldContinue) break;
        ++stroke;
        from = 1;
    }
    return way;
}

float Length(const std::vector<glm::vec2>& way) {
    float length = 0;
    for (std::size_t k = 1; k < way.size(); ++k) length += glm::distance(way[k - 1], way[k]);
    return length;
}

/// Where the finger is `along` world units down the way, pushed across it when the finger wobbles.
glm::vec2 FingerAt(const std::vector<glm::vec2>& way, float along) {
    for (std::size_t k = 1; k < way.size(); ++k) {
        const glm::vec2 a = way[k - 1], b = way[k];
        const float length = glm::distance(a, b);
        if (length <= 0) continue;
        if (along > length && k + 1 < way.size()) {
            along -= length;
            continue;
        }
        const glm::vec2 direction = (b - a) / length;
        const glm::vec2 at = a + direction * std::min(along, length);
        if (finger != TracingFinger::Wobbly) return at;
        return at + glm::vec2(-direction.y, direction.x) * kWobble * std::sin(kTwoPi * along / kWobbleWave);
    }
    return way.back();
}

/// One stroke, or what is left of it with the strokes that go on from it: a press on the brush, the finger along
/// the way one step a frame, and a lift. A wobbling finger lifts halfway along a long stroke the first time, and
/// the next move presses the brush again where it stopped.
bool PlayTracing(MiniGame& game, const Pointer& pointer) {
    auto* input = game.object().GetComponentInChildren<Ductra::TraceInput>();
    if (!input || !input->enabled() || input->finished || !input->GeometryContainer || !input->TracePainter)
        return false;
    if (input->BrushMover && input->BrushMover->IsBusy()) return false;  // gliding to the next stroke
    Engine::Object* brush = input->TracePainter->BrushObject.get();
    const auto& segments = input->GeometryContainer->SegmentsData;
    if (!brush || input->geometryIndex < 0 || std::size_t(input->geometryIndex) >= segments.size()) return false;
    const auto rect = ScreenRect(*brush);
    if (!rect) return false;

    const std::vector<glm::vec2> way = WayAhead(*input, glm::vec2(brush->transform().position()));
    const float length = Length(way);
    float stop = length;
    if (finger == TracingFinger::Wobbly && length >= kLongStroke &&
        (lifted.game.get() != &game || lifted.stroke != input->geometryIndex)) {
        lifted = {Engine::Handle<MiniGame>(&game), input->geometryIndex};
        stop = length / 2;
    }
    pointer.down({rect->x + rect->z / 2, rect->y + rect->w / 2});
    const int steps = int(std::ceil(stop / kStepLength));
    for (int i = 1; i <= steps; ++i) pointer.move(ScreenPoint(FingerAt(way, stop * float(i) / float(steps))));
    pointer.up();
    return true;
}

}  // namespace

void RegisterTracingStrategies() { PlayStrategies::Register("Ductra.TraceInput", PlayTracing); }

void SetTracingFinger(TracingFinger f) { finger = f; }

}  // namespace Driver
