/*
 * Turns a progress value or a stroke index into a replay: the painter is cleared, the strokes up
 * to that place are queued again as polylines, and the brush is left on the last queued point.
 * Both entry points first bring the cumulative ranges in line with the container's sampling, then
 * set geometryIndex and pointIndex, then call Replay, whose Draw reads that cursor for the brush's
 * angle. A missing container counts as an empty figure, for which both return without drawing.
 */
#include "Ductra/TraceFiller.h"

#include <algorithm>
#include <cmath>

#include "Ductra/TracePainter.h"
#include "Engine/Scene/Object.h"

namespace Ductra {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

const std::vector<GeometryData>& TraceFiller::Segments() const {
    static const std::vector<GeometryData> none;
    return GeometryContainer ? GeometryContainer->SegmentsData : none;
}

glm::vec3 TraceFiller::CurrentPoint() const { return Segments()[size_t(geometryIndex)].Points[size_t(pointIndex)]; }

// Past the last point of a stroke, the next stroke is entered at index 1, because its index 0 may
// be the very place where this one ends and would give no direction. At the end of the figure the
// result is the last point itself.
glm::vec3 TraceFiller::NextPoint() const {
    const auto& points = Segments()[size_t(geometryIndex)].Points;
    if (pointIndex < int(points.size()) - 1) return points[size_t(pointIndex) + 1];
    if (geometryIndex < LastGeometryIndex()) return Segments()[size_t(geometryIndex) + 1].Points[1];
    return Segments().back().Points.back();
}

void TraceFiller::Init() {
    geometryRanges = BuildRanges(Segments());
    rangesSampling_ = GeometryContainer ? GeometryContainer->sampling() : -1;
}

void TraceFiller::EnsureRanges() {
    if (!inited) {
        inited = true;
        Init();
    }
    // A new sampling (a rescale) changes the lengths.
    if (GeometryContainer && GeometryContainer->sampling() != rangesSampling_) Init();
}

void TraceFiller::UpdateProgress(float progress) {
    int geometry = 0, point = 0;
    UpdateProgress(progress, geometry, point);
}

void TraceFiller::UpdateProgress(float progress, int& geometry, int& point) {
    EnsureRanges();
    pointIndex = 0;
    geometry = point = 0;
    if (geometryRanges.empty() || geometryRanges.size() != Segments().size()) return;  // an empty figure: nothing
    const float target = std::clamp(progress, 0.0f, 1.0f) * geometryRanges.back().End;
    // A range holds its Start but not its End, so progress 1 lands in none of them and keeps this
    // default, the last stroke. With ranges 0 to 2 and 2 to 5, progress 0.5 gives target 2.5 and
    // picks the second.
    int g = int(geometryRanges.size()) - 1;
    for (size_t i = 0; i < geometryRanges.size(); ++i)
        if (geometryRanges[i].Start <= target && target < geometryRanges[i].End) {
            g = int(i);
            break;
        }
    const auto& points = Segments()[size_t(g)].Points;
    std::optional<glm::vec2> interpolated;
    int found = 0;
    float c = geometryRanges[size_t(g)].Start;
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const glm::vec2 a(points[k]), b(points[k + 1]);
        const float length = glm::distance(a, b);
        // A segment of no length has no place along the figure to stop at.
        if (length > 0 && c < target && target - Eps <= c + length) {
            // With c = 2, target = 2.5 and a segment of length 2, the point is a quarter of the
            // way from a to b. The loop goes on after a match, so a target less than Eps past a
            // segment's end is taken over by the next segment that has a length. A target of 0
            // matches nothing and leaves the stroke's first point.
            interpolated = a + (b - a) * ((target - c) / length);
            found = int(k);
        }
        c += length;
    }
    geometry = geometryIndex = g;
    point = pointIndex = found;
    Replay(g, found, interpolated, true);
}

void TraceFiller::UpdateGeometryProgress(int geometry) {
    EnsureRanges();
    if (geometryRanges.empty() || geometry < 0 || geometry > LastGeometryIndex()) return;
    geometryIndex = geometry;
    pointIndex = 0;
    Replay(geometry, 0, std::nullopt, false);
}

// Strokes that continue are gathered into one polyline; a stroke that does not closes the run
// before it. For g = 2 with only stroke 1 continuing, strokes 0 and 1 are queued together, then
// stroke 2 up to `point`.
void TraceFiller::Replay(int g, int point, std::optional<glm::vec2> interpolated, bool extraAtEnd) {
    if (TracePainter) TracePainter->Clear();
    std::vector<glm::vec2> positions;
    const Geometry* target = geometryRanges[size_t(g)].Geometry.get();
    for (int i = 0; i <= g; ++i) {
        const GeometryData& data = Segments()[size_t(i)];
        if (!(data.Object && data.Object->ShouldContinue)) {
            Draw(positions, std::nullopt);  // a new run begins at a stroke that does not continue
            positions.clear();
        }
        if (i == g) {
            for (int k = 0; k <= point; ++k) positions.emplace_back(data.Points[size_t(k)]);
            if (interpolated) positions.push_back(*interpolated);
            break;
        }
        for (const glm::vec3& p : data.Points) positions.emplace_back(p);
        if (data.Object.get() == target) break;  // the same stroke listed twice
    }
    Draw(positions, extraAtEnd ? interpolated : std::nullopt);
}

// Each run drawn moves the brush, so the last one decides where it stays.
void TraceFiller::Draw(std::vector<glm::vec2>& positions, std::optional<glm::vec2> position) {
    if (position) positions.push_back(*position);
    if (positions.empty() || !TracePainter) return;
    if (Engine::Object* brush = TracePainter->BrushObject.get()) {
        Engine::Transform& t = brush->transform();
        t.SetPosition(glm::vec3(positions.back(), t.position().z));
        if (TracePainter->SetBrushAngleFollowPath()) {
            const glm::vec3 current = CurrentPoint(), next = NextPoint();
            const float angle = TracePainter->BrushAngleOffset() +
                                std::atan2(current.y - next.y, current.x - next.x) * kDegreesPerRadian;
            const glm::vec3 euler = t.localEulerAngles();
            t.SetLocalEulerAngles({euler.x, euler.y, angle});
        }
    }
    TracePainter->AddToRenderQueue(positions);
}

void TraceFiller::Describe(Engine::Type<TraceFiller>& type) {
    type.Field("TracePainter", &TraceFiller::TracePainter)
        .Field("GeometryContainer", &TraceFiller::GeometryContainer)
        .Operation("Init", &TraceFiller::Init)
        .Operation("UpdateProgress", static_cast<void (TraceFiller::*)(float)>(&TraceFiller::UpdateProgress))
        .Operation("UpdateGeometryProgress", &TraceFiller::UpdateGeometryProgress);
}

}  // namespace Ductra
