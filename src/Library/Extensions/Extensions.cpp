/*
 * Implements the delayed calls and the collider copy. The waiting call wraps its condition and
 * action in a coroutine that the component runs, so the component governs how long it lives.
 */
#include "Library/Extensions/Extensions.h"

#include "Engine/Physics/PolygonCollider2D.h"

namespace Library::Extensions {
namespace {

// Both callables are taken by value so that the coroutine keeps its own copies across frames;
// references would dangle once the caller returns. The action must not be empty, as it is called
// without a test.
Engine::Routine WaitThenRun(std::function<bool()> func, std::function<void()> action) {
    Engine::Until ready(std::move(func));  // a named awaiter: a temporary one holding a callable is not safe here
    co_await ready;
    action();
}

}  // namespace

Engine::RoutineHandle BehaviourExtensions::Invoke(Engine::Component& component, std::function<void()> action,
                                                  float delay) {
    return component.Invoke(std::move(action), delay);
}

Engine::RoutineHandle BehaviourExtensions::WaitUntilAndInvoke(Engine::Component& component, std::function<bool()> func,
                                                              std::function<void()> action) {
    return component.StartRoutine(WaitThenRun(std::move(func), std::move(action)));
}

// Each cast pair copies only when both colliders are of that kind. A box copied onto a circle
// therefore changes the offset alone.
void Collider2DExtension::CopyFrom(Engine::Collider2D& dest, const Engine::Collider2D& source) {
    if (auto* box = dynamic_cast<const Engine::BoxCollider2D*>(&source))
        if (auto* to = dynamic_cast<Engine::BoxCollider2D*>(&dest)) to->size = box->size;
    if (auto* circle = dynamic_cast<const Engine::CircleCollider2D*>(&source))
        if (auto* to = dynamic_cast<Engine::CircleCollider2D*>(&dest)) to->radius = circle->radius;
    if (auto* polygon = dynamic_cast<const Engine::PolygonCollider2D*>(&source))
        if (auto* to = dynamic_cast<Engine::PolygonCollider2D*>(&dest)) to->paths = polygon->paths;
    dest.offset = source.offset;
}

}  // namespace Library::Extensions
