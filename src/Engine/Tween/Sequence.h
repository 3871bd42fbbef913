#pragma once

#include <memory>
#include <vector>

#include "Engine/Tween/Tween.h"

namespace Engine {

/// A timeline of tweens and callbacks, itself a tween: it can be delayed, paused, looped and nested.
/// A member keeps its own ease, loops and callbacks; its delay becomes a gap before it on the timeline
/// (a member that loops for ever runs once). A member begins, reading its start value, when the
/// timeline reaches its place. Members that share a moment run in the order they were added.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    /// At the end of the timeline.
    Sequence& Append(Tween& tween);
    /// At the place of the last member appended or inserted, beside it.
    Sequence& Join(Tween& tween);
    /// At `seconds` from the timeline's start.
    Sequence& Insert(float seconds, Tween& tween);
    Sequence& AppendInterval(float seconds);
    /// Moves everything already on the timeline `seconds` later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float seconds, Callback callback);

protected:
    void Render(double elapsed) override;

private:
    struct Member {
        std::shared_ptr<Tween> tween;  // null for a callback
        Callback callback;
        double start = 0;
        double end = 0;
        bool fired = false;
    };

    void Place(Tween& tween, double at);
    /// Moves the timeline within one loop, from `position_` to `to` seconds.
    void MoveForward(double to);
    void MoveBackward(double to);
    /// Puts every member that began back at its start, last first, for the next loop.
    void Rewind();
    bool LoopRunsBackwards(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    void Drop() override;

    std::vector<Member> members_;
    double lastPlacement_ = 0;
    int loop_ = 0;
    double position_ = 0;  // seconds along the timeline last shown, in [0, duration]
    double shownElapsed_ = 0;
};

}  // namespace Engine
