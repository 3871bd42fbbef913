/*
 * Runs one maze of a mini-game from its entrance to its end. `Awake` picks the maze, turns the
 * others off and subscribes to its generator; `Start` then runs `PopIn`, which needs the scale
 * that `Awake` saved. From there control comes from the generator's events: they are passed on
 * through the manager's own events, tile changes move the indicator, and completion leads to
 * `OnComplete`. That either ends the game at once or starts `Walk`, which raises the movement
 * events around a timed walk along the correct tiles.
 */
#include "VexoBase/GameTemplates/Maze/MazeGameManager.h"

#include <glm/geometric.hpp>

#include "Engine/Scene/Object.h"
#include "Engine/Tween/TransformTweens.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "VexoBase/Core/MiniGame.h"

namespace VexoBase::Core::GameTemplates::Maze {
namespace {

// Directions shorter than this count as zero, so `Turn` does not divide by a length near zero.
constexpr float kNoLength = 1e-5f;
constexpr float kSideways = 0.5f;

// Passes each raise of `from` on to `to` with the same arguments. The listener holds `to` by
// reference, so `owner` has to be the lifetime of the object that `to` belongs to.
template <class... Args>
void Relay(Engine::Event<Args...>& from, Engine::Event<Args...>& to,
           const std::shared_ptr<Engine::LifetimeToken>& owner) {
    from.AddListener([&to](Args... args) { to(args...); }, owner);
}

}  // namespace

void MazeGameManager::Awake() {
    // An index outside the list selects no maze; the loop below then turns every listed object off
    // and the later steps do nothing.
    if (_mazeIndex >= 0 && std::size_t(_mazeIndex) < _mazeObjects.size())
        _mazeTransform = _mazeObjects[std::size_t(_mazeIndex)];
    for (std::size_t i = 0; i < _mazeObjects.size(); ++i)
        if (_mazeObjects[i] && int(i) != _mazeIndex) _mazeObjects[i]->SetActive(false);
    // Has to be read before `PopIn` sets the scale to zero, because `OnGameInit` grows the maze
    // back to this value.
    if (_mazeTransform) _initialScale = _mazeTransform->transform().localScale();
    if (_endObject) _endObjectPosition = _endObject->transform().position();
    _mazeGenerator = _mazeTransform ? _mazeTransform->GetComponent<MazeGenerator>() : nullptr;
    if (!_mazeGenerator) return;
    _mazeGenerator->OnMazeComplete.AddListener([this](MazeTile*) { OnComplete(); }, lifetime());
    auto owner = lifetime();
    Relay(_mazeGenerator->OnPointerDown, OnPointerDown, owner);
    Relay(_mazeGenerator->OnPointerUp, OnPointerUp, owner);
    Relay(_mazeGenerator->OnMazeStart, OnMazeStart, owner);
    Relay(_mazeGenerator->OnMazeComplete, OnMazeComplete, owner);
    Relay(_mazeGenerator->OnCorrectTileEnter, OnCorrectTileEnter, owner);
    Relay(_mazeGenerator->OnIncorrectTileEnter, OnIncorrectTileEnter, owner);
    Relay(_mazeGenerator->OnTileChanged, OnTileChanged, owner);
    // Until `PopIn` has finished, `_indicatorFollows` is false and tile changes leave the
    // indicator where it is. On a step back `now` is the tile returned to, so the indicator goes
    // back as well.
    _mazeGenerator->OnTileChanged.AddListener(
        [this](MazeTile*, MazeTile* now) {
            if (_indicatorFollows && _indicator && now)
                _indicator->transform().SetPosition(now->transform().position());
        },
        owner);
}

void MazeGameManager::Start() { StartRoutine(PopIn()); }

// The maze vanishes at once, starts growing after 0.33 s and has its full size 0.5 s later, so the
// indicator begins to follow at about 0.83 s.
Engine::Routine MazeGameManager::PopIn() {
    if (!_mazeTransform) co_return;
    _mazeTransform->transform().SetLocalScale(glm::vec3(0));
    co_await Engine::Seconds(kPopInDelay);
    OnGameInit();
    co_await Engine::Seconds(kPopInDuration);
    _indicatorFollows = true;
}

// Grows from whatever scale the maze has at the time of the call, which is zero when `PopIn` calls
// it.
void MazeGameManager::OnGameInit() {
    if (_mazeTransform)
        Engine::Tweens::Scale(_mazeTransform->transform(), _initialScale, kPopInDuration)
            .SetEase(Engine::Ease::OutBack);
}

void MazeGameManager::OnComplete() {
    // With a walk to show, neither the sparkle, the sound nor `EndGame` runs here.
    if (_moveObjectOnMaze) {
        StartRoutine(Walk());
        return;
    }
    if (_sparkleParticle) _sparkleParticle->Play();
    if (_gameOverSound)
        if (auto* audio = KidsAppPlugin::Modules::AudioHandler::AudioHandler::Instance())
            audio->PlaySound(_gameOverSound);
    if (auto* game = object().GetComponent<Scripts::MiniGame>()) game->EndGame();
}

// Snaps the direction to a quarter turn about z and keeps the other two angles. (0, -2) becomes
// (0, -1) and gives -90; (-3, 0) becomes (-1, 0) and gives 180. A diagonal such as (1, 1) has x at
// about 0.71 and counts as sideways, giving 0. A zero direction gives -90.
void MazeGameManager::Turn(Engine::Object& walker, glm::vec2 direction) {
    const float length = glm::length(direction);
    const glm::vec2 d = length > kNoLength ? direction / length : glm::vec2(0);
    float angle = 0;
    if (d.x > -kSideways && d.x < kSideways)
        angle = d.y > kSideways ? 90.0f : -90.0f;
    else
        angle = d.x > kSideways ? 0.0f : 180.0f;
    glm::vec3 euler = walker.transform().localEulerAngles();
    euler.z = angle;
    walker.transform().SetLocalEulerAngles(euler);
}

Engine::Routine MazeGameManager::Walk() {
    _onMovementStart();
    // The object itself is moved; no copy is made of it.
    Engine::Handle<Engine::Object> walker = _objectToMovePrefab;
    const std::vector<MazeTile*> tiles = _mazeGenerator ? _mazeGenerator->GetCorrectTiles() : std::vector<MazeTile*>{};
    std::vector<glm::vec3> route;
    for (MazeTile* t : tiles) route.push_back(t->transform().position());
    // The end event is raised here too, so whatever waits for the end of the walk still runs when
    // there is nothing to move or no route.
    if (!walker || route.empty()) {
        _onMovementEnd();
        co_return;
    }
    // Keeps the divisions below valid: a speed of zero or less becomes 1.
    const float speed = _moveSpeed > 0 ? _moveSpeed : 1;
    auto flat = [](glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(b - a)); };
    // Distances ignore z, since the walker keeps its own z all the way. A first tile 4 units off
    // at speed 2 takes 2 s.
    const float first = flat(walker->transform().position(), route[0]) / speed;
    const float z = walker->transform().position().z;
    auto at = [z](glm::vec3 p) { return glm::vec3(p.x, p.y, z); };
    Engine::Tweens::Move(walker->transform(), at(route[0]), first)
        .SetEase(Engine::Ease::Linear)
        .SetDelay(_moveStartDelay);
    // The wait has to include the tween's delay, or the first step would start while this move is
    // still running.
    co_await Engine::Seconds(first + _moveStartDelay);
    // One duration, taken from the first two tiles, serves all steps. With tiles 1.5 apart and
    // speed 3, each step takes 0.5 s.
    const float step = route.size() > 1 ? flat(route[0], route[1]) / speed : 0;
    // The walker is tested again on each round because it may have been destroyed during a wait;
    // the end event still follows.
    for (std::size_t i = 0; i + 1 < route.size() && walker; ++i) {
        if (_rotateObject) Turn(*walker, glm::vec2(route[i + 1] - route[i]));
        Engine::Tweens::Move(walker->transform(), at(route[i + 1]), step).SetEase(Engine::Ease::Linear);
        co_await Engine::Seconds(step);
    }
    // Leaves the walker facing the end object's position as it was in `Awake`.
    if (walker && _rotateObject) Turn(*walker, glm::vec2(_endObjectPosition - walker->transform().position()));
    _onMovementEnd();
}

