#pragma once

#include <functional>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace SuperMarket::CollectTheObjects {

/// The collect-the-objects flow's own scene switcher: it closes its transition, loads a scene by name in single mode
/// and lifts the transition again. One instance lives for the rest of the run; a copy that comes with a later load
/// destroys its own object. A switch asked for while one runs is ignored.
class SceneLoader : public Engine::Component {
public:
    static inline const std::string HomeScene = "HomeScene";
    static inline const std::string CollectTheObjects_SelectionScene = "SelectionScene";
    static inline const std::string CollectTheObjects_GameScene = "GameScene";
    static inline const std::string JigsawPuzzle = "JigsawPuzzle_Scene";
    static inline const std::string CategorySelection = "Category_Selection_Scene";
    static inline const std::string LevelSelection = "Level_Selection_Scene";
    static inline const std::string GameplayTracing = "Gameplay_Tracing_Scene";
    static constexpr float TRANSITION_DURATION = 0.45f;  // seconds of the close and of the reveal

    /// Whether the switch in progress lifts the cover by itself.
    static inline bool sceneAutoReveal = false;
    /// Run after a reveal when set; every switch clears it.
    static inline std::function<void()> firstFunctionTOCall;

    Engine::Handle<Engine::Object> transitionObj;
    Engine::Handle<Engine::Animator> transitionAnimator;
    std::string closeAnimLabel = "Close", revealAnimLabel = "Reveal";
    Engine::Handle<Engine::Object> blockingPanel;

    static SceneLoader* Instance() { return instance_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SwitchScene(std::string sceneName);
    /// As `SwitchScene`, but the cover stays until `RevealScene`.
    void SwitchSceneAndWait(std::string sceneName);
    /// Lifts the cover; a cover already lifted or lifting stays as it is.
    void RevealScene();
    void EnableLoadingScreen(bool) {}

    /// Whether a switch runs now (from its request to the end of its load).
    bool switching() const { return switching_; }
    const std::string& sceneName() const { return _sceneName; }
    bool loaded() const { return _loaded; }

    static void Describe(Engine::Type<SceneLoader>& type);

private:
    void StartSwitch(std::string sceneName, bool autoReveal);
    Engine::Routine Switch(std::string sceneName, bool autoReveal);
    Engine::Routine Reveal();
    void Block(bool blocked);

    static inline Engine::Handle<SceneLoader> instance_;
    std::string _sceneName;
    bool _loaded = false;
    bool switching_ = false;
    bool covered_ = false;  // closed, or closing, and not yet lifting
};

/// The Play button of the flow's home screen.
class HomeSceneManager : public Engine::Component {
public:
    void OnPlayButtonClick();
    static void Describe(Engine::Type<HomeSceneManager>& type) {
        type.Operation("OnPlayButtonClick", &HomeSceneManager::OnPlayButtonClick);
    }
};

}  // namespace SuperMarket::CollectTheObjects
