/*
 * Wires the category tiles and records which one was chosen before leaving the screen. Start
 * restores the scroll place, gives each tile's button a listener, reveals the scene and sets the
 * banner; a click then goes through OnTile, which picks the sub-selection or game scene. The
 * choice travels in the static preference records and the scroll place in a static member, so both
 * outlast this component.
 */
#include "VexoBase/MainApp/SelectionSceneHandler.h"

#include "KidsAppPlugin/Modules/Ads/AdsHandler.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/PluginManager.h"
#include "VexoBase/MainApp/ScenePreferences.h"

namespace MainApp::Scripts::SelectionScene {

using KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler;
using KidsAppPlugin::Modules::AudioHandler::CommonSound;
using VexoBase::MainApp::SelectionScenePreference;
using VexoBase::MainApp::SubSelectionScenePreference;

void SelectionSceneHandler::Start() {
    SelectionScenePreference::Category();
    if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(_scrollPosition);
    Engine::Handle<SelectionSceneHandler> self(this);
    // A tile without a button is skipped but still counted, so `i` keeps matching the list: with
    // no button in entry 1, the others still answer as 0 and 2.
    for (size_t i = 0; i < buttonDataList.size(); ++i)
        if (Engine::Button* button = buttonDataList[i].ButtonReference.get())
            button->onClick.AddListener(
                [self, i] {
                    // The tile is looked up at click time, and the public list may have become
                    // shorter since Start, hence the bounds test.
                    if (self && i < self->buttonDataList.size()) self->OnTile(self->buttonDataList[i]);
                },
                lifetime());
    PluginManager* facade = PluginManager::Instance();
    if (facade) facade->RevealScene();
    if (auto* ads = KidsAppPlugin::Scripts::AdsHandler::Instance()) {
        if (showBannerAd)
            ads->ShowBannerAd();
        else
            ads->HideBannerAd();
    }
}

void SelectionSceneHandler::OnTile(const ButtonData& tile) {
    if (_scrollRect) _scrollPosition = _scrollRect->horizontalNormalizedPosition();
    // Changes this one field; the record's other fields keep what an earlier choice left there.
    SelectionScenePreference::Category().categoryName = tile.PrefabName;
    AnalyticsHandler::LogEvent("category_selected",
                               {{"category_name", AnalyticsHandler::RemovePrefabAndCloneText(tile.PrefabName)}});
    GameScenes target = GameScenes::SubSelectionScene;
    if (!tile.IsSubSelection) {
        // Marks a sequence chosen directly from this screen. A tile that opens a sub-selection
        // screen leaves the index as it was.
        SubSelectionScenePreference::GameIndex = -1;
        target = GameScenes::GameScene;
    }
    if (PluginManager* facade = PluginManager::Instance()) {
        facade->SwitchSceneAndWait(target, true, nullptr);
        facade->PlaySound(CommonSound::ButtonClick);
    }
}

void SelectionSceneHandler::OnBackButtonClicked() {
    // The member is static, so without this reset the next visit would open at the old place.
    _scrollPosition = 0;
    if (PluginManager* facade = PluginManager::Instance()) {
        facade->PlaySound(CommonSound::PlayButtonClick);
        // The interstitial is handed to the switch as a callback, and the ads handler is looked up
        // when that callback runs, not now.
        facade->SwitchScene(GameScenes::HomeScene, [] {
            if (auto* ads = KidsAppPlugin::Scripts::AdsHandler::Instance()) ads->ShowInterstitialAd();
        });
    }
    AnalyticsHandler::LogEvent("back_button", {{"from_screen", std::string("selection_screen")}});
}

void SelectionSceneHandler::HandleCategoryButtonClicked(std::string jsonName) {
    PluginManager* facade = PluginManager::Instance();
    if (facade) facade->PlaySound(CommonSound::PlayButtonClick);
    // Replaces the whole record, unlike OnTile: "animals" gives categoryJsonName "animals.json"
    // and two empty fields, while the event logs the bare "animals".
    SelectionScenePreference::CategoryData = VexoBase::MainApp::CategoryData{"", "", jsonName + ".json"};
    AnalyticsHandler::LogEvent("category_selected", {{"category_name", jsonName}});
    if (facade) facade->SwitchScene(GameScenes::SubSelectionScene, nullptr);
}

void SelectionSceneHandler::Describe(Engine::Type<SelectionSceneHandler>& type) {
    type.Field("buttonDataList", &SelectionSceneHandler::buttonDataList)
        .Field("showBannerAd", &SelectionSceneHandler::showBannerAd)
        .Field("_scrollRect", &SelectionSceneHandler::_scrollRect)
        .Operation("OnBackButtonClicked", &SelectionSceneHandler::OnBackButtonClicked)
        .Operation("HandleCategoryButtonClicked", &SelectionSceneHandler::HandleCategoryButtonClicked);
}

}  // namespace MainApp::Scripts::SelectionScene
