/*
 * Builds tweens, keeps them in one list in creation order, and advances that list once a frame.
 * Punch, Shake and Jump are ordinary vector tweens with an offset function laid over the eased
 * path, so they take no special case when they run. A tween that has died or joined a sequence
 * stays in the list, skipped, until a sweep erases it. Sweeps wait until the update loop has
 * ended, because callbacks may create, kill or clear tweens while the list is being walked by
 * index.
 */
#include "Engine/Tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/Random.h"

namespace Engine {

namespace {

constexpr std::size_t kInitialCapacity = 256;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;
constexpr int kFewestShakeSwings = 2;

// Swings a second times seconds, rounded half away from zero: 10 over 0.25 s gives 2.5, so 3. The
// lower bound keeps the count, which callers divide by, above zero.
int SwingCount(int vibrato, float duration, int fewest) {
    return std::max(fewest, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

}  // namespace

TweenManager::TweenManager() { tweens_.reserve(kInitialCapacity); }

TweenManager::~TweenManager() { Clear(); }

Sequence& TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Sequence& result = *sequence;
    tweens_.push_back(std::move(sequence));
    return result;
}

Vec3Tween& TweenManager::Punch(Vec3Tween::Getter getter, Vec3Tween::Setter setter, glm::vec3 punch, float duration,
                               int vibrato, float elasticity) {
    const int swings = SwingCount(vibrato, duration, 1);
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    Vec3Tween& tween = To<glm::vec3>(std::move(getter), std::move(setter), glm::vec3(0), duration);
    // Makes Startup replace the zero end value with the start value, so the offset is the whole
    // motion.
    tween.offsetOnly_ = true;
    tween.SetOffset([punch, swings, back](float progress) {
        // Half-swings of equal length, out and back by turns, shrinking linearly.
        const float at = progress * static_cast<float>(swings);
        // Keeps the last swing in use should the product round up to `swings`. With 4 swings,
        // progress 0.375 gives 1.5: swing 1 at its peak, amplitude 0.75, on the far side, so -0.75
        // * back of the punch.
        const int swing = std::min(swings - 1, static_cast<int>(at));
        const float amplitude = 1.0f - static_cast<float>(swing) / static_cast<float>(swings);
        const float side = swing % 2 == 0 ? 1.0f : -back;
        return punch * (amplitude * side * std::sin(kPi * (at - static_cast<float>(swing))));
    });
    return tween;
}

Vec3Tween& TweenManager::Shake(Vec3Tween::Getter getter, Vec3Tween::Setter setter, float duration, glm::vec3 strength,
                               int vibrato, float randomness, bool fadeOut, ShakeRandomness mode) {
    const int swings = SwingCount(vibrato, duration, kFewestShakeSwings);
    const float spread = std::clamp(randomness, 0.0f, kHalfTurn) * (mode == ShakeRandomness::Harmonic ? 0.5f : 1.0f);
    Random& random = Random::Shared();
    // In the plane a heading turns roughly back at every swing; depth swings to either side by turns,
    // shortened by the same kind of turn.
    std::vector<glm::vec3> points(static_cast<std::size_t>(swings) + 1, glm::vec3(0));
    // The first and last points stay zero, so the path leaves from and returns to the start; two
    // swings at least leave one point between them to move to.
    float heading = random.Range(0.0f, kFullTurn);
    float depthSide = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
    for (int i = 1; i < swings; ++i) {
        heading += kHalfTurn + random.Range(-spread, spread);
        depthSide = -depthSide;
        // The cosine shortens the depth for spreads up to 90 degrees; a wider spread can also turn
        // its sign.
        const float depth = depthSide * std::cos(glm::radians(random.Range(-spread, spread)));
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(swings) : 1.0f;
        const glm::vec3 direction(std::cos(glm::radians(heading)), std::sin(glm::radians(heading)), depth);
        points[static_cast<std::size_t>(i)] = direction * strength * fade;
    }
    Vec3Tween& tween = To<glm::vec3>(std::move(getter), std::move(setter), glm::vec3(0), duration);
    tween.offsetOnly_ = true;
    tween.SetOffset([points = std::move(points), swings](float progress) {
        const float at = progress * static_cast<float>(swings);
        // Stops at `swings - 1` so that `index + 1` is a valid point. With 4 swings, progress
        // 0.625 gives 2.5, halfway from point 2 to point 3.
        const int swing = std::clamp(static_cast<int>(at), 0, swings - 1);
        const float within = at - static_cast<float>(swing);
        const auto index = static_cast<std::size_t>(swing);
        return points[index] + (points[index + 1] - points[index]) * within;
    });
    return tween;
}

Vec3Tween& TweenManager::Jump(Vec3Tween::Getter getter, Vec3Tween::Setter setter, glm::vec3 end, float height,
                              int jumps, float duration) {
    const float hops = static_cast<float>(std::max(1, jumps));
    Vec3Tween& tween = To<glm::vec3>(std::move(getter), std::move(setter), end, duration);
    // The offset receives eased progress, so linear easing gives hops of equal length in time.
    // With 2 hops the peaks come at progress 0.25 and 0.75.
    tween.SetEase(Ease::Linear);
    tween.SetOffset(
        [height, hops](float progress) { return glm::vec3(0, height * std::abs(std::sin(kPi * hops * progress)), 0); });
    return tween;
}

void TweenManager::Update(float deltaTime) {
    updating_ = true;
    // Fixed before the loop, so tweens appended by callbacks wait for the next update. The indices
    // stay valid because nothing erases from the list while `updating_` is set.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (tweens_[i]->killed_ || tweens_[i]->parent_) continue;
        // Held for the step: a callback may kill it, or grow the list and move the pointers.
        std::shared_ptr<Tween> tween = tweens_[i];
        tween->Advance(deltaTime);
    }
    updating_ = false;
    Sweep();
}

// Dropping a tween that has a parent releases just this list's reference. The survivors keep their
// order, on which the rule that the newer tween writes last depends.
void TweenManager::Sweep() {
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) { return tween->killed_ || tween->parent_; });
}

int TweenManager::Kill(const void* target, bool complete) {
    int killed = 0;
    // The size is read again each time round because callbacks may append, so a tween they add
    // with the same target is killed too. A null target matches tweens that were given none.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i]->killed_ || tweens_[i]->parent_ || tweens_[i]->target_ != target) continue;
        std::shared_ptr<Tween> tween = tweens_[i];
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const std::shared_ptr<Tween>& tween) {
        return !tween->killed_ && !tween->parent_ && tween->target_ == target;
    });
}

void TweenManager::Clear() {
    for (const std::shared_ptr<Tween>& tween : tweens_) tween->Drop();
    // During an update the dead tweens stay in place for Update to skip and then sweep.
    if (!updating_) Sweep();
}

// Paused and delayed tweens count as well.
int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& tween) {
        return !tween->killed_ && !tween->parent_;
    }));
}

}  // namespace Engine
