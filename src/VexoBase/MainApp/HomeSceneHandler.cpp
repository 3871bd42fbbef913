/*
 * Connects the home screen's two buttons to the plugin facade, each with a sound and an analytics
 * event, and hides the banner ad at the start. The singletons are fetched at each use and tested
 * for null, so if one is absent the other steps still run.
 */
#include "VexoBase/MainApp/HomeSceneHandler.h"

#include "KidsAppPlugin/Modules/Ads/AdsHandler.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "KidsAppPlugin/PluginManager.h"

namespace VexoBase::MainApp::Scripts::HomeScene {

using KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler;
using KidsAppPlugin::Modules::AudioHandler::CommonSound;
using KidsAppPlugin::Modules::SceneLoadingHandler::LoadingSceneHandler;
using KidsAppPlugin::Modules::SceneLoadingHandler::LoadingTransitionType;

void HomeSceneHandler::Start() {
    if (auto* ads = KidsAppPlugin::Scripts::AdsHandler::Instance()) ads->HideBannerAd();
}

void HomeSceneHandler::OnPlayButtonClick() {
    // The cover is started before the scene switch is requested, so that the change happens
    // beneath it.
    if (auto* cover = LoadingSceneHandler::Instance()) cover->StartLoading(LoadingTransitionType::DefaultTransition);
    if (auto* facade = PluginManager::Instance()) {
        facade->PlaySound(CommonSound::PlayButtonClick);
        facade->SwitchSceneAndWait(GameScenes::SelectionScene, true, nullptr);
    }
    _onPlayButtonClick();
    AnalyticsHandler::LogEvent("play_button_clicked");
}

void HomeSceneHandler::OnSettingsButtonClick() {
    if (auto* facade = PluginManager::Instance()) {
        facade->PlaySound(CommonSound::PlayButtonClick);
        // The settings open from the gate's callback, not from here. The callback fetches the
        // facade afresh instead of keeping a pointer to it.
        facade->ShowParentalGate([] {
            if (auto* f = PluginManager::Instance()) f->ShowSettings();
        });
    }
    // Counts presses of the button, whatever the outcome of the gate.
    AnalyticsHandler::LogEvent("setting_button_clicked");
}

void HomeSceneHandler::Describe(Engine::Type<HomeSceneHandler>& type) {
    type.Event("_onPlayButtonClick", &HomeSceneHandler::_onPlayButtonClick)
        .Operation("OnPlayButtonClick", &HomeSceneHandler::OnPlayButtonClick)
        .Operation("OnSettingsButtonClick", &HomeSceneHandler::OnSettingsButtonClick);
}

}  // namespace VexoBase::MainApp::Scripts::HomeScene
