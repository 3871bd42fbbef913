#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "Engine/Core/Lifetime.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

class Sequence;
class TweenManager;

/// How a tween with several loops runs each one after the first.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // back and forth: odd loops run from the end to the start
    Incremental,  // each loop goes on from where the last ended, by the same change
};

/// A loop count that never ends.
inline constexpr int kInfiniteLoops = -1;

/// A running animation: a value tween or a sequence of them. Tweens are made by a `TweenManager`, which
/// owns them until they complete or are killed (a sequence owns its members). They advance once a frame,
/// in creation order. Callbacks run on the main thread during `TweenManager::Update`; one may start or
/// kill tweens. An exception thrown by a callback is logged and the frame goes on.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    /// Ends the tween. With `complete` it first jumps to its end (the end of the current loop when it
    /// loops for ever) and its OnComplete runs; without, it stays where it is and OnComplete never runs.
    /// OnKill runs in both cases.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    /// Until it has completed or been killed.
    bool IsActive() const { return !killed_; }
    /// Active and not paused; a tween waiting out its delay is playing.
    bool IsPlaying() const { return !killed_ && playing_; }
    bool IsComplete() const { return complete_; }
    /// Seconds of one loop (for a speed-based tween known once it has started).
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    /// Seconds since the delay ended, over all loops.
    float Elapsed() const { return static_cast<float>(elapsed_); }
    const void* Target() const { return target_; }

protected:
    Tween() = default;

    /// Runs once, when the tween begins: after its delay, or at its place in a sequence.
    virtual void Startup() {}
    /// Shows the state at `elapsed` seconds, from 0 to `FullDuration()`.
    virtual void Render(double elapsed) = 0;

    double FullDuration() const;
    int LoopCount() const { return loops_ == kInfiniteLoops ? std::numeric_limits<int>::max() : loops_; }
    /// The loop index and the progress in [0, 1] within it at `elapsed`; the end is the last loop at 1.
    void Split(double elapsed, int& loop, double& progress) const;
    /// Runs a callback, logging what it throws.
    void Fire(const Callback& callback);
    bool OwnerGone() const { return link_ && !link_->alive; }

    float delay_ = 0;
    float duration_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    std::shared_ptr<LifetimeToken> link_;
    const void* target_ = nullptr;
    Callback onStart_, onUpdate_, onComplete_, onKill_;

    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    double delayElapsed_ = 0;
    double elapsed_ = 0;
    Sequence* parent_ = nullptr;

private:
    friend class Sequence;
    friend class TweenManager;

    /// The frame step of a tween that no sequence holds.
    void Advance(float deltaTime);
    /// Reads the start values and runs OnStart, once; answers whether the tween still lives.
    bool Begin();
    /// Moves to `elapsed` (begins first when needed) and runs OnUpdate, and OnComplete on reaching the end.
    void Seek(double elapsed);
    /// Marks the tween and its members dead without callbacks: its owner is gone.
    virtual void Drop() { killed_ = true; }
};

/// The settings every kind of tween shares, returning the tween itself so that they chain. Set them
/// before the tween begins; a tween's delay must be set before it joins a sequence.
template <class Self>
class TweenOptions : public Tween {
public:
    Self& SetDelay(float seconds) {
        delay_ = seconds;
        return Me();
    }
    Self& SetEase(Ease ease) {
        ease_ = ease;
        return Me();
    }
    /// `loops` is a count or `kInfiniteLoops`.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops == kInfiniteLoops ? loops : (loops < 1 ? 1 : loops);
        loopType_ = type;
        return Me();
    }
    /// Ties the tween to its owner: once the token is dead the tween is killed with no callbacks at all.
    Self& SetLink(std::shared_ptr<LifetimeToken> owner) {
        link_ = std::move(owner);
        return Me();
    }
    /// What the tween animates, for `TweenManager::Kill(target)`.
    Self& SetTarget(const void* target) {
        target_ = target;
        return Me();
    }
    /// After the delay, before the first value is written.
    Self& OnStart(Callback callback) {
        onStart_ = std::move(callback);
        return Me();
    }
    /// After each write.
    Self& OnUpdate(Callback callback) {
        onUpdate_ = std::move(callback);
        return Me();
    }
    /// On reaching the end; not when killed.
    Self& OnComplete(Callback callback) {
        onComplete_ = std::move(callback);
        return Me();
    }
    /// When the tween ends for any reason but its owner's death, after OnComplete.
    Self& OnKill(Callback callback) {
        onKill_ = std::move(callback);
        return Me();
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

/// A weak reference to a tween that may outlive it: once the tween has completed or been killed and
/// released, the handle reads as inactive and its controls do nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : tween_(tween.weak_from_this()) {}

    bool IsActive() const {
        auto t = tween_.lock();
        return t && t->IsActive();
    }
    bool IsPlaying() const {
        auto t = tween_.lock();
        return t && t->IsPlaying();
    }
    void Kill(bool complete = false) const {
        if (auto t = tween_.lock()) t->Kill(complete);
    }
    void Pause() const {
        if (auto t = tween_.lock()) t->Pause();
    }
    void Play() const {
        if (auto t = tween_.lock()) t->Play();
    }
    /// The tween while something still holds it, else null.
    std::shared_ptr<Tween> Lock() const { return tween_.lock(); }

private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace Engine
