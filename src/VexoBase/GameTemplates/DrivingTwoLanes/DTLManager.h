#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::Core::GameTemplates::DrivingTwoLanes {

/// Two-lane driving: a vehicle drives on by itself along an endlessly repeating background. In the standard control
/// a tap (`OnTap`) moves its motor body (the vehicle's first child) to the other lane; in the alternate control a
/// hold (`OnPointerDown`) climbs with the nose tilted up and a release (`OnPointerUp`) sinks. Within 10 units of
/// `_endPosition` it slows down to a stop at the finish marker and raises `OnGameOver` once. The vehicle starts in
/// the bottom lane, parked, until `StartVehicle`. Speeds are units a second, heights world y.
class DTLManager : public Engine::Component {
public:
    static constexpr float Width = 25.6f;             // a background tile's width
    static constexpr float EaseDuration = 0.5f;       // seconds of a start or a lane switch
    static constexpr float kFinishReach = 10;         // units before the finish where the slow-down starts
    static constexpr float kRecycleDistance = 50.2f;  // a tile this far from the camera moves on
    static constexpr float kTyreTurn = -90;           // degrees the tyres turn for each unit driven
    static constexpr float kStopped = 0.1f;           // a speed at most this counts as stopped
    static constexpr float kLevel = 0.0001f;          // units from a lane that count as in it

    Engine::Handle<Engine::Object> _vehicleTransform;
    std::vector<Engine::Handle<Engine::Object>> _tires;
    Engine::Handle<Engine::Object> _background;
    float _currentSpeed = 0;
    float _minY = 0, _maxY = 0;
    Engine::Handle<Engine::Object> _endTransform;
    glm::vec3 _endPosition{0};
    bool _stopInstantlyOnGameOver = false;
    bool _useAlternateControl = false;
    float _angleChange = 0;  // degrees a second
    float _maxAngle = 0;     // degrees
    float _ySpeedMultiplier = 0;
    Engine::Event<> OnPickObject, OnHitObject, OnGameOver;

    void StartVehicle();
    void OnTap();
    void OnPointerDown();
    void OnPointerUp();
    void StopVehicle(glm::vec3 endPosition, bool gameOver);

    float currentSpeed() const { return _currentSpeed; }
    float cruisingSpeed() const { return _currentSpeedBackup; }
    bool isInBottomLane() const { return _isInBottomLane; }
    bool acceptsInput() const { return _acceptInput; }
    bool carStopped() const { return _carStopped; }
    bool gameOver() const { return _gameOverRaised; }
    Engine::Object* motor() const { return _motor.get(); }
    const std::vector<Engine::Handle<Engine::Object>>& backgrounds() const { return _backgrounds; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(Engine::Type<DTLManager>& type);

private:
    Engine::Routine SlowDown(glm::vec3 endPosition, bool gameOver);
    void Climb(float dt);
    void RaiseGameOver();

    std::vector<Engine::Handle<Engine::Object>> _backgrounds;
    Engine::Handle<Engine::Object> _camera;
    Engine::Handle<Engine::Object> _motor;
    float _currentSpeedBackup = 0;
    bool _isInBottomLane = true;
    bool _acceptInput = true;
    bool _carStopped = false;
    bool _moveUp = false, _moveDown = false;
    float _yChange = 0;
    bool _gameOverRaised = false;
    Engine::RoutineHandle _slowDown;
};

}  // namespace VexoBase::Core::GameTemplates::DrivingTwoLanes
