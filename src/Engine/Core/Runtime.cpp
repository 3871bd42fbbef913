/*
 * Drives a frame through its phases in a fixed order and schedules coroutines within it. Hooks,
 * component callbacks, tweens and routines run from Frame, and Guard turns what a hook or
 * component callback throws into a report so the frame goes on. Components, hooks, routines and
 * destructions sit in lists that callbacks may change while they are being walked, so passes use
 * indexes, null out slots or swap queues. An awaiter doesn't resume anything itself: it writes
 * what it waits for into the RoutineState, and RunRoutines later decides when that has come.
 */
#include "Engine/Core/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/RoutineInternal.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/TweenManager.h"

namespace Engine {
namespace {
Runtime* current = nullptr;

std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

// ---- Routines -------------------------------------------------------------------------------------------

Routine Routine::promise_type::get_return_object() { return Routine(Handle::from_promise(*this)); }

// An empty handle counts as done, so awaiting one goes straight on without suspending.
bool RoutineHandle::Done() const { return !state_ || state_->done || state_->stopped; }

// The child runs to its first wait inside Adopt, before the parent's wait is recorded. Even a
// child that finishes at once leaves the parent suspended until RunRoutines next reaches it.
void Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    RoutineState& parent = *awaiting.promise().state;
    RoutineHandle child = Runtime::Current().Adopt(*parent.owner, Release());
    parent.wait = RoutineState::Wait::Other;
    parent.other = child.state();
}

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) {
    RoutineState& s = *awaiting.promise().state;
    s.wait = RoutineState::Wait::Other;
    s.other = state_;
}

void Seconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    Runtime& rt = Runtime::Current();
    RoutineState& s = *h.promise().state;
    s.wait = RoutineState::Wait::Time;
    // Waiting 0.5 s at time 2.0 on frame 120 needs both time 2.5 and frame 121.
    s.wakeTime = rt.preciseTime() + double(seconds);
    s.wakeFrame = rt.frameCount() + 1;  // never on the frame that waits
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState& s = *h.promise().state;
    s.wait = RoutineState::Wait::Frame;
    s.wakeFrame = Runtime::Current().frameCount() + 1;
}

void Until::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState& s = *h.promise().state;
    s.wait = RoutineState::Wait::Condition;
    s.condition = std::move(condition);
    s.wakeFrame = Runtime::Current().frameCount() + 1;
}

// ---- Runtime ----------------------------------------------------------------------------------------------

Runtime::Runtime() {
    if (current) throw std::logic_error("only one runtime may exist at a time");
    // Set before the managers are built, so that Current() already answers during their
    // construction.
    current = this;
    scenes_ = std::make_unique<SceneManager>();
    tweens_ = std::make_unique<TweenManager>();
}

Runtime::~Runtime() {
    // Scenes go first, while the runtime still answers their components.
    scenes_.reset();
    tweens_->Clear();
    // The map and systemOrder_ share ownership, so clearing the map destroys nothing yet; popping
    // the vector from the back then sets the order, last made first.
    systems_.clear();
    while (!systemOrder_.empty()) systemOrder_.pop_back();
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
    routines_.clear();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no runtime exists");
    return *current;
}

Runtime* Runtime::TryCurrent() { return current; }

// Both hook lists draw ids from one counter, so RemoveHook can search both without an id matching
// in the wrong one.
int Runtime::AddHook(Phase phase, std::function<void()> hook) {
    hooks_.push_back({nextHook_, phase, std::move(hook)});
    return nextHook_++;
}

int Runtime::AddPhysicsStepHook(std::function<void()> hook) {
    physicsHooks_.push_back({nextHook_, Phase::Physics, std::move(hook)});
    return nextHook_++;
}

void Runtime::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
    std::erase_if(physicsHooks_, [id](const Hook& h) { return h.id == id; });
}

void Runtime::Register(Component* c) { components_.push_back(c); }

