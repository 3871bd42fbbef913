/*
 * Keeps a list of closed outlines as a collider shape and answers questions about it. Awake
 * settles where the outlines come from, and the other methods read the list as it stands. Corners
 * are stored without the offset, so bounds adds it and the point test subtracts it. LocalShape
 * copies the state into a snapshot, and ShapeChanged compares the current state with such a copy.
 */
#include "Engine/Physics/PolygonCollider2D.h"

#include <limits>
#include <memory>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Physics/AlphaOutline.h"
#include "Engine/Physics/PolygonPieces.h"
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {

/// The outline of a sprite's opaque pixels, read from its own rectangle of the page.
std::vector<std::vector<glm::vec2>> SpriteOutline(const Sprite& sprite) {
    Image part = sprite.Read();
    if (part.width() == 0) return {};
    return PolygonFromAlpha(part.data(), part.width(), part.height(), sprite.pixelsPerUnit, sprite.pivot);
}

}  // namespace

void PolygonCollider2D::Awake() {
    // Paths already set win over points, and the sprite is read only when neither gave a path.
    if (!points.empty() && paths.empty()) paths.push_back(points);
    points.clear();
    if (!paths.empty()) return;
    if (auto* r = object().GetComponent<SpriteRenderer>(); r && r->sprite) paths = SpriteOutline(*r->sprite);
}

void PolygonCollider2D::SetPath(int index, std::vector<glm::vec2> path) {
    if (index < 0) return;
    // Setting index 2 on an empty list leaves paths 0 and 1 empty, which the inside test skips.
    if (paths.size() <= std::size_t(index)) paths.resize(std::size_t(index) + 1);
    paths[std::size_t(index)] = std::move(path);
}

bool PolygonCollider2D::ContainsLocal(glm::vec2 local) const { return InsideEvenOdd(paths, local - offset); }

std::pair<glm::vec2, glm::vec2> PolygonCollider2D::bounds() const {
    const glm::mat4 m = transform().localToWorld();
    // Starts inside out so that the first corner sets both ends; without corners the box stays
    // inverted, low above high.
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const auto& path : paths)
        for (glm::vec2 p : path) {
            const glm::vec2 w(m * glm::vec4(p + offset, 0, 1));
            low = glm::min(low, w);
            high = glm::max(high, w);
        }
    return {low, high};
}

ColliderShape PolygonCollider2D::LocalShape() const {
    ColliderShape shape;
    shape.type = ShapeType::Polygon;
    shape.offset = offset;
    shape.paths = paths;
    return shape;
}

bool PolygonCollider2D::ShapeChanged(const ColliderShape& last) const {
    return last.type != ShapeType::Polygon || last.offset != offset || last.paths != paths;
}

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
    type.Base<Collider2D>().Field("paths", &PolygonCollider2D::paths).Field("points", &PolygonCollider2D::points);
}

}  // namespace Engine
