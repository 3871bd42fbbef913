/*
 * Runs one catch at a time, split between a routine and the frame loop. `CatchFish` claims the
 * fish and starts `Catch`, which times the swing, casts the line, waits for the hook and then sets
 * `_reelIn` when the first middle point is home. From then on `LateUpdate` calls `Reel` each frame
 * until the fish is near or gone, which clears `_catching` and lets the next catch in.
 * `LateUpdate` also cuts the drawn line at the hook each frame, whether or not a catch is running.
 */
#include "VexoBase/GameTemplates/FishingGame/FishingGameManager.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/Tween/TransformTweens.h"
#include "VexoBase/Core/Scripts/EventSequence.h"

namespace VexoBase::GameTemplates::FishingGame {
namespace {

// During the cast the middle points aim at 0.7, 0.85 and 1.0 of the way; callers cap later ones at
// 1.
constexpr float kCastReach = 0.7f;   // of the way to the fish, the first middle point during the cast
constexpr float kCastStep = 0.15f;   // each later middle point reaches this much farther
// Point 0 gets 0, the rod tip itself, and points 1 and 2 get 0.333 and 0.666.
constexpr float kReelStep = 0.333f;  // of the way to the fish, each middle point during the reel

// Distance in x and y only, so a difference in depth cannot keep the hook or the fish from
// arriving.
float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a), glm::vec2(b)); }

}  // namespace

void FishingGameManager::Start() {
    if (_lineRenderer) _splineLineRenderer = _lineRenderer->object().GetComponent<Engine::SplineLineOutput>();
    // Read once in world space: casts and reels keep aiming here even if the tip moves later.
    if (_firstPoint) _firstPointPosition = _firstPoint->transform().position();
}

void FishingGameManager::CatchFish(Engine::Object* fishTransform) {
    // A running catch owns the fish until it is caught: a second fish waits for the next tap.
    if (_catching || !fishTransform) return;
    // Set before the routine starts, so a second call is turned away from the first moment of the
    // swing.
    _catching = true;
    _fishTransform = Engine::Handle<Engine::Object>(fishTransform);
    StartRoutine(Catch());
}

void FishingGameManager::Play(const char* state) {
    if (_fishingRodAnimator) _fishingRodAnimator->Play(state);
}

// Returns null for a missing point, so callers must test before chaining. With the tip at (0, 0),
// `to` at (10, -4), `u` 0.7 and `side` -0.5, the target is (6.5, -2.8); z is always 0.
Engine::Vec3Tween* FishingGameManager::SendPoint(size_t i, glm::vec3 to, float u, float side) {
    Engine::Object* point = _splinePoints[i].get();
    if (!point) return nullptr;
    const glm::vec3 f = _firstPointPosition;
    glm::vec3 target(f.x + (to.x - f.x) * u + side, f.y + (to.y - f.y) * u, 0);
    // The earlier move must end first, or two tweens would pull the same point to different
    // places.
    Engine::Tweens::Kill(point->transform());
    return &Engine::Tweens::Move(point->transform(), target, kLineSpeed).SetSpeedBased().SetEase(Engine::Ease::Linear);
}

Engine::Routine FishingGameManager::Catch() {
    Play(ActiveState);
    if (_lineAndHook) _lineAndHook->transform().SetLocalEulerAngles(glm::vec3(0));
    if (_fishingRodAnimator) {
        Engine::Transform& rod = _fishingRodAnimator->transform();
        Engine::Tweens::LocalRotate(rod, glm::vec3(0, 0, kSwingAngle), kSwingBack).SetEase(Engine::Ease::Linear);
        co_await Engine::Seconds(kSwingBack);
        Engine::Tweens::LocalRotate(rod, glm::vec3(0), kSwingForward).SetEase(Engine::Ease::OutBack);
        co_await Engine::Seconds(kSwingForward);
    } else {
        // Without a rod the wait is the same 0.375 s, so the cast starts at the same moment.
        co_await Engine::Seconds(kSwingBack + kSwingForward);
    }

    // The cast: the line's end jumps to the fish and its middle swings out after it.
    Play(ReelOutState);
    // The fish may have gone during the swing. The claim is released here, or every later
    // `CatchFish` would be ignored.
    if (!_fishTransform) {
        _catching = false;
        co_return;
    }
    const glm::vec3 fish = _fishTransform->transform().position();
    if (_lastPoint) _lastPoint->transform().SetPosition(fish);
    for (size_t i = 0; i < _splinePoints.size(); ++i) {
        float t = std::min(kCastReach + kCastStep * float(i), 1.0f);
        // Even points lean to negative x and odd ones to positive x, which bends the line into a
        // wave: with `_sway` 0.5 the offsets run -0.5, 0.5, -0.5.
        float sign = i % 2 == 0 ? -1.0f : 1.0f;
        SendPoint(i, fish, t, _sway * sign);
    }
    if (_hookController) _hookController->StartFollowing();
    Engine::Handle<FishingGameManager> self(this);
    Engine::Until arrived([self] {
        // Anything missing counts as arrived, so the wait cannot last for ever.
        if (!self || !self->_fishTransform || !self->_hookController) return true;
        return Flat(self->_hookController->transform().position(), self->_fishTransform->transform().position()) <=
               kHookReach;
    });
    co_await arrived;

    // The reel begins once the first middle point has come back to the rod tip.
    Play(ReelInState);
    for (size_t i = 0; i < _splinePoints.size(); ++i) {
        Engine::Vec3Tween* move = SendPoint(i, fish, std::min(kReelStep * float(i), 1.0f), 0);
        if (i == 0 && move)
            move->OnComplete([self] {
                if (self) self->_reelIn = true;
            });
    }
    // Without a first point there is no move whose end could start the reel, so it starts at once.
    if (_splinePoints.empty() || !_splinePoints[0]) _reelIn = true;
}

