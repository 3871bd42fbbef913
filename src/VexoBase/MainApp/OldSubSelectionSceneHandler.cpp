/*
 * Loads a fixed JSON list of games and makes a button for each, with the work spread over several
 * steps. Start asks for the text asset and returns; the load's callback parses it into
 * _subSelectionSceneData and starts BuildLater, which waits a frame and calls GenerateButton. A
 * click puts the game and its position in the list into SubSelectionScenePreference before asking
 * for the game scene.
 */
#include "VexoBase/MainApp/OldSubSelectionSceneHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Loader.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/PluginManager.h"
#include "QRV/AssetAddressHelper/AssetAddressHelper.h"
#include "VexoBase/MainApp/JsonRecordInternal.h"
#include "VexoBase/MainApp/ScenePreferences.h"
#include "VexoBase/MainApp/SelectionButtonHandler.h"

namespace VexoBase::MainApp {

using KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler;
using KidsAppPlugin::Modules::AudioHandler::CommonSound;
using QRV::AssetAddressHelper::AssetAddressHelper;

void OldSubSelectionSceneHandler::Start() {
    _selectionScreenJsonName = kJsonName;
    // The load can finish after this component is gone, so the callback holds a handle and tests
    // it instead of using a raw `this`.
    Engine::Handle<OldSubSelectionSceneHandler> self(this);
    AssetAddressHelper::Instance().LoadAsset<Engine::TextAsset>(
        _selectionScreenJsonName,
        [self](std::shared_ptr<Engine::TextAsset> text) {
            if (!self || !text) return;
            try {
                self->_subSelectionSceneData = ReadJsonRecord<SubSelectionSceneData>(text->text, text->address);
            } catch (const std::exception& e) {
                Engine::Log::Error("{}", e.what());
                // Returning here means BuildLater is not started, so text that cannot be read
                // gives a logged error and no buttons.
                return;
            }
            self->StartRoutine(self->BuildLater());
        },
        false);
}

// Runs apart from the load callback, one frame later, and so reads the data from the member, which
// must be filled before the routine starts.
Engine::Routine OldSubSelectionSceneHandler::BuildLater() {
    co_await Engine::NextFrame();
    GenerateButton(_subSelectionSceneData);
}

void OldSubSelectionSceneHandler::GenerateButton(SubSelectionSceneData data) {
    if (!selectionButtonPrefab || !selectionButtonPrefab->data) return;
    for (size_t i = 0; i < data.gameDataArray.size(); ++i) {
        GameData game = data.gameDataArray[i];
        Engine::Object* made = Engine::Loader::Instantiate(
            *selectionButtonPrefab->data, selectionButtonsParentTransform.get(), Engine::Loader::DefaultEnvironment());
        auto* button = made->GetComponentInChildren<SelectionButtonHandler>(true);
        if (!button) continue;
        button->SetTitle(game.gameName);
        // The index is the game's place in gameDataArray, counted from 0, so a skipped entry would
        // not shift the later ones.
        int index = int(i);
        button->SetAction([game, index] {
            PluginManager* facade = PluginManager::Instance();
            if (facade) facade->PlaySound(CommonSound::ButtonClick);
            AnalyticsHandler::LogEvent(
                "sub_category_selected",
                {{"sub_category_name", AnalyticsHandler::RemovePrefabAndCloneText(game.gamePrefabName)}});
            // Both halves of the choice are stored before the switch, since the game scene depends
            // on them.
            SubSelectionScenePreference::GameData = game;
            SubSelectionScenePreference::GameIndex = index;
            if (facade) facade->SwitchSceneAndWait(GameScenes::GameScene, true, nullptr);
        });
    }
}

void OldSubSelectionSceneHandler::OnBackButtonClicked() {
    PluginManager* facade = PluginManager::Instance();
    if (facade) facade->PlaySound(CommonSound::ButtonClick);
    AnalyticsHandler::LogEvent("back_button", {{"from_screen", std::string("sub_selection_screen")}});
    if (facade) facade->SwitchScene(GameScenes::HomeScene, nullptr);
}

// _selectionScreenJsonName and _subSelectionSceneData are not registered; Start and its load
// callback fill them at run time.
void OldSubSelectionSceneHandler::Describe(Engine::Type<OldSubSelectionSceneHandler>& type) {
    type.Field("selectionButtonPrefab", &OldSubSelectionSceneHandler::selectionButtonPrefab)
        .Field("selectionButtonsParentTransform", &OldSubSelectionSceneHandler::selectionButtonsParentTransform)
        .Operation("OnBackButtonClicked", &OldSubSelectionSceneHandler::OnBackButtonClicked);
}

}  // namespace VexoBase::MainApp
