#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Catalogue.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Type.h"
#include "QRV/GameUtils/SingletonBehaviour.h"
#include "VexoBase/Core/MiniGame.h"

namespace VexoBase::Core::Scripts {

class SceneObjectPool;

/// Interchangeable mini-games for one position of a sequence, by catalogue name.
struct MiniGameGroupAddress {
    std::vector<std::string> miniGamesGroup;
    static void Describe(Engine::Record<MiniGameGroupAddress>& r) {
        r.Field("miniGamesGroup", &MiniGameGroupAddress::miniGamesGroup);
    }
};

/// The same as `MiniGameGroupAddress`, with the templates themselves in place of their names. Nothing reads it yet.
struct MiniGameGroup {
    std::vector<std::shared_ptr<Engine::Template>> miniGamesGroup;
    static void Describe(Engine::Record<MiniGameGroup>& r) {
        r.Field("miniGamesGroup", &MiniGameGroup::miniGamesGroup);
    }
};

/// Close the cover (In), or lift it and start the current game (Out).
enum class TransitionType { In = 0, Out = 1 };

/// Plays a sequence of mini-games, on the root of a sequence template. It waits for the catalogue scan, loads each
/// game by name, lifts the cover and starts it; when a game ends it plays the victory effect for 5 s (unless the
/// game says no), covers the screen, waits 0.5 s, asks for an interstitial, unloads the game and loads the next.
/// After the last one it raises `onSequenceComplete` and asks for the rating prompt 0.5 s later.
///
/// A name that cannot be loaded, an empty list or group, or a template without `MiniGame` leaves the scene by the
/// back button's way, so the child is never left under the cover. Once the scene is being left the runner stops for
/// good: nothing of it closes a cover, starts a game or frees touch any more.
class GameSequenceHandler : public QRV::GameUtils::SingletonBehaviour<GameSequenceHandler> {
public:
    static constexpr float kVictoryPause[] = {2, 2, 0.5f, 0.5f};  // seconds, in turn: 5 s in all
    static constexpr float kCoverPause = 0.5f;
    static constexpr float kRatingDelay = 0.5f;
    static inline const std::string VictoryTrigger = "victory";

    std::shared_ptr<Engine::AudioClip> bgMusic;
    bool haveRandomGame = false;
    std::string VictoryPrefabName = "Confetti_1";
    Engine::Handle<Engine::Animator> victoryAnimator;
    std::shared_ptr<Engine::AudioClip> victorySoundClip;
    Engine::Event<> onSequenceComplete;
    std::vector<std::string> miniGamePrefabAddresses;
    std::vector<MiniGameGroupAddress> _miniGameGroupPrefabAddresses;
    float sequenceStartTime = 0;
    Engine::Handle<SceneObjectPool> sceneObjectPool;

    /// Loads the first game, or ends the current one.
    void _LoadNextMiniGame();
    /// Leaves the game scene as the back button does, without its sound.
    void GoBack();
    /// Replaces the chosen sequence by `sequenceName` and opens it in a fresh game scene.
    void LoadNextSequence(std::string sequenceName);
    /// The scene is being left: nothing more happens.
    void StopRunning();

    MiniGame* currentGame() const { return _currentGame.get(); }
    int currentPrefabIndex() const { return _currentPrefabIndex; }
    /// The number of positions of the list in use.
    int PositionCount() const;
    bool sequenceOver() const { return over_; }
    bool stopped() const { return stopped_; }

    /// The time group of a whole sequence ("0-60 seconds" ... "20+ minutes").
    static std::string GetTimeGroups(float seconds);

    void Awake() override;
    void Start() override;

    static void Describe(Engine::Type<GameSequenceHandler>& type);

private:
    Engine::Routine Begin();
    Engine::Routine EndOfGame();
    void LoadNextGame();
    std::string GetNextGamePrefabAddress() const;
    void OnGameLoaded(std::shared_ptr<Engine::Asset> asset);
    void HandleTransition(TransitionType transitionType);
    void LiftAndStart(bool viaFacade);
    void OnVictoryLoaded(std::shared_ptr<Engine::Asset> asset);
    void OnSequenceOver();
    /// A position that cannot be played: logged, and the scene is left.
    void Refuse(const std::string& why);

    Engine::Handle<MiniGame> _currentGame;
    bool _toShowConfetti = false;
    int _currentPrefabIndex = 0;
    bool over_ = false;
    bool stopped_ = false;
};

}  // namespace VexoBase::Core::Scripts
