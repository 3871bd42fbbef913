/*
 * Runs the life of one tween: Advance counts the delay and steps time, Seek shows a moment through
 * Render, and Kill ends it. A callback may kill the tween it belongs to, so killed_ is tested
 * again after a callback wherever more work would follow.
 */
#include "Engine/Tween/Tween.h"

#include <cmath>
#include <exception>

#include "Engine/Core/Log.h"

namespace Engine {

double Tween::FullDuration() const {
    if (duration_ <= 0) return 0;
    if (loops_ == kInfiniteLoops) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration_) * loops_;
}

// With a duration of 2 and 3 loops, 5 seconds is loop 2 at 0.5, while exactly 4 is loop 1 at 1.
void Tween::Split(double elapsed, int& loop, double& progress) const {
    const double full = FullDuration();
    if (duration_ <= 0 || elapsed >= full) {
        loop = duration_ <= 0 ? 0 : LoopCount() - 1;
        progress = 1;
        return;
    }
    if (elapsed <= 0) {
        loop = 0;
        progress = 0;
        return;
    }
    const double loops = std::floor(elapsed / duration_);
    loop = static_cast<int>(loops);
    progress = (elapsed - loops * duration_) / duration_;
    // A loop's end belongs to it, so that landing exactly on a boundary shows the end, not a restart.
    if (progress <= 0 && loop > 0) {
        --loop;
        progress = 1;
    }
}

void Tween::Fire(const Callback& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error("A tween callback failed: {}", error.what());
    } catch (...) {
        Log::Error("A tween callback failed with an unknown exception");
    }
}

bool Tween::Begin() {
    if (!started_) {
        // Set first, so that a start callback that seeks this tween does not start it twice.
        started_ = true;
        Startup();
        Fire(onStart_);
    }
    return !killed_;
}

void Tween::Seek(double elapsed) {
    if (killed_) return;
    if (OwnerGone()) {
        Drop();
        return;
    }
    if (!Begin()) return;
    const double full = FullDuration();
    elapsed_ = elapsed < full ? elapsed : full;
    Render(elapsed_);
    Fire(onUpdate_);
    if (killed_) return;
    const bool atEnd = elapsed_ >= full;
    if (atEnd && !complete_) {
        complete_ = true;
        Fire(onComplete_);
    } else if (!atEnd) {
        // Moving back off the end lets the completion fire again next time.
        complete_ = false;
    }
}

void Tween::Advance(float deltaTime) {
    if (killed_) return;
    if (OwnerGone()) {
        Drop();
        return;
    }
    if (!playing_) return;
    double step = deltaTime;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += step;
        if (delayElapsed_ < delay_) return;
        // Time past the delay counts: 0.4 plus a step of 0.2 over a 0.5 delay leaves 0.1.
        step = delayElapsed_ - delay_;
    }
    // Before the step: a speed-based tween learns its duration as it begins.
    if (!Begin()) return;
    Seek(elapsed_ + step);
    if (complete_ && !killed_) {
        killed_ = true;
        Fire(onKill_);
    }
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !complete_ && !OwnerGone()) {
        double end = FullDuration();
        // An endless tween has no end to seek, so it goes to the end of its current loop: a
        // duration of 2 at 5 seconds seeks 6.
        if (std::isinf(end)) end = (std::floor(elapsed_ / duration_) + 1) * duration_;
        Seek(end);
        if (!complete_ && !killed_) {
            // The end of a loop of a tween that loops for ever.
            complete_ = true;
            Fire(onComplete_);
        }
    }
    // The completion callback may have killed it already, and onKill_ must not fire twice.
    if (killed_) return;
    killed_ = true;
    Fire(onKill_);
}

}  // namespace Engine
