#include "QRV/GameUtils/GameUtils.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Object.h"

namespace QRV::GameUtils {

std::vector<Engine::Transform*> TransformExtension::GetChildren(Engine::Transform& transform, bool includeInactive) {
    std::vector<Engine::Transform*> out;
    for (auto& child : transform.object().children())
        if (includeInactive || child->activeSelf()) out.push_back(&child->transform());
    return out;
}

bool Collider2DExtension::IsOverlapping(const Engine::Collider2D& a, const Engine::Collider2D& b) {
    return Engine::Collider2D::BoundsOverlap(a, b);
}

}  // namespace QRV::GameUtils
