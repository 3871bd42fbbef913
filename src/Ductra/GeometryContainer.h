#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "Ductra/Geometry.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Ductra {

/// One sampled stroke: world-space points, at least two.
struct GeometryData {
    Engine::Handle<Geometry> Object;
    std::vector<glm::vec3> Points;

    static void Describe(Engine::Record<GeometryData>& record);
};

/// The cumulative path length (x-y plane) at a stroke's first and last point, over all strokes in order.
struct GeometryRange {
    float Start = 0;
    float End = 0;
    Engine::Handle<Ductra::Geometry> Geometry;

    static void Describe(Engine::Record<GeometryRange>& record);
};

/// Builds one range per sampled stroke: the first starts at 0, each starts where the one before ends.
std::vector<GeometryRange> BuildRanges(const std::vector<GeometryData>& segments);

/// The root of a figure: its strokes in tracing order, sampled once into world-space point lists. Everything
/// else in the tracing engine reads `SegmentsData` and keeps indices into it.
class GeometryContainer : public Engine::Component {
public:
    std::vector<Engine::Handle<Geometry>> Objects;
    /// One entry per stroke of `Objects`, leaving out empty entries and None strokes. Replaced as a whole by
    /// each sampling, on the first frame after creation at the latest.
    std::vector<GeometryData> SegmentsData;
    /// While set, the container samples on its next frame and clears it. Set on creation.
    bool UpdateSegmentsData = true;

    /// Samples every stroke now, replacing `SegmentsData`.
    void UpdateSegments();
    /// Counts the samplings, so that readers can tell that lengths may have changed.
    int sampling() const { return sampling_; }

    void Awake() override;
    void Update() override;

    static void Describe(Engine::Type<GeometryContainer>& type);

private:
    int sampling_ = 0;
};

}  // namespace Ductra