// These strings are the names by which data reaches the members. What `Awake` works out for
// itself, such as the chosen maze and its generator, is not registered.
void MazeGameManager::Describe(Engine::Type<MazeGameManager>& type) {
    type.Field("_mazeIndex", &MazeGameManager::_mazeIndex)
        .Field("_mazeObjects", &MazeGameManager::_mazeObjects)
        .Field("_startObject", &MazeGameManager::_startObject)
        .Field("_endObject", &MazeGameManager::_endObject)
        .Field("_sparkleParticle", &MazeGameManager::_sparkleParticle)
        .Field("_gameOverSound", &MazeGameManager::_gameOverSound)
        .Field("_indicator", &MazeGameManager::_indicator)
        .Field("_moveObjectOnMaze", &MazeGameManager::_moveObjectOnMaze)
        .Field("_objectToMovePrefab", &MazeGameManager::_objectToMovePrefab)
        .Field("_moveStartDelay", &MazeGameManager::_moveStartDelay)
        .Field("_moveSpeed", &MazeGameManager::_moveSpeed)
        .Field("_rotateObject", &MazeGameManager::_rotateObject)
        .Event("_onMovementStart", &MazeGameManager::_onMovementStart)
        .Event("_onMovementEnd", &MazeGameManager::_onMovementEnd)
        .Event("OnPointerDown", &MazeGameManager::OnPointerDown)
        .Event("OnPointerUp", &MazeGameManager::OnPointerUp)
        .Event("OnMazeStart", &MazeGameManager::OnMazeStart)
        .Event("OnMazeComplete", &MazeGameManager::OnMazeComplete)
        .Event("OnCorrectTileEnter", &MazeGameManager::OnCorrectTileEnter)
        .Event("OnIncorrectTileEnter", &MazeGameManager::OnIncorrectTileEnter)
        .Event("OnTileChanged", &MazeGameManager::OnTileChanged)
        .Operation("OnGameInit", &MazeGameManager::OnGameInit);
}

}  // namespace VexoBase::Core::GameTemplates::Maze