void FishingGameManager::LateUpdate() {
    // Reeling comes first, so the trim works with the line's end where this frame puts it.
    if (_reelIn) Reel();
    TrimLineToHook();
}

void FishingGameManager::Reel() {
    // A fish that vanishes on the way in ends the catch without the success event.
    if (!_fishTransform) {
        _reelIn = false;
        _catching = false;
        return;
    }
    // At the default `_reelSpeed` of 5 the factor grows by 0.05 a second.
    _timeElapsed += _reelSpeed / 100 * Engine::Runtime::Current().deltaTime();
    // Capped at 1, where the fish lands exactly on the tip; a larger factor would carry it past.
    const float t = std::clamp(_timeElapsed, 0.0f, 1.0f);
    Engine::Transform& fish = _fishTransform->transform();
    const glm::vec3 p = fish.position();
    // Takes a share of the distance still left, not of the whole way: a fish 10 units off at
    // factor 0.01 moves 0.1 units this frame.
    const glm::vec3 q = p + (_firstPointPosition - p) * t;
    fish.SetPosition(q);
    if (_lastPoint) _lastPoint->transform().SetPosition(q);
    // The fish has moved, so the middle points are sent out again along the shorter line, without
    // sway.
    for (size_t i = 0; i < _splinePoints.size(); ++i) SendPoint(i, q, std::min(kReelStep * float(i), 1.0f), 0);
    if (Flat(q, _firstPointPosition) >= kCatchDistance) return;
    Play(ActiveState);
    // Both flags are cleared before the event, so a listener may call `CatchFish` for the next
    // fish right away.
    _reelIn = false;
    _catching = false;
    Engine::Object* caught = _fishTransform.get();
    OnFishCatchSuccess(caught);
    // Tested again, since a listener may have destroyed the fish or started another catch.
    if (_fishTransform)
        if (auto* sequence = _fishTransform->GetComponent<VexoBase::Core::Scripts::EventSequence>())
            sequence->InvokeEventSequence();
}

void FishingGameManager::TrimLineToHook() {
    if (!_lineRenderer) return;
    // Refreshed before measuring, because the cut below shortened the point list in the frame
    // before.
    if (_splineLineRenderer) _splineLineRenderer->RefreshPoints();
    if (!_hookController) return;
    const float d = _hookController->GetPosition();
    Engine::LineRenderer& line = *_lineRenderer;
    float length = 0;
    for (int i = 1; i < line.positionCount(); ++i) {
        length += glm::distance(line.GetPosition(i - 1), line.GetPosition(i));
        if (length >= d) {
            // Keeps points 0 to i - 1, so the line stops at the last point before the hook. With
            // points 0.5 apart and the hook at 1.2, the sum passes it at i = 3 and three points
            // remain, 1.0 units long. A line shorter than the hook's distance is left whole.
            line.SetPositionCount(i);
            return;
        }
    }
}

void FishingGameManager::Reset() {
    if (_firstPoint) _firstPoint->transform().SetLocalPosition(glm::vec3(0));
    // Only the first two middle points are laid out, at thirds of the rest length: y -0.667 and
    // -1.333.
    for (size_t i = 0; i < _splinePoints.size() && i < 2; ++i)
        if (_splinePoints[i]) {
            // A move still running would drag the point away from its rest place.
            Engine::Tweens::Kill(_splinePoints[i]->transform());
            _splinePoints[i]->transform().SetLocalPosition(glm::vec3(0, -kRestLength * float(i + 1) / 3.0f, 0));
        }
    if (_lastPoint) _lastPoint->transform().SetLocalPosition(glm::vec3(0, -kRestLength, 0));
    if (_hookController) {
        // Stopped before it is placed, so that following does not carry the hook on from there.
        _hookController->StopFollowing();
        _hookController->SetPosition(kRestLength);
    }
}

// The spline output and the tip position are left out, as `Start` works them out from the line
// renderer and the first point.
void FishingGameManager::Describe(Engine::Type<FishingGameManager>& type) {
    type.Field("_splinePoints", &FishingGameManager::_splinePoints)
        .Field("_firstPoint", &FishingGameManager::_firstPoint)
        .Field("_lastPoint", &FishingGameManager::_lastPoint)
        .Field("_sway", &FishingGameManager::_sway)
        .Field("_lineRenderer", &FishingGameManager::_lineRenderer)
        .Field("_hookController", &FishingGameManager::_hookController)
        .Field("_fishingRodAnimator", &FishingGameManager::_fishingRodAnimator)
        .Field("_lineAndHook", &FishingGameManager::_lineAndHook)
        .Field("_reelSpeed", &FishingGameManager::_reelSpeed)
        .Event("OnFishCatchSuccess", &FishingGameManager::OnFishCatchSuccess)
        .Field("_timeElapsed", &FishingGameManager::_timeElapsed)
        .Field("_reelIn", &FishingGameManager::_reelIn)
        .Operation("CatchFish", &FishingGameManager::CatchFish)
        .Operation("Reset", &FishingGameManager::Reset);
}

}  // namespace VexoBase::GameTemplates::FishingGame
