/*
 * Steps through a theme's games and switches scenes between them. GameFlowManager keeps one
 * registered instance across scene loads, holding the parsed flow and the position in it.
 * StoreGameFlowData must select the theme's entry first; InstantiateGamePrefab then creates the
 * game at _flowIndex and advances the index, and ChangeScene compares the index with the number of
 * games to choose the next scene. GameFlowRelay forwards calls to whichever instance is registered
 * at that moment.
 */
#include "_SuperMarket/Scripts/CollectTheObjects/GameFlowManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "KidsAppPlugin/GameScenes.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "KidsAppPlugin/PluginManager.h"
#include "_SuperMarket/Scripts/AssetLoader.h"
#include "_SuperMarket/Scripts/CollectTheObjects/SceneLoader.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket::CollectTheObjects {

void GameFlowManager::Start() {
    // A scene loaded again brings its own copy of this component; that copy removes its object and
    // leaves the registered one in charge.
    if (instance_ && instance_.get() != this) {
        Engine::Object::Destroy(&object());
        _flowIndex = 0;
        return;
    }
    instance_ = Engine::Handle<GameFlowManager>(this);
    // The object leaves its parent first, so that it does not depend on an object that goes away
    // with the scene.
    object().SetParent(nullptr, true);
    Engine::Object::DontDestroyOnLoad(&object());
    if (gameFlowJson) {
        try {
            // If parsing throws, the assignment does not happen and the flow data stays as it was.
            // The range checks in CreateNext then report a game that cannot be found.
            _alljsonFlowData = CTOFetchData::Parse(gameFlowJson->text, gameFlowJson->address);
        } catch (const std::exception& e) {
            Engine::Log::Error("GameFlowManager: the flow cannot be read: {}", e.what());
        }
    } else {
        Engine::Log::Error("GameFlowManager: the flow has no text");
    }
    _flowIndex = 0;
}

void GameFlowManager::OnDestroy() {
    // The test matters for a duplicate that is being destroyed: it must not unregister the
    // surviving instance.
    if (instance_.get() == this) instance_ = {};
}

void GameFlowManager::StoreGameFlowData() {
    const auto& entries = _alljsonFlowData.gameFlowDataArray;
    // The search runs to the end, so the last entry with the theme's name wins. Without a match
    // the index and the number of games keep their earlier values.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].theme == GameDataManager::theme) {
            _themeIndex = int(i);
            _totalGameScenes = int(entries[i].gamePrefabsFlow.size());
        }
}

void GameFlowManager::InstantiateGamePrefab() { StartRoutine(CreateNext()); }

Engine::Routine GameFlowManager::CreateNext() {
    // The old game goes before anything is checked, so a failure further down leaves no game on
    // screen.
    if (currentActivePrefab) Engine::Object::Destroy(currentActivePrefab.get());
    Engine::Log::Info("TotalGameScenes = {} flowIndex = {}", _totalGameScenes, _flowIndex);
    const auto& entries = _alljsonFlowData.gameFlowDataArray;
    if (_themeIndex < 0 || size_t(_themeIndex) >= entries.size() || _flowIndex < 0 ||
        size_t(_flowIndex) >= entries[size_t(_themeIndex)].gamePrefabsFlow.size()) {
        Engine::Log::Error("GameFlowManager: the flow has no game {} for theme entry {}", _flowIndex, _themeIndex);
        co_return;
    }
    // The address is copied because the routine is suspended below, and a reference into the flow
    // data would depend on that data staying unchanged.
    std::string address = entries[size_t(_themeIndex)].gamePrefabsFlow[size_t(_flowIndex)];
    Engine::Log::Info("prefab name = {}", address);
    // The games read the theme's pools as they start: a theme load still running is waited for.
    Engine::Until themeLoaded([] { return !GameDataManager::loading; });
    co_await themeLoaded;
    // The answer may come after this call has returned, so the result and the flag are shared with
    // the callback, which keeps them alive. The separate flag lets a null template end the wait
    // too.
    auto made = std::make_shared<std::shared_ptr<Engine::Template>>();
    auto done = std::make_shared<bool>(false);
    Scripts::CommonScripts::AssetLoader::LoadAsset<Engine::Template>(address,
                                                                     [made, done](std::shared_ptr<Engine::Template> t) {
                                                                         *made = std::move(t);
                                                                         *done = true;
                                                                     });
    Engine::Until answered([done] { return *done; });
    co_await answered;
    if (!*made || !(*made)->data) {
        Engine::Log::Error("GameFlowManager: the game {} cannot be created", address);
        co_return;
    }
    Engine::Object* game = nullptr;
    try {
        game = Engine::Loader::Instantiate(*(*made)->data, nullptr, Engine::Loader::DefaultEnvironment());
    } catch (const std::exception& e) {
        Engine::Log::Error("GameFlowManager: the game {} cannot be created: {}", address, e.what());
        co_return;
    }
    currentActivePrefab = Engine::Handle<Engine::Object>(game);
    // The index moves on only after a game was created, so after a failure the next call tries the
    // same game again.
    ++_flowIndex;
}

