/*
 * Holds the helpers for readable type names, child lists and collider overlap that are not defined
 * in the header.
 */
#include "QRV/GameUtils/GameUtils.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Object.h"

namespace QRV::GameUtils {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer releases it with std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw name from type_info is returned, so the result is still usable
    // as a label.
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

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