void Runtime::Unregister(Component* c) {
    auto it = std::find(components_.begin(), components_.end(), c);
    // The slot is nulled rather than erased because a pass may be indexing the list; Frame drops
    // the nulls once its passes are over.
    if (it != components_.end()) *it = nullptr;
    std::replace(startQueue_.begin(), startQueue_.end(), c, static_cast<Component*>(nullptr));
    // A Start may destroy a component whose own Start is still to come in this pass.
    std::replace(startsRunning_.begin(), startsRunning_.end(), c, static_cast<Component*>(nullptr));
}

void Runtime::QueueStart(Component* c) { startQueue_.push_back(c); }

// The token is stored beside the pointer because the object may be gone before the queue runs; the
// pointer is used only while the token says alive.
void Runtime::QueueDestroy(Object* o) { destroyQueue_.emplace_back(o, o->lifetime()); }

template <class F>
void Runtime::ForEachComponent(F&& f) {
    // Components made during the pass wait for the next frame.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) Guard(c, [&] { f(*c); });
    }
}

void Runtime::RunStarts() {
    // A Start may create components; their first activation comes on the next frame.
    // The two buffers trade places each frame and keep their room.
    std::vector<Component*>& queue = startsRunning_;
    queue.clear();
    queue.swap(startQueue_);
    for (Component*& c : queue) {
        if (!c) continue;
        if (!c->isActiveAndEnabled()) {
            startQueue_.push_back(c);  // waits until it is enabled on an active object
            continue;
        }
        if (c->started_) continue;
        // Set before the call, so a Start that throws is reported once and not tried again.
        c->started_ = true;
        Guard(c, [&] { c->Start(); });
    }
}

void Runtime::Frame(float seconds) {
    if (inFrame_) throw std::logic_error("a frame may not run inside a frame");
    inFrame_ = true;
    // A negative step becomes 0 and a long stall counts as 0.1 s, which also bounds the physics
    // steps that follow.
    unscaledDeltaTime_ = std::clamp(seconds, 0.0f, maxDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    ++frame_;

    auto runHooks = [this](Phase phase) {
        for (size_t i = 0; i < hooks_.size(); ++i)
            if (hooks_[i].phase == phase) {
                // Called through a copy, since a hook may add or remove hooks and so move or
                // destroy the stored function.
                auto fn = hooks_[i].fn;
                Guard(nullptr, fn);
            }
    };

    runHooks(Phase::Input);
    runHooks(Phase::Answers);
    RunStarts();
    // Physics catches up in whole steps and carries the rest over: a first frame of 0.05 s runs
    // two steps and leaves about 0.01 s. The small tolerance absorbs rounding in the sums.
    while (physicsTime_ + fixedDeltaTime <= time_ + 1e-9) {
        physicsTime_ += fixedDeltaTime;
        ForEachComponent([](Component& c) { c.FixedUpdate(); });
        for (size_t i = 0; i < physicsHooks_.size(); ++i) {
            auto fn = physicsHooks_[i].fn;
            Guard(nullptr, fn);
        }
    }
    // These hooks run once a frame, however many physics steps were made; the step hooks above run
    // once per step.
    runHooks(Phase::Physics);
    ForEachComponent([](Component& c) { c.Update(); });
    tweens_->Update(deltaTime_);
    runHooks(Phase::Tweens);
    RunRoutines();
    runHooks(Phase::Animators);
    ForEachComponent([](Component& c) { c.LateUpdate(); });
    RunDestructions();
    scenes_->ProcessPending();
    std::erase(components_, nullptr);
    runHooks(Phase::Draw);
    inFrame_ = false;
}

void Runtime::RunDestructions() {
    // Destroying an object may queue more; the swap keeps the walked list stable and the loop
    // handles the additions in the same frame.
    while (!destroyQueue_.empty()) {
        std::vector<std::pair<Object*, std::shared_ptr<LifetimeToken>>> queue;
        queue.swap(destroyQueue_);
        // An object whose parent was destroyed before it in the queue went with it.
        for (auto& [o, life] : queue)
            if (life->alive) {
                Object::DestroyImmediate(o);
                ++destructions_;
            }
    }
}

void Runtime::SendPause(bool paused) {
    ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}
void Runtime::SendFocus(bool focused) {
    ForEachComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}
void Runtime::SendQuit() {
    ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
}

void Runtime::Report(const Component* where, std::exception_ptr error) {
    std::string place = where ? where->object().Path() : std::string("engine");
    std::string text = fmt::format("{}: {}", place, Describe(error));
    Log::Error("Exception in {}", text);
    if (crashReporter) crashReporter(text);
}

// ---- Routine scheduling -----------------------------------------------------------------------------------

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine) {
    // On refusal the Routine parameter still owns the coroutine and destroys it unrun; the caller
    // gets an empty handle, which reads as done.
    if (!owner.object().activeInHierarchy()) {
        Log::Warning("A routine cannot start on {}: the object is inactive", owner.object().Path());
        return {};
    }
    return Adopt(owner, routine.Release());
}

