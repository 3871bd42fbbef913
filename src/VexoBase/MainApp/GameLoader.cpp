/*
 * Creates the chosen template under this object and leaves the scene when back is pressed. Start
 * launches Load, a routine that waits for the asset catalogue and then for the template; an empty
 * name, an absent template or an exception ends in OnBackButtonPressed. That method does its work
 * once, guarded by `leaving_`: it stops the sequence and its sounds, raises OnBackPressed and then
 * requests the scene switch.
 */
#include "VexoBase/MainApp/GameLoader.h"

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Loader.h"
#include "KidsAppPlugin/Modules/Ads/AdsHandler.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/PluginManager.h"
#include "QRV/AssetAddressHelper/AssetAddressHelper.h"
#include "VexoBase/Core/GameSequenceHandler.h"
#include "VexoBase/Core/MiniGameAudioHandler.h"
#include "VexoBase/MainApp/ScenePreferences.h"

namespace VexoBase::MainApp {

using KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler;
using KidsAppPlugin::Modules::AudioHandler::CommonSound;
using QRV::AssetAddressHelper::AssetAddressHelper;

void GameLoader::Start() { StartRoutine(Load()); }

Engine::Routine GameLoader::Load() {
    // An index of -1 means that no sub-selection was made, so the category itself names the
    // template. OnBackButtonPressed uses the same test to choose the scene to return to.
    std::string name = SubSelectionScenePreference::GameIndex == -1
                           ? SelectionScenePreference::Category().categoryName
                           : SubSelectionScenePreference::Game().gamePrefabName;
    Engine::Log::Info("Loading Prefab: {}", name);
    // The screens wait for the catalogue scan, as the runner does.
    AssetAddressHelper::Instance();
    Engine::Until scanned(AssetAddressHelper::WaitForInit().Done());
    co_await scanned;
    // The outer pointer is a slot shared with the callback, which can therefore write to it even
    // if this routine's frame is gone; the inner one stays null when nothing was loaded.
    auto loaded = std::make_shared<std::shared_ptr<Engine::Template>>();
    auto wait = name.empty()
                    ? nullptr
                    : AssetAddressHelper::Instance().LoadAsset<Engine::Template>(
                          name, [loaded](std::shared_ptr<Engine::Template> t) { *loaded = std::move(t); }, false);
    if (wait) {
        Engine::Until loadedAll(wait->Done());
        co_await loadedAll;
    }
    Engine::Object* made = nullptr;
    if (*loaded && (*loaded)->data) {
        try {
            made = Engine::Loader::Instantiate(*(*loaded)->data, &object(), Engine::Loader::DefaultEnvironment());
            made->transform().SetPosition(glm::vec3(0));
            made->transform().SetRotation(glm::quat(1, 0, 0, 0));
        } catch (const std::exception& e) {
            // An exception from Instantiate leaves `made` null, so bad template data takes the
            // same way back as a missing template.
            Engine::Log::Error("{}", e.what());
        }
    }
    if (!made) {
        Engine::Log::Warning("The sequence \"{}\" cannot be played; going back", name);
        OnBackButtonPressed(false);
    }
}

void GameLoader::OnBackButtonPressed(bool playSound) {
    // Without this, a second press, or a load that fails after a press, would request the switch
    // and log the event again.
    if (leaving_) return;
    leaving_ = true;
    PluginManager* facade = PluginManager::Instance();
    if (playSound && facade) facade->PlaySound(CommonSound::ButtonClick);
    // Nothing of the runner may act once the scene is being left.
    if (auto* runner = Core::Scripts::GameSequenceHandler::Instance()) runner->StopRunning();
    for (auto* audio : Core::Scripts::MiniGameAudioHandler::AllInScene()) audio->StopSound();
    // Raised before the switch is requested, so listeners such as BackPressedRelay act while the
    // scene is still there.
    OnBackPressed();
    if (facade) {
        facade->SwitchSceneAndWait(
            SubSelectionScenePreference::GameIndex != -1 ? GameScenes::SubSelectionScene : GameScenes::SelectionScene,
            true, [] {
                if (auto* ads = KidsAppPlugin::Scripts::AdsHandler::Instance()) ads->ShowInterstitialAd();
            });
        facade->PlayDefaultBgMusic();
    }
    // Also logged when a failed load leads here, not just for a press.
    AnalyticsHandler::LogEvent("back_button", {{"from_screen", std::string("game_screen")}});
}

void GameLoader::Describe(Engine::Type<GameLoader>& type) {
    type.Event("OnBackPressed", &GameLoader::OnBackPressed)
        .Operation("OnBackButtonPressed", static_cast<void (GameLoader::*)()>(&GameLoader::OnBackButtonPressed));
}

}  // namespace VexoBase::MainApp
