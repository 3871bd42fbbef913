/*
 * Drives a vehicle along x to an end position, with its first child moving between two heights.
 * `_currentSpeed` is the shared state: `StartVehicle` tweens it up, `SlowDown` brings it down, and
 * `Update` turns it into movement, tyre turn and climbing. Since both write the speed, starting
 * and stopping each cancel the other first. The height changes either by a tap that switches lanes
 * or, with `_useAlternateControl`, by holding and releasing.
 */
#include "VexoBase/GameTemplates/DrivingTwoLanes/DTLManager.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TransformTweens.h"

namespace VexoBase::Core::GameTemplates::DrivingTwoLanes {
namespace {

/// An angle in degrees as -180 to 180.
float Signed(float degrees) {
    // fmod keeps the sign, so both corrections are needed: 350 becomes -10 and -350 becomes 10.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

}  // namespace

// The child is looked up here so that `Start` can already place it in a lane.
void DTLManager::Awake() {
    if (_vehicleTransform && _vehicleTransform->childCount() > 0)
        _motor = Engine::Handle<Engine::Object>(_vehicleTransform->child(0));
    _yChange = std::abs(_maxY - _minY);
}

void DTLManager::Start() {
    if (_background) {
        _backgrounds.push_back(_background);
        // Together with the original this makes three tiles, which is why a recycled tile jumps by
        // three widths.
        for (float x : {-Width, Width}) {
            Engine::Object* copy = Engine::Loader::Copy(*_background, &object(), Engine::Loader::DefaultEnvironment());
            copy->transform().SetPosition(glm::vec3(x, 0, -1));
            _backgrounds.emplace_back(copy);
        }
    }
    if (_endTransform) _endTransform->transform().SetPosition(_endPosition);
    if (Engine::Camera* camera = Engine::Camera::main()) _camera = Engine::Handle<Engine::Object>(&camera->object());
    // The configured speed becomes the cruising speed, and the vehicle stands still until
    // `StartVehicle`.
    _currentSpeedBackup = _currentSpeed;
    _currentSpeed = 0;
    if (!_useAlternateControl && _motor) {
        glm::vec3 p = _motor->transform().position();
        _motor->transform().SetPosition(glm::vec3(p.x, _minY, p.z));
        _isInBottomLane = true;
    }
}

void DTLManager::Update() {
    const float dt = Engine::Runtime::Current().deltaTime();
    // `_carStopped` keeps this from restarting the slowdown on every frame within reach of the
    // end.
    if (!_carStopped && _vehicleTransform &&
        std::abs(_vehicleTransform->transform().position().x - _endPosition.x) < kFinishReach) {
        StopVehicle(_endTransform ? _endTransform->transform().position() : _endPosition, true);
        _carStopped = true;
    }
    if (_camera) {
        const float cameraX = _camera->transform().position().x;
        for (auto& tile : _backgrounds) {
            if (!tile) continue;
            glm::vec3 p = tile->transform().position();
            // With tiles at -Width, 0 and Width, the leftmost lands at 2 * Width, just past the
            // rightmost. Tiles only ever jump to the right, which suits a camera travelling that
            // way.
            if (std::abs(p.x - cameraX) > kRecycleDistance)
                tile->transform().SetPosition(p + glm::vec3(3 * Width, 0, 0));
        }
    }
    // The exact comparison works because `Start` and `SlowDown` assign a literal 0. A standing
    // vehicle neither turns its tyres nor climbs.
    if (_currentSpeed == 0 || !_vehicleTransform) return;
    _vehicleTransform->transform().SetPosition(_vehicleTransform->transform().position() +
                                               glm::vec3(_currentSpeed * dt, 0, 0));
    const float turn = kTyreTurn * _currentSpeed * dt;
    for (auto& tyre : _tires)
        if (tyre)
            tyre->transform().SetLocalRotation(Engine::EulerRotation({0, 0, turn}) * tyre->transform().localRotation());
    if (_useAlternateControl) Climb(dt);
}

// Moves the child towards one limit and tilts it into the movement, then levels it out at the
// limit. Until the first press neither flag is set and nothing moves; after that one of them
// always is. The clamps need `_minY` not above `_maxY` and `_maxAngle` not negative.
void DTLManager::Climb(float dt) {
    if (!_motor || (!_moveUp && !_moveDown)) return;
    Engine::Transform& t = _motor->transform();
    glm::vec3 p = t.position();
    // Without the signed form a tilt read as 350 would be clamped to `_maxAngle` instead of being
    // treated as -10.
    float tilt = Signed(t.localEulerAngles().z);
    const float rise = _currentSpeed * _ySpeedMultiplier * dt;
    const float turn = _angleChange * dt;
    if (_moveUp) {
        p.y = std::clamp(p.y + rise, _minY, _maxY);
        // At the top the tilt falls back to 0 and stops there: with a turn of 2, a tilt of 5 goes
        // 3, 1, 0. The descent below mirrors this.
        tilt = std::abs(p.y - _maxY) > kLevel ? std::clamp(tilt + turn, -_maxAngle, _maxAngle)
                                              : std::clamp(tilt - turn, 0.0f, _maxAngle);
    } else {
        p.y = std::clamp(p.y - rise, _minY, _maxY);
        tilt = std::abs(p.y - _minY) > kLevel ? std::clamp(tilt - turn, -_maxAngle, _maxAngle)
                                              : std::clamp(tilt + turn, -_maxAngle, 0.0f);
    }
    t.SetPosition(p);
    glm::vec3 euler = t.localEulerAngles();
    t.SetLocalEulerAngles(glm::vec3(euler.x, euler.y, tilt));
}

void DTLManager::StartVehicle() {
    // A slowdown still running would overwrite the tweened speed each frame.
    if (_slowDown) StopRoutine(_slowDown);
    Engine::Tweens::Kill(*this);
    Engine::Tweens::To<float>(
        *this, [this] { return _currentSpeed; }, [this](const float& v) { _currentSpeed = v; }, _currentSpeedBackup,
        EaseDuration)
        .SetEase(Engine::Ease::InSine)
        .SetTarget(static_cast<const Engine::Component*>(this));
    // Also lets the finish check in `Update` fire again.
    _carStopped = false;
}

// Switches lanes by a step relative to the current height, so taps are refused until the move
// ends. With lanes at 0 and 3, a second tap at height 1 would otherwise aim for -2. The lane flag
// flips when the move starts, not when it ends.
void DTLManager::OnTap() {
    if (_useAlternateControl || !_acceptInput || _carStopped || !_motor) return;
    _acceptInput = false;
    const float to = _motor->transform().localPosition().y + (_isInBottomLane ? _yChange : -_yChange);
    _isInBottomLane = !_isInBottomLane;
    Engine::Tweens::LocalMoveY(_motor->transform(), to, EaseDuration)
        .SetEase(Engine::Ease::InOutSine)
        .OnComplete([this] { _acceptInput = true; });
}

void DTLManager::OnPointerDown() {
    _moveUp = true;
    _moveDown = false;
}

// Releasing does not hold the height: the child sinks until it reaches `_minY`. These flags matter
// only with `_useAlternateControl`.
void DTLManager::OnPointerUp() {
    _moveUp = false;
    _moveDown = true;
}

// Ends any speed-up first, since its tween would keep raising the speed against the slowdown.
void DTLManager::StopVehicle(glm::vec3 endPosition, bool gameOver) {
    Engine::Tweens::Kill(*this);
    if (_slowDown) StopRoutine(_slowDown);
    _carStopped = true;
    _slowDown = StartRoutine(SlowDown(endPosition, gameOver));
}

// Sets the speed to the distance left, capped at the cruising speed: with 3 units to go it is at
// most 3 a second, with 1 at most 1. The approach therefore gets ever slower, and `kStopped` is
// what ends it. Past the end the distance clamps to 0 and the next pass finishes. The parameters
// are taken by value because the routine outlives the call.
Engine::Routine DTLManager::SlowDown(glm::vec3 endPosition, bool gameOver) {
    if (gameOver && _stopInstantlyOnGameOver) {
        _currentSpeed = 0;
        RaiseGameOver();
        co_return;
    }
    while (true) {
        // Tested before a new speed is set, so a vehicle already at rest finishes at once,
        // wherever it stands.
        if (_currentSpeed <= kStopped) {
            _currentSpeed = 0;
            if (gameOver) RaiseGameOver();
            co_return;
        }
        const float x = _vehicleTransform ? _vehicleTransform->transform().position().x : endPosition.x;
        _currentSpeed = std::clamp(endPosition.x - x, 0.0f, _currentSpeedBackup);
        co_await Engine::NextFrame();
    }
}

void DTLManager::RaiseGameOver() {
    if (_gameOverRaised) return;  // once, even when the vehicle is started again at the finish
    // Set before the event, so a listener that leads back here cannot raise it twice.
    _gameOverRaised = true;
    OnGameOver();
}

// `_currentSpeed` is registered as the cruising speed to configure; at run time the same field
// holds the actual speed.
void DTLManager::Describe(Engine::Type<DTLManager>& type) {
    type.Field("_vehicleTransform", &DTLManager::_vehicleTransform)
        .Field("_tires", &DTLManager::_tires)
        .Field("_background", &DTLManager::_background)
        .Field("_currentSpeed", &DTLManager::_currentSpeed)
        .Field("_minY", &DTLManager::_minY)
        .Field("_maxY", &DTLManager::_maxY)
        .Field("_endTransform", &DTLManager::_endTransform)
        .Field("_endPosition", &DTLManager::_endPosition)
        .Field("_stopInstantlyOnGameOver", &DTLManager::_stopInstantlyOnGameOver)
        .Field("_useAlternateControl", &DTLManager::_useAlternateControl)
        .Field("_angleChange", &DTLManager::_angleChange)
        .Field("_maxAngle", &DTLManager::_maxAngle)
        .Field("_ySpeedMultiplier", &DTLManager::_ySpeedMultiplier)
        .Field("OnPickObject", &DTLManager::OnPickObject)
        .Field("OnHitObject", &DTLManager::OnHitObject)
        .Field("OnGameOver", &DTLManager::OnGameOver)
        .Operation("StartVehicle", &DTLManager::StartVehicle)
        .Operation("OnTap", &DTLManager::OnTap)
        .Operation("OnPointerDown", &DTLManager::OnPointerDown)
        .Operation("OnPointerUp", &DTLManager::OnPointerUp);
}

}  // namespace VexoBase::Core::GameTemplates::DrivingTwoLanes
