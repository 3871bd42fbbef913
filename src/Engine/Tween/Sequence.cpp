/*
 * Plays members placed on a timeline by seeking each to its own local time. Place and
 * InsertCallback record start and end in seconds and stretch duration_; Render turns elapsed time
 * into a loop and a position, then moves the members forward or backward to it. loop_ and
 * shownElapsed_ remember what was shown last, so a large step still finishes each loop it crosses.
 */
#include "Engine/Tween/Sequence.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Engine {

void Sequence::Place(Tween& tween, double at) {
    if (&tween == this || tween.parent_ || tween.started_ || tween.killed_) {
        Log::Warning("A tween that already runs or belongs to a sequence cannot be added to one");
        return;
    }
    // A member is driven by Seek, which does not count delays, so the delay moves into its start.
    // Appending a 1 second tween with a 0.5 second delay to a 2 second timeline gives start 2.5,
    // end 3.5 and a new duration of 3.5.
    at += tween.delay_;
    tween.delay_ = 0;
    tween.delayElapsed_ = 0;
    // Endless loops would make the end, and with it the whole timeline, infinite.
    if (tween.loops_ == kInfiniteLoops) tween.loops_ = 1;
    tween.parent_ = this;
    Member member;
    member.tween = tween.shared_from_this();
    member.start = at;
    member.end = at + tween.FullDuration();
    // Includes the delay, so a joined tween starts with the delayed one, not with its gap.
    lastPlacement_ = at;
    duration_ = std::max(duration_, static_cast<float>(member.end));
    members_.push_back(std::move(member));
}

Sequence& Sequence::Append(Tween& tween) {
    Place(tween, duration_);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Place(tween, lastPlacement_);
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween& tween) {
    Place(tween, seconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    seconds = std::max(0.0f, seconds);
    for (Member& member : members_) {
        member.start += seconds;
        member.end += seconds;
    }
    lastPlacement_ += seconds;
    duration_ += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(duration_, std::move(callback)); }

Sequence& Sequence::InsertCallback(float seconds, Callback callback) {
    Member member;
    member.callback = std::move(callback);
    member.start = member.end = seconds;
    duration_ = std::max(duration_, seconds);
    members_.push_back(std::move(member));
    return *this;
}

void Sequence::MoveForward(double to) {
    // Indexes, not iterators: a callback may add tweens elsewhere, but never members here while it runs.
    for (std::size_t i = 0; i < members_.size() && !killed_; ++i) {
        Member& member = members_[i];
        if (member.start > to) continue;
        if (!member.tween) {
            if (!member.fired) {
                member.fired = true;
                Fire(member.callback);
            }
            continue;
        }
        Tween& tween = *member.tween;
        const double local = std::min(to - member.start, member.end - member.start);
        // Seeking a finished member again would fire its update callback on each further step.
        if (tween.complete_ && local >= member.end - member.start) continue;
        tween.Seek(local);
    }
    position_ = to;
}

void Sequence::MoveBackward(double to) {
    // Runs last to first, so where two members write the same value the earlier one has the last
    // word.
    for (std::size_t i = members_.size(); i-- > 0 && !killed_;) {
        Member& member = members_[i];
        if (!member.tween || !member.tween->started_) continue;
        const double local = std::clamp(to - member.start, 0.0, member.end - member.start);
        if (local == member.tween->elapsed_ && member.tween->complete_ == (local >= member.end - member.start))
            continue;
        member.tween->Seek(local);
    }
    position_ = to;
}

void Sequence::Rewind() {
    for (std::size_t i = members_.size(); i-- > 0 && !killed_;) {
        Member& member = members_[i];
        member.fired = false;
        if (member.tween && member.tween->started_) member.tween->Seek(0);
    }
    position_ = 0;
}

void Sequence::Render(double elapsed) {
    int loop = 0;
    double progress = 0;
    Split(elapsed, loop, progress);
    const double duration = duration_;
    auto positionOf = [&](int l, double p) { return (LoopRunsBackwards(l) ? 1 - p : p) * duration; };

    if (elapsed < shownElapsed_) {
        // Only a parent running backwards takes a nested timeline back: show the state, fire nothing.
        loop_ = loop;
        MoveBackward(positionOf(loop, progress));
        shownElapsed_ = elapsed;
        return;
    }
    // Finishes each crossed loop before the current one: with a 1 second timeline and restarting
    // loops, going from 0.5 to 2.3 completes loops 0 and 1, rewinding after each, then moves
    // forward to 0.3.
    while (loop_ < loop && !killed_) {
        if (LoopRunsBackwards(loop_)) {
            MoveBackward(0);
        } else {
            MoveForward(duration);
        }
        ++loop_;
        if (loopType_ != LoopType::Yoyo) {
            Rewind();
        } else if (!LoopRunsBackwards(loop_)) {
            for (Member& member : members_) member.fired = false;
        }
    }
    if (killed_) return;
    const double target = positionOf(loop, progress);
    if (LoopRunsBackwards(loop)) {
        MoveBackward(target);
    } else {
        MoveForward(target);
    }
    shownElapsed_ = elapsed;
}

// Passes the drop down to the members, so nested sequences drop theirs too.
void Sequence::Drop() {
    killed_ = true;
    for (Member& member : members_) {
        if (member.tween) member.tween->Drop();
    }
}

}  // namespace Engine
