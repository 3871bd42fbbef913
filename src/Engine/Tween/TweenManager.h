#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/ValueTween.h"

namespace Engine {

/// How irregular a shake is.
enum class ShakeRandomness {
    Full,      // each swing turns by up to the randomness away from straight back
    Harmonic,  // half that spread, for a steadier rhythm
};

/// Owns the running tweens and advances them once a frame with the frame's delta time, in the order they
/// were made, so that of two tweens on one property the newer writes last. Tweens made during an update
/// first move on the next one. Making a tween allocates; advancing them does not.
class TweenManager {
public:
    static constexpr int kDefaultVibrato = 10;
    static constexpr float kDefaultElasticity = 1;
    static constexpr float kDefaultShakeRandomness = 90;  // degrees

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    template <class T>
    ValueTween<T>& To(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter, T end,
                      float duration) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
        ValueTween<T>& result = *tween;
        tweens_.push_back(std::move(tween));
        return result;
    }
    ValueTween<float>& To(ValueTween<float>::Getter getter, ValueTween<float>::Setter setter, float end,
                          float duration) {
        return To<float>(std::move(getter), std::move(setter), end, duration);
    }

    Sequence& CreateSequence();

    /// Swings the value out by `punch` and back, `vibrato` half-swings a second (at least one), each
    /// smaller than the last; `elasticity` in [0, 1] scales the swings past the start. Ends on the start.
    Vec3Tween& Punch(Vec3Tween::Getter getter, Vec3Tween::Setter setter, glm::vec3 punch, float duration,
                     int vibrato = kDefaultVibrato, float elasticity = kDefaultElasticity);
    /// Jitters the value around its start within `strength` on each axis, `vibrato` swings a second, each
    /// turned from straight back by up to `randomness` degrees; with `fadeOut` the swings shrink to nothing.
    /// Draws from `Random::Shared()` when made. Ends on the start.
    Vec3Tween& Shake(Vec3Tween::Getter getter, Vec3Tween::Setter setter, float duration, glm::vec3 strength,
                     int vibrato = kDefaultVibrato, float randomness = kDefaultShakeRandomness, bool fadeOut = true,
                     ShakeRandomness mode = ShakeRandomness::Full);
    /// Moves to `end` while hopping `jumps` times `height` high along y.
    Vec3Tween& Jump(Vec3Tween::Getter getter, Vec3Tween::Setter setter, glm::vec3 end, float height, int jumps,
                    float duration);

    void Update(float deltaTime);

    /// Kills the tweens made with this target (not members of sequences); answers how many.
    int Kill(const void* target, bool complete = false);
    /// Whether a live tween has this target.
    bool IsTweening(const void* target) const;
    /// Ends everything at once, with no callbacks.
    void Clear();
    /// Live tweens that no sequence holds.
    int ActiveCount() const;

private:
    void Sweep();

    std::vector<std::shared_ptr<Tween>> tweens_;
    bool updating_ = false;
};

}  // namespace Engine
