/*
 * Switches scenes behind a cover: a request passes one guard, then a routine plays the close
 * animation, waits, loads the scene and either starts the reveal or leaves it to a later
 * `RevealScene`. `switching_` spans the request to the end of the load and turns other requests
 * away, while `covered_` tells whether there is still a cover to lift. The static
 * `firstFunctionTOCall` is cleared as the switch routine begins, so a hook for the new scene has
 * to be set after that point. Once the game scene has loaded, the flow manager is told to create
 * its next game.
 */
#include "_SuperMarket/Scripts/CollectTheObjects/SceneLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "KidsAppPlugin/SceneTransitionEventHandler.h"
#include "_SuperMarket/Scripts/CollectTheObjects/GameFlowManager.h"

namespace SuperMarket::CollectTheObjects {

void SceneLoader::Awake() {
    if (instance_ && instance_.get() != this) {
        Engine::Object::Destroy(&object());
        return;
    }
    instance_ = Engine::Handle<SceneLoader>(this);
    // Moved to the root before it is marked to outlive loads, so that it does not hang on a parent
    // which goes away with its scene.
    object().SetParent(nullptr, true);
    Engine::Object::DontDestroyOnLoad(&object());
}

void SceneLoader::Start() {
    if (instance_.get() != this) return;
    if (transitionObj) transitionObj->SetActive(true);
    Block(false);
}

void SceneLoader::OnDestroy() {
    // A surplus copy is destroyed too, and must not clear the handle to the instance that stays.
    if (instance_.get() == this) instance_ = {};
}

void SceneLoader::Block(bool blocked) {
    if (blockingPanel) blockingPanel->SetActive(blocked);
}

void SceneLoader::SwitchScene(std::string sceneName) { StartSwitch(std::move(sceneName), true); }

void SceneLoader::SwitchSceneAndWait(std::string sceneName) { StartSwitch(std::move(sceneName), false); }

void SceneLoader::StartSwitch(std::string sceneName, bool autoReveal) {
    if (switching_) {
        Engine::Log::Info("A switch to {} runs; {} is ignored", _sceneName, sceneName);
        return;
    }
    switching_ = true;
    Block(true);
    StartRoutine(Switch(std::move(sceneName), autoReveal));
}

Engine::Routine SceneLoader::Switch(std::string sceneName, bool autoReveal) {
    firstFunctionTOCall = nullptr;
    sceneAutoReveal = autoReveal;
    covered_ = true;
    if (transitionAnimator) transitionAnimator->Play(closeAnimLabel);
    co_await Engine::Seconds(TRANSITION_DURATION);
    auto& scenes = Engine::Runtime::Current().scenes();
    // The flag is shared with the load callback and the wait, so it stays valid for both whatever
    // becomes of this routine's locals.
    auto loaded = std::make_shared<bool>(false);
    if (scenes.Has(sceneName)) {
        scenes.Load(sceneName, [loaded] { *loaded = true; });
        Engine::Until ready([loaded] { return *loaded; });
        co_await ready;
    } else {
        Engine::Log::Error("SceneLoader: there is no scene named \"{}\"", sceneName);
    }
    Engine::Log::Info("Scene Loaded.");
    Engine::Log::Info("sceneAutoReveal = {}", sceneAutoReveal ? "True" : "False");
    // A failed load lifts the cover even for `SwitchSceneAndWait`: the scene that was to call
    // `RevealScene` never came, and the screen would stay covered.
    if (sceneAutoReveal || !*loaded) StartRoutine(Reveal());
    _sceneName = sceneName;
    _loaded = *loaded;
    switching_ = false;
    // Done after `switching_` is cleared, so a switch that the new game asks for is not ignored.
    if (sceneName == CollectTheObjects_GameScene && _loaded)
        if (GameFlowManager* flow = GameFlowManager::Instance()) flow->InstantiateGamePrefab();
}

void SceneLoader::RevealScene() {
    // A cover that is lifted, or lifting, is not lifted again.
    if (covered_) StartRoutine(Reveal());
}

Engine::Routine SceneLoader::Reveal() {
    covered_ = false;
    Block(false);
    Engine::Until closed([] { return KidsAppPlugin::SceneTransitionEventHandler::IsLoadAnimationComplete(); });
    co_await closed;
    if (transitionAnimator) transitionAnimator->Play(revealAnimLabel);
    co_await Engine::Seconds(TRANSITION_DURATION);
    if (firstFunctionTOCall) {
        Engine::Handle<SceneLoader> self(this);
        Engine::Until loadedNow([self] { return self && self->_loaded; });
        co_await loadedNow;
        Engine::Log::Info("Method Name = firstFunctionTOCall");
        // Called through a copy, because the hook may start a switch, which empties the static
        // member while the hook still runs.
        if (auto hook = firstFunctionTOCall) hook();
    }
}

void SceneLoader::Describe(Engine::Type<SceneLoader>& type) {
    type.Field("transitionObj", &SceneLoader::transitionObj)
        .Field("transitionAnimator", &SceneLoader::transitionAnimator)
        .Field("closeAnimLabel", &SceneLoader::closeAnimLabel)
        .Field("revealAnimLabel", &SceneLoader::revealAnimLabel)
        .Field("blockingPanel", &SceneLoader::blockingPanel)
        .Operation("SwitchScene", &SceneLoader::SwitchScene)
        .Operation("SwitchSceneAndWait", &SceneLoader::SwitchSceneAndWait)
        .Operation("RevealScene", &SceneLoader::RevealScene)
        .Operation("EnableLoadingScreen", &SceneLoader::EnableLoadingScreen);
}

void HomeSceneManager::OnPlayButtonClick() {
    if (SceneLoader* loader = SceneLoader::Instance())
        loader->SwitchScene(SceneLoader::CollectTheObjects_SelectionScene);
}

}  // namespace SuperMarket::CollectTheObjects
