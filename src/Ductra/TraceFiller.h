#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "Ductra/GeometryContainer.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Ductra {

class TracePainter;

/// Redraws the mask and places the brush as if the figure had been traced up to a fraction of its length, or
/// up to the start of a stroke. It keeps a cursor of its own and leaves the tracing's cursor alone.
class TraceFiller : public Engine::Component {
public:
    static constexpr float Eps = 0.005f;

    Engine::Handle<Ductra::TracePainter> TracePainter;
    Engine::Handle<Ductra::GeometryContainer> GeometryContainer;

    /// Builds the cumulative lengths from the current sampling.
    void Init();
    /// Replays to `progress` (clamped to 0..1) of the figure's length.
    void UpdateProgress(float progress);
    /// The same, telling the stroke and the point reached.
    void UpdateProgress(float progress, int& geometry, int& point);
    /// Replays every stroke before `geometry` and places the brush on its first point.
    void UpdateGeometryProgress(int geometry);

    static void Describe(Engine::Type<TraceFiller>& type);

private:
    const std::vector<GeometryData>& Segments() const;
    int LastGeometryIndex() const { return int(Segments().size()) - 1; }
    glm::vec3 CurrentPoint() const;
    glm::vec3 NextPoint() const;
    void EnsureRanges();
    void Replay(int g, int point, std::optional<glm::vec2> interpolated, bool extraAtEnd);
    void Draw(std::vector<glm::vec2>& positions, std::optional<glm::vec2> position);

    std::vector<GeometryRange> geometryRanges;
    bool inited = false;
    int rangesSampling_ = -1;
    int geometryIndex = 0;
    int pointIndex = 0;
};

}  // namespace Ductra
