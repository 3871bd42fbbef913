#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SplineFollower.h"
#include "Engine/Animation/SplineLineOutput.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"
#include "Engine/Tween/TweenManager.h"

namespace VexoBase::GameTemplates::FishingGame {

/// A rod whose line is drawn along a spline from the rod tip. `CatchFish` swings the rod, casts the line out to the
/// fish with a sideways sway, runs the hook down the line to it and reels it in, pulling the fish toward the rod tip
/// until it is within 2 units; then `OnFishCatchSuccess` is raised with the fish and the fish's own `EventSequence`,
/// if it has one, is invoked. The pull grows with `_reelSpeed` and is never reset, so each catch pulls faster than
/// the last. A `CatchFish` that comes while a catch is running is ignored until that catch is over.
///
/// States: idle -> swing (0.375 s) -> cast (until the hook reaches the fish) -> reeling -> caught -> idle.
class FishingGameManager : public Engine::Component {
public:
    static constexpr float kLineSpeed = 15;     // units a second of the line's middle points
    static constexpr float kCatchDistance = 2;  // units from the rod tip at which a fish is caught
    static constexpr float kHookReach = 0.01f;  // units from the fish at which the hook has arrived
    static constexpr float kSwingAngle = -30;   // degrees of the rod's swing back
    static constexpr float kSwingBack = 0.25f;  // seconds
    static constexpr float kSwingForward = 0.125f;
    static constexpr float kRestLength = 2;  // units of the line at rest, straight down from the tip
    static inline const char* const ActiveState = "FishingRod_Active";
    static inline const char* const ReelOutState = "FishingRod_ReelOut";
    static inline const char* const ReelInState = "FishingRod_ReelIn";

    std::vector<Engine::Handle<Engine::Object>> _splinePoints;  // the line's middle control points
    Engine::Handle<Engine::Object> _firstPoint;                 // the line's start at the rod tip
    Engine::Handle<Engine::Object> _lastPoint;
    float _sway = 0;  // units the middle points lean sideways during the cast
    Engine::Handle<Engine::LineRenderer> _lineRenderer;
    Engine::Handle<Engine::SplineFollower> _hookController;
    Engine::Handle<Engine::Animator> _fishingRodAnimator;
    Engine::Handle<Engine::Object> _lineAndHook;
    float _reelSpeed = 5;  // hundredths a second of the pull factor
    Engine::Event<Engine::Object*> OnFishCatchSuccess;
    Engine::Handle<Engine::SplineLineOutput> _splineLineRenderer;
    glm::vec3 _firstPointPosition{0};  // world, at start
    Engine::Handle<Engine::Object> _fishTransform;
    float _timeElapsed = 0;  // the pull factor's accumulator; never reset
    bool _reelIn = false;

    void Start() override;
    void LateUpdate() override;

    void CatchFish(Engine::Object* fishTransform);
    /// Puts the rope back at rest: straight down from the tip, the hook at its end and stopped.
    void Reset();
    /// Whether a catch is running, from `CatchFish` until its fish is caught.
    bool IsCatching() const { return _catching; }

    static void Describe(Engine::Type<FishingGameManager>& type);

private:
    Engine::Routine Catch();
    void Reel();
    void TrimLineToHook();
    /// Sends middle point i toward the point `u` of the way from the rod tip to `to`, offset sideways by `side`.
    Engine::Vec3Tween* SendPoint(size_t i, glm::vec3 to, float u, float side);
    void Play(const char* state);

    bool _catching = false;
};

}  // namespace VexoBase::GameTemplates::FishingGame
