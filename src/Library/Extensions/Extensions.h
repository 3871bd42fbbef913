#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Core/Routine.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Object.h"

namespace Library::Extensions {

/// Delayed calls on a component; both stop when its object is destroyed or deactivated.
struct BehaviourExtensions {
    /// Runs `action` (if any) after `delay` seconds of game time.
    static Engine::RoutineHandle Invoke(Engine::Component& component, std::function<void()> action, float delay);
    /// Tests `func` once a frame and runs `action` on the first frame it holds.
    static Engine::RoutineHandle WaitUntilAndInvoke(Engine::Component& component, std::function<bool()> func,
                                                    std::function<void()> action);
};

/// A development log for the editor; it writes nothing in the app.
struct ObjectExtensions {
    static void LogInEditor(const void*, std::string_view, int = 0, std::string_view = {}, std::string_view = {}) {}
};

struct CustomExtensions {
    /// The object's component of that type, added (and set up by `initializer`) when it has none.
    template <class T>
    static T* GetOrAddComponent(Engine::Object& object, const std::function<void(T&)>& initializer = nullptr) {
        if (T* existing = object.GetComponent<T>()) return existing;
        T* added = object.AddComponent<T>();
        if (initializer) initializer(*added);
        return added;
    }
};

struct TransformExtension {
    /// The components of that type in the subtree, depth first with each object before its descendants; the
    /// parent's own only when `checkParent`. Returns whether any was found.
    template <class T>
    static bool GetAllComponentsInDeepChildren(Engine::Object& parent, std::vector<T*>& out, bool checkParent) {
        out.clear();
        if (checkParent)
            if (T* own = parent.GetComponent<T>()) out.push_back(own);
        std::vector<Engine::Object*> stack;
        for (auto it = parent.children().rbegin(); it != parent.children().rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            Engine::Object* o = stack.back();
            stack.pop_back();
            if (T* c = o->GetComponent<T>()) out.push_back(c);
            for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
        }
        return !out.empty();
    }
};

struct Collider2DExtension {
    /// Copies the shape and offset of a collider onto another of the same kind.
    static void CopyFrom(Engine::Collider2D& destCollider, const Engine::Collider2D& sourceCollider);
    static bool IsOverlapping(const Engine::Collider2D& a, const Engine::Collider2D& b) {
        return Engine::Collider2D::BoundsOverlap(a, b);
    }
};

struct Vector3Extension {
    static glm::vec3 SetZ(glm::vec3 v, float z) { return {v.x, v.y, z}; }
    /// Each component uniform between those of `min` and `max`, both included; the first argument is not used.
    static glm::vec3 Random(glm::vec3, glm::vec3 min, glm::vec3 max) {
        auto& r = Engine::Random::Shared();
        return {r.Range(min.x, max.x), r.Range(min.y, max.y), r.Range(min.z, max.z)};
    }
    static void MultiplyMagnitude(glm::vec3& a, glm::vec3 b) { a *= b; }
};

}  // namespace Library::Extensions
