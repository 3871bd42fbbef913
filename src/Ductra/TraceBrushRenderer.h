#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Graphics/Renderer2D.h"

namespace Engine {
class RenderTarget;
}

namespace Ductra {

class TraceBrush;

/// Stamps the brush into the mask, at once. Positions are picture pixels. All stamps of one call go into one
/// draw, or into several of `MaxStampsPerDraw` each when there are more; none is dropped.
class TraceBrushRenderer {
public:
    static constexpr int MaxStampsPerDraw = 16384;

    /// Set by the painter to its painting step; `Update` calls it once a frame.
    std::function<void()> OnUpdate;

    void Init(int renderTextureQuality, const TraceBrush& brush);
    void SetBrushScale(glm::vec2 scale) { brushScale = scale; }
    void SetImage(glm::vec2 image) { imageSize = image; }
    void SetTexture(Engine::RenderTarget* renderTexture) { rti = renderTexture; }

    /// Once a frame: clears the mask first when asked to, then calls `OnUpdate`.
    void Update(uint64_t frame);
    /// The mask shows everything, now.
    void Fill();
    /// The mask hides everything from the next `Update`, before that pass paints.
    void Clear() { isFirstFrame = true; }

    void DrawHole(glm::vec2 drawPosition);
    /// Stamps from a to b, leaving b for the next segment.
    void DrawLine(glm::vec2 drawStartPosition, glm::vec2 drawEndPosition);
    /// Stamps along the polyline, at least once for each pair of points; its last point is left out.
    void DrawLines(std::span<const glm::vec2> lines);

    /// Stamps drawn since the last call, and the draws they took.
    int TakeStampCount();
    int TakeDrawCount();

private:
    void AddStamp(glm::vec2 centre);
    void FlushStamps();
    glm::vec2 StampSize() const;

    std::vector<Engine::Vertex> mesh;     // the stamps waiting to be drawn
    std::vector<std::uint32_t> indices_;  // for MaxStampsPerDraw stamps, made once
    const TraceBrush* brush = nullptr;
    std::unique_ptr<Engine::Renderer2D> commandBuffer;
    Engine::RenderTarget* rti = nullptr;
    glm::vec2 brushScale{1};
    glm::vec2 imageSize{0};
    bool isFirstFrame = true;
    uint64_t lastFrameId = UINT64_MAX;
    int renderTextureQuality = 1;
    int stamps_ = 0;
    int draws_ = 0;
};

}  // namespace Ductra
