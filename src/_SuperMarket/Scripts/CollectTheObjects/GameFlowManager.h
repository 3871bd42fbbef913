#pragma once

#include <memory>
#include <string>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "_SuperMarket/Scripts/CTODataStorage.h"

namespace SuperMarket::CollectTheObjects {

/// The collect-the-objects flow: the chosen theme's games, taken one by one from the flow list of `gameFlowJson`,
/// one game for each load of the game scene. One instance lives for the rest of the run; a later copy destroys its
/// own object and starts the flow over.
class GameFlowManager : public Engine::Component {
public:
    std::shared_ptr<Engine::TextAsset> gameFlowJson;

    static inline Engine::Handle<Engine::Object> currentActivePrefab;
    static inline int _flowIndex = 0;
    static inline int _themeIndex = 0;
    static inline int _totalGameScenes = 0;

    static GameFlowManager* Instance() { return instance_.get(); }

    void Start() override;
    void OnDestroy() override;

    /// Chooses the flow entry of `GameDataManager::theme`: the last entry of that theme wins.
    void StoreGameFlowData();
    /// Creates the next game of the flow at the scene root, once the theme's pictures have loaded.
    void InstantiateGamePrefab();
    /// The next game's scene while games are left, else the selection screen; the argument is not used.
    void ChangeScene(std::string sceneName);
    /// Has no effect: the flow moves on through `ChangeScene`.
    void LoadScene(std::string) {}

    const CTOFetchData& flow() const { return _alljsonFlowData; }

    static void Describe(Engine::Type<GameFlowManager>& type);

private:
    Engine::Routine CreateNext();

    static inline Engine::Handle<GameFlowManager> instance_;
    CTOFetchData _alljsonFlowData;
};

/// Lets data reach the flow's live objects, which come from another scene: the flow's scene switch, its next step,
/// and the way back to the app's menus.
class GameFlowRelay : public Engine::Component {
public:
    void SwitchScene(std::string sceneName);
    void ChangeScene(std::string sceneName);
    void StoreGameFlowData();
    /// Leaves the flow for the app's menus, where the flow was entered.
    void BackToMenus();

    static void Describe(Engine::Type<GameFlowRelay>& type);
};

}  // namespace SuperMarket::CollectTheObjects