void GameFlowManager::ChangeScene(std::string) {
    SceneLoader* loader = SceneLoader::Instance();
    if (!loader) {
        Engine::Log::Error("GameFlowManager: there is no scene switcher");
        return;
    }
    // CreateNext has already advanced the index, so it equals the number of games created so far.
    // In a flow of three, 1 and 2 lead to the game scene again, while 3 resets the index and
    // returns to the selection. The scene name passed in is ignored.
    if (_flowIndex >= _totalGameScenes) {
        Engine::Log::Info("Show Selection Screen");
        _flowIndex = 0;
        loader->SwitchScene(SceneLoader::CollectTheObjects_SelectionScene);
        if (auto* audio = KidsAppPlugin::Modules::AudioHandler::AudioHandler::Instance()) audio->PlayDefaultBgMusic();
        return;
    }
    loader->SwitchScene(SceneLoader::CollectTheObjects_GameScene);
}

void GameFlowManager::Describe(Engine::Type<GameFlowManager>& type) {
    type.Field("gameFlowJson", &GameFlowManager::gameFlowJson)
        .Operation("StoreGameFlowData", &GameFlowManager::StoreGameFlowData)
        .Operation("InstantiateGamePrefab", &GameFlowManager::InstantiateGamePrefab)
        .Operation("ChangeScene", &GameFlowManager::ChangeScene)
        .Operation("LoadScene", &GameFlowManager::LoadScene);
}

void GameFlowRelay::SwitchScene(std::string sceneName) {
    if (SceneLoader* loader = SceneLoader::Instance())
        loader->SwitchScene(std::move(sceneName));
    else
        Engine::Log::Error("GameFlowRelay: there is no scene switcher for {}", sceneName);
}

// The manager is looked up at each call, so nothing here keeps a link to an instance that may have
// been replaced.
void GameFlowRelay::ChangeScene(std::string sceneName) {
    if (GameFlowManager* flow = GameFlowManager::Instance())
        flow->ChangeScene(std::move(sceneName));
    else
        Engine::Log::Error("GameFlowRelay: there is no game flow");
}

void GameFlowRelay::StoreGameFlowData() {
    if (GameFlowManager* flow = GameFlowManager::Instance())
        flow->StoreGameFlowData();
    else
        Engine::Log::Error("GameFlowRelay: there is no game flow");
}

void GameFlowRelay::BackToMenus() {
    SceneLoader* loader = SceneLoader::Instance();
    // A missing scene switcher does not block the way back; only one that is in the middle of a
    // switch does.
    if (loader && loader->switching()) return;  // the switch under way decides where the flow goes
    if (PluginManager* facade = PluginManager::Instance()) facade->SwitchScene(GameScenes::SubSelectionScene, nullptr);
}

void GameFlowRelay::Describe(Engine::Type<GameFlowRelay>& type) {
    type.Operation("SwitchScene", &GameFlowRelay::SwitchScene)
        .Operation("ChangeScene", &GameFlowRelay::ChangeScene)
        .Operation("StoreGameFlowData", &GameFlowRelay::StoreGameFlowData)
        .Operation("BackToMenus", &GameFlowRelay::BackToMenus);
}

}  // namespace SuperMarket::CollectTheObjects
