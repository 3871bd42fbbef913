#pragma once

#include <glm/glm.hpp>
#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Random.h"

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace QRV::GameUtils {

/// The qualified name of a type as the code writes it ("QRV::GameUtils::TransformExtension").
std::string FullTypeName(const std::type_info& type);

/// Small helpers of the maker's game library.
struct TransformExtension {
    /// The direct children in order; a child whose own active flag is off is left out unless asked for.
    static std::vector<Engine::Transform*> GetChildren(Engine::Transform& transform, bool includeInactive);
};

struct Collider2DExtension {
    /// Whether the two colliders' bounds meet on x and y, edges included; depth does not count.
    static bool IsOverlapping(const Engine::Collider2D& thisCollider, const Engine::Collider2D& otherCollider);
};

struct Vector3Extension {
    static glm::vec3 SetY(glm::vec3 v, float y) { return {v.x, y, v.z}; }
    static glm::vec3 SetZ(glm::vec3 v, float z) { return {v.x, v.y, z}; }
};

struct CollectionsExtension {
    /// A uniformly random element; the sequence must not be empty.
    template <class T>
    static const T& GetRandomElement(const std::vector<T>& sequence) {
        return sequence[size_t(Engine::Random::Shared().Range(0, int(sequence.size())))];
    }
};

}  // namespace QRV::GameUtils
