#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Routine.h"

namespace Engine {

class Collider2D;
class Object;
class Transform;
struct TypeInfo;

/// Base of every component. The engine calls the steps below; each is optional.
///
/// Order: `Awake` when the component is created (all of a loaded tree's components are created before any
/// Awake runs); `OnEnable` whenever it becomes enabled on an active object; `Start` once, later, before its first
/// `Update`; `OnDisable` and `OnDestroy` on the way out.
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    /// The registered type, or null for a type that data cannot name.
    const TypeInfo* type() const { return type_; }

    /// Starts a routine on this component; it runs at once to its first wait. Refused (an empty handle) while
    /// the object is inactive. It ends when the object is destroyed or deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();
    /// Calls `action` after `delay` seconds of game time (a routine, so it stops like one).
    RoutineHandle Invoke(std::function<void()> action, float delay);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Physics messages, after each physics step, to the components of both objects whose colliders meet and of
    /// the objects that carry their bodies; `other` is the collider on the far side. Stay comes once a step
    /// while a trigger overlaps, from the step after Enter on.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionExit2D(Collider2D& /*other*/) {}

private:
    friend class Object;
    friend class Runtime;
    friend struct TypeRegistry;
    friend class LoaderBuilder;
    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace Engine
