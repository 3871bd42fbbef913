/*
 * Turns the strokes of a figure into world-space point lists and measures their lengths. `Awake`
 * only raises a flag; the next `Update` lowers it and samples, and raising it again asks for
 * another sampling. `BuildRanges` works on finished lists and keeps no state, so ranges built
 * before a sampling still describe the old points.
 */
#include "Ductra/GeometryContainer.h"

#include "Ductra/MathHelper.h"
#include "Engine/Scene/Object.h"

namespace Ductra {

void GeometryData::Describe(Engine::Record<GeometryData>& record) {
    record.Field("Object", &GeometryData::Object).Field("Points", &GeometryData::Points);
}

void GeometryRange::Describe(Engine::Record<GeometryRange>& record) {
    record.Field("Start", &GeometryRange::Start)
        .Field("End", &GeometryRange::End)
        .Field("Geometry", &GeometryRange::Geometry);
}

// Lays the strokes end to end: lengths 2 and 3 give the ranges 0 to 2 and 2 to 5. A stroke without
// length, such as a dot whose ends coincide, still gets a range, with `Start` equal to `End`, so
// range i belongs to segment i.
std::vector<GeometryRange> BuildRanges(const std::vector<GeometryData>& segments) {
    std::vector<GeometryRange> ranges;
    ranges.reserve(segments.size());
    float end = 0;
    for (const GeometryData& data : segments) {
        float length = 0;
        for (size_t i = 1; i < data.Points.size(); ++i)
            length += glm::distance(glm::vec2(data.Points[i - 1]), glm::vec2(data.Points[i]));
        GeometryRange range;
        range.Start = end;
        range.End = end + length;
        range.Geometry = data.Object;
        end = range.End;
        ranges.push_back(range);
    }
    return ranges;
}

void GeometryContainer::Awake() { UpdateSegmentsData = true; }

void GeometryContainer::Update() {
    if (!UpdateSegmentsData) return;
    UpdateSegmentsData = false;
    UpdateSegments();
}

void GeometryContainer::UpdateSegments() {
    // The local scale with the world rotation and position: the figure keeps its size under a scaled parent.
    const glm::quat rotation = transform().rotation();
    const glm::vec3 scale = MathHelper::GetNonZeroVector(transform().localScale());
    const glm::vec3 position = transform().position();
    auto map = [&](glm::vec3 p) { return MathHelper::TransformPoint(p, rotation, scale, position); };

    std::vector<GeometryData> segments;
    for (const auto& handle : Objects) {
        Geometry* stroke = handle.get();
        // A skipped stroke leaves no gap, so an index into the segments can be smaller than the
        // stroke's index in `Objects`.
        if (!stroke) continue;
        GeometryData data;
        data.Object = stroke;
        switch (stroke->CurveType()) {
            case Geometry::Type::Line:
            case Geometry::Type::Dot: data.Points = {map(stroke->Start), map(stroke->End)}; break;
            case Geometry::Type::Curve: {
                const auto& curve = static_cast<const Curve&>(*stroke);
                const int n = MathHelper::GetCurveSegmentsCount(curve);
                // The map is affine, so mapping the four control points gives the same curve as
                // mapping every sample would.
                const glm::vec3 p0 = map(curve.Start), p1 = map(curve.StartTangent), p2 = map(curve.EndTangent),
                                p3 = map(curve.End);
                data.Points.reserve(size_t(n) + 1);
                // Both ends count: n segments need n + 1 points, at least 17, with t exactly 0 and
                // 1 at the ends.
                for (int i = 0; i <= n; ++i)
                    data.Points.push_back(MathHelper::CalculateCubicBezierPoint(float(i) / float(n), p0, p1, p2, p3));
                break;
            }
            case Geometry::Type::None: continue;
        }
        segments.push_back(std::move(data));
    }
    SegmentsData = std::move(segments);
    ++sampling_;
}

void GeometryContainer::Describe(Engine::Type<GeometryContainer>& type) {
    type.Field("Objects", &GeometryContainer::Objects)
        .Field("SegmentsData", &GeometryContainer::SegmentsData)
        .Field("UpdateSegmentsData", &GeometryContainer::UpdateSegmentsData)
        .Operation("UpdateSegments", &GeometryContainer::UpdateSegments);
}

}  // namespace Ductra
