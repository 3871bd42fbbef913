#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "Engine/Physics/Collider2D.h"

namespace Engine {

/// A collider of closed paths in the object's space, combined by the even-odd rule (a path inside another is
/// a hole). With no paths set it takes the outline of its object's sprite, following the alpha, holes included.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<std::vector<glm::vec2>> paths;
    std::vector<glm::vec2> points;  // from data: the first path

    void Awake() override;
    std::pair<glm::vec2, glm::vec2> bounds() const override;
    bool ContainsLocal(glm::vec2 local) const override;
    ColliderShape LocalShape() const override;
    bool ShapeChanged(const ColliderShape& last) const override;

    int pathCount() const { return int(paths.size()); }
    /// Grows the list of paths as needed.
    void SetPath(int index, std::vector<glm::vec2> path);

    static void Describe(Type<PolygonCollider2D>& type);
};

}  // namespace Engine
