#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/GameTemplates/Maze/MazeGenerator.h"

namespace VexoBase::Core::GameTemplates::Maze {

/// Plays one of its mazes in a mini-game: pops it in, moves the indicator to the head of the path, relays the maze's
/// events and, on completion, either ends the game with a sparkle and a sound or first walks an object along the
/// correct route (the end then comes from what the data binds to `_onMovementEnd`).
class MazeGameManager : public Engine::Component {
public:
    static constexpr float kPopInDelay = 0.33f;     // seconds
    static constexpr float kPopInDuration = 0.5f;   // seconds
    static constexpr float kIndicatorDelay = 0.5f;  // seconds after the pop-in before the indicator follows

    int _mazeIndex = 0;
    std::vector<Engine::Handle<Engine::Object>> _mazeObjects;
    Engine::Handle<Engine::Object> _startObject, _endObject;
    Engine::Handle<Engine::ParticleSystem> _sparkleParticle;
    std::shared_ptr<Engine::AudioClip> _gameOverSound;
    Engine::Handle<Engine::Object> _indicator;
    bool _moveObjectOnMaze = false;
    Engine::Handle<Engine::Object> _objectToMovePrefab;
    float _moveStartDelay = 0;
    float _moveSpeed = 1;  // units a second
    bool _rotateObject = false;
    Engine::Event<> _onMovementStart, _onMovementEnd;
    Engine::Event<MazeTile*> OnPointerDown, OnPointerUp, OnMazeStart, OnMazeComplete, OnCorrectTileEnter,
        OnIncorrectTileEnter;
    Engine::Event<MazeTile*, MazeTile*> OnTileChanged;

    void Awake() override;
    void Start() override;
    /// The second half of the pop-in again.
    void OnGameInit();

    MazeGenerator* generator() const { return _mazeGenerator.get(); }

    static void Describe(Engine::Type<MazeGameManager>& type);

private:
    void OnComplete();
    Engine::Routine PopIn();
    Engine::Routine Walk();
    static void Turn(Engine::Object& walker, glm::vec2 direction);

    Engine::Handle<Engine::Object> _mazeTransform;
    glm::vec3 _initialScale{1};
    Engine::Handle<MazeGenerator> _mazeGenerator;
    glm::vec3 _endObjectPosition{0};
    bool _indicatorFollows = false;
};

}  // namespace VexoBase::Core::GameTemplates::Maze