RoutineHandle Runtime::Adopt(Component& owner, Routine::Handle h) {
    if (!h) return {};
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->owner = &owner;
    s->ownerLife = owner.lifetime();
    // Record and promise now refer to each other; destroying the coroutine frame releases the
    // promise's share.
    h.promise().state = s;
    routines_.push_back(s);
    Resume(*s);  // runs at once to its first wait
    return RoutineHandle(s);
}

void Runtime::Resume(RoutineState& s) {
    s.running = true;
    // The awaiter reached during resume overwrites this, so nothing after the call may touch the
    // wait fields.
    s.wait = RoutineState::Wait::Start;
    s.handle.resume();
    s.running = false;
    // Valid after the body ends because final_suspend suspends, keeping the frame and its stored
    // error until it is destroyed explicitly.
    if (s.handle.done()) {
        s.done = true;
        if (auto error = s.handle.promise().error) Report(s.owner, error);
    }
}

void Runtime::StopRoutine(const RoutineHandle& h) {
    // Only marks the record, so a routine may stop itself: it runs on to its next wait, and
    // RunRoutines frees it later.
    if (auto& s = h.state()) s->stopped = true;
}

void Runtime::StopRoutines(const Component& owner) {
    for (auto& s : routines_)
        if (s->owner == &owner) s->stopped = true;
}

size_t Runtime::routineCount() const {
    size_t n = 0;
    for (auto& s : routines_) n += (s->done || s->stopped) ? 0 : 1;
    return n;
}

void Runtime::RunRoutines() {
    // Routines started during this pass have already run to their first wait and are first checked
    // on the next one.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->done || s->stopped) continue;
        // The token is tested first, as the owner pointer may no longer be valid. An inactive
        // owner ends the routine for good; it does not pause it.
        if (!s->ownerLife->alive || !s->owner->object().activeInHierarchy() || s->owner->object().destroying()) {
            s->stopped = true;
            continue;
        }
        bool ready = false;
        switch (s->wait) {
            case RoutineState::Wait::Start: ready = false; break;
            case RoutineState::Wait::Frame: ready = frame_ >= s->wakeFrame; break;
            case RoutineState::Wait::Time: ready = frame_ >= s->wakeFrame && time_ >= s->wakeTime - 1e-9; break;
            case RoutineState::Wait::Condition:
                // A condition that throws is reported and leaves ready false, so it is tested
                // again next frame.
                if (frame_ >= s->wakeFrame) Guard(s->owner, [&] { ready = s->condition(); });
                break;
            // A stopped routine releases its waiter just as a finished one does.
            case RoutineState::Wait::Other: ready = !s->other || s->other->done || s->other->stopped; break;
        }
        if (ready) {
            // Cleared before resuming, because the body may record its next wait in these same
            // fields.
            s->other.reset();
            s->condition = nullptr;
            Resume(*s);
        }
    }
    // Finished or stopped routines are freed once they are not running.
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) {
        if (!(s->done || s->stopped) || s->running) return false;
        // Handles may outlive the list entry, so the record must read as done after its frame is
        // gone.
        s->done = true;
        if (s->handle) s->handle.destroy();
        s->handle = {};
        return true;
    });
}

}  // namespace Engine
