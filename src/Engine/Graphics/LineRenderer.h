#pragma once

#include <memory>
#include <vector>

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Renderer2D.h"

namespace Engine {

class Material;

/// A polyline through `positions`, its width and colour running from the start values to the end values along
/// its length. Corners are mitred (a sharp one is capped at twice the width); `numCapVertices` above 0 rounds
/// both ends with that many segments a half turn.
class LineRenderer : public Renderer {
public:
    std::vector<glm::vec3> positions;  // world units, or the object's own when `useWorldSpace` is off
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor{1}, endColor{1};
    bool useWorldSpace = true;
    bool loop = false;  // joins the last point back to the first
    int numCapVertices = 0;
    std::shared_ptr<Material> material;

    int positionCount() const { return int(positions.size()); }
    /// Keeps the first `count` points, adding points at the origin as needed.
    void SetPositionCount(int count);
    void SetPosition(int index, glm::vec3 position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<glm::vec3>& points) { positions = points; }

    std::pair<glm::vec2, glm::vec2> bounds() const override;
    void Draw(Renderer2D& out) override;

    static void Describe(Type<LineRenderer>& type);

private:
    glm::vec2 WorldPoint(size_t i) const;
    std::vector<glm::vec2> points_;  // scratch, reused
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine
