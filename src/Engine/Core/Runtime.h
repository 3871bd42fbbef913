#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Routine.h"

namespace Engine {

class Component;
class Object;
class SceneManager;
class TweenManager;
struct RoutineState;

/// The running engine: time, the frame loop, the life cycle of components, routines and scenes. One exists at a
/// time (the app's, or a test's).
///
/// A frame: input, finished loads and service answers, first activations, physics steps of 0.02 s, updates,
/// tweens, routines and delayed calls, animators, late updates, destructions, a pending scene load, drawing.
class Runtime {
public:
    enum class Phase { Input, Answers, Physics, Tweens, Animators, Draw, Count };

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The current runtime; throws when there is none.
    static Runtime& Current();
    static Runtime* TryCurrent();

    /// Runs one frame of `seconds` (capped at maxDeltaTime).
    void Frame(float seconds);

    float time() const { return float(time_); }
    double preciseTime() const { return time_; }
    float unscaledTime() const { return float(unscaledTime_); }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    uint64_t frameCount() const { return frame_; }
    /// How many objects the runtime has destroyed at the ends of frames so far.
    uint64_t destructionCount() const { return destructions_; }
    static constexpr float fixedDeltaTime = 0.02f;
    static constexpr float maxDeltaTime = 0.1f;
    /// Frames a second that the app asks for; it runs at the lower of this and the display's rate. 0: the
    /// display's.
    int targetFrameRate = 0;

    /// Hooks that other modules add to the frame (drawing, input, physics...). They run in phase order.
    int AddHook(Phase phase, std::function<void()> hook);
    void RemoveHook(int id);
    /// A hook that runs once per physics step, after the components' FixedUpdate.
    int AddPhysicsStepHook(std::function<void()> hook);

    SceneManager& scenes() { return *scenes_; }
    /// The tweens of the run, advanced in the Tweens phase with the frame's delta time.
    TweenManager& tweens() { return *tweens_; }

    /// A module's state that lives as long as this runtime (the physics of the scene, say), made on first use as
    /// `T(runtime)`. Systems go after the scenes, the last made first.
    template <class T>
    T& System() {
        auto found = systems_.find(std::type_index(typeid(T)));
        if (found != systems_.end()) return *static_cast<T*>(found->second.get());
        auto made = std::make_shared<T>(*this);
        systems_.emplace(std::type_index(typeid(T)), made);
        systemOrder_.push_back(made);
        return *made;
    }
    template <class T>
    T* FindSystem() const {
        auto found = systems_.find(std::type_index(typeid(T)));
        return found == systems_.end() ? nullptr : static_cast<T*>(found->second.get());
    }

    /// Application messages to every component.
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();

    /// An exception thrown by a component's step or callback: logged with the object's path and passed to the
    /// crash reporter; the frame goes on.
    void Report(const Component* where, std::exception_ptr error);
    std::function<void(const std::string&)> crashReporter;

    /// Calls `fn`, reporting what it throws on behalf of `where`.
    template <class F>
    void Guard(const Component* where, F&& fn) {
        try {
            fn();
        } catch (...) {
            Report(where, std::current_exception());
        }
    }

    // The life cycle, for Object and Component.
    void Register(Component* c);
    void Unregister(Component* c);
    void QueueStart(Component* c);
    void QueueDestroy(Object* o);
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    RoutineHandle Adopt(Component& owner, Routine::Handle h);
    void StopRoutine(const RoutineHandle& h);
    void StopRoutines(const Component& owner);
    size_t routineCount() const;

private:
    void RunStarts();
    void RunRoutines();
    void RunDestructions();
    void Resume(RoutineState& s);
    template <class F>
    void ForEachComponent(F&& f);

    double time_ = 0, unscaledTime_ = 0;
    double physicsTime_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    uint64_t frame_ = 0;
    uint64_t destructions_ = 0;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<TweenManager> tweens_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> systems_;
    std::vector<std::shared_ptr<void>> systemOrder_;
    std::vector<Component*> components_;  // creation order; null where one has gone
    std::vector<Component*> startQueue_;
    std::vector<Component*> startsRunning_;  // the queue of the Starts being run
    std::vector<std::pair<Object*, std::shared_ptr<LifetimeToken>>> destroyQueue_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    struct Hook {
        int id;
        Phase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    std::vector<Hook> physicsHooks_;
    int nextHook_ = 1;
    bool inFrame_ = false;
};

}  // namespace Engine
