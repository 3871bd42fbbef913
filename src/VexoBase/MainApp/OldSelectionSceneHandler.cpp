/*
 * Turns a JSON list of categories into buttons when the screen starts. Start reads the record and
 * hands it to GenerateButton, which makes an object from the template for each category and gives
 * its button a title and a click action. A click leaves the chosen record in
 * SelectionScenePreference, a static that outlives this component, and then asks for the
 * sub-selection scene.
 */
#include "VexoBase/MainApp/OldSelectionSceneHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Loader.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/PluginManager.h"
#include "VexoBase/MainApp/JsonRecordInternal.h"
#include "VexoBase/MainApp/ScenePreferences.h"
#include "VexoBase/MainApp/SelectionButtonHandler.h"

namespace VexoBase::MainApp {

using KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler;

void OldSelectionSceneHandler::Start() {
    if (!_selectionSceneJson) return;
    try {
        // Reading and building share this try block, so a std::exception from either is logged
        // here instead of leaving Start; buttons made before it stay.
        GenerateButton(ReadJsonRecord<SelectionSceneData>(_selectionSceneJson->text, _selectionSceneJson->address));
    } catch (const std::exception& e) {
        Engine::Log::Error("{}", e.what());
    }
}

void OldSelectionSceneHandler::GenerateButton(SelectionSceneData data) {
    if (!selectionButtonPrefab || !selectionButtonPrefab->data) return;
    for (const CategoryData& category : data.categoryDataArray) {
        Engine::Object* made = Engine::Loader::Instantiate(
            *selectionButtonPrefab->data, selectionButtonsParentTransform.get(), Engine::Loader::DefaultEnvironment());
        auto* button = made->GetComponentInChildren<SelectionButtonHandler>(true);
        if (!button) continue;
        button->SetThumbnail(nullptr);
        button->SetTitle(category.categoryName);
        // The record is captured by copy because `data` ends with this call, long before a click.
        // The preference is written before the switch is asked for, so the next scene can find it.
        button->SetAction([category] {
            AnalyticsHandler::LogEvent("category_selected", {{"category_name", category.categoryJsonName}});
            SelectionScenePreference::CategoryData = category;
            if (auto* facade = PluginManager::Instance()) facade->SwitchScene(GameScenes::SubSelectionScene, nullptr);
        });
    }
}

void OldSelectionSceneHandler::OnBackButtonClicked() {
    if (auto* facade = PluginManager::Instance()) facade->SwitchScene(GameScenes::HomeScene, nullptr);
    AnalyticsHandler::LogEvent("back_button", {{"from_screen", std::string("selection_screen")}});
}

void OldSelectionSceneHandler::Describe(Engine::Type<OldSelectionSceneHandler>& type) {
    type.Field("_selectionSceneJson", &OldSelectionSceneHandler::_selectionSceneJson)
        .Field("selectionButtonPrefab", &OldSelectionSceneHandler::selectionButtonPrefab)
        .Field("selectionButtonsParentTransform", &OldSelectionSceneHandler::selectionButtonsParentTransform)
        .Operation("OnBackButtonClicked", &OldSelectionSceneHandler::OnBackButtonClicked);
}

}  // namespace VexoBase::MainApp
