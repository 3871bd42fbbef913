/*
 * Carries one mini-game from creation to its logged end: `Awake` notes the start time and settles
 * the banner, `InitGame` raises the begin event, and `EndGame` raises the completion event and
 * logs the play time. That time counts from `Awake`, so any wait before `InitGame` is included.
 * The sound and loading calls go straight to shared handlers and do nothing when there is no
 * instance.
 */
#include "VexoBase/Core/MiniGame.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "KidsAppPlugin/Modules/Ads/AdsHandler.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "KidsAppPlugin/PluginManager.h"
#include "Library/Extensions/Extensions.h"
#include "VexoBase/Core/GameSequenceHandler.h"
#include "VexoBase/Core/TimeGroupsInternal.h"

namespace VexoBase::Core::Scripts {

using KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler;
using KidsAppPlugin::Modules::SceneLoadingHandler::LoadingSceneHandler;
using KidsAppPlugin::Scripts::AdsHandler;

void MiniGame::Awake() {
    // The search starts at the parent; a game without one leaves the handle as it was.
    if (Engine::Object* parent = object().parent())
        gameSequenceHandler = parent->GetComponentInParent<GameSequenceHandler>();
    miniGameStartTime = Engine::Runtime::Current().time();
    if (AdsHandler* ads = AdsHandler::Instance()) {
        if (showBannerAd)
            ads->ShowBannerAd();
        else
            ads->HideBannerAd();
    }
}

void MiniGame::InitGame() {
    begun_ = true;
    onGameInit();
}

void MiniGame::EndGame() {
    if (ended_) return;
    // Set before the event is raised, so a listener that calls `EndGame` again returns at the
    // check above.
    ended_ = true;
    Engine::Log::Info("Game Ended: {}", object().name());
    onGameComplete();
    // Logged after the listeners have run. The object's name is still read here, so they must
    // leave the game alive until this call is done.
    AnalyticsHandler::LogEvent("mini_game_completed",
                               {{"time_taken", GetTimeGroups(Engine::Runtime::Current().time() - miniGameStartTime)},
                                {"game_name", AnalyticsHandler::RemovePrefabAndCloneText(object().name())}});
}

void MiniGame::EndGame(float delay) {
    // The game may be destroyed during the delay, so the callback holds a handle and tests it. If
    // the game has ended by other means meanwhile, the call does nothing.
    Engine::Handle<MiniGame> self(this);
    Library::Extensions::BehaviourExtensions::Invoke(
        *this,
        [self] {
            if (self) self->EndGame();
        },
        delay);
}

void MiniGame::PlaySound(std::shared_ptr<Engine::AudioClip> clip) {
    if (auto* facade = PluginManager::Instance()) facade->PlaySound(std::move(clip));
}

void MiniGame::PlayBgSound(std::shared_ptr<Engine::AudioClip> clip) {
    if (auto* facade = PluginManager::Instance()) facade->ChangeBgSound(std::move(clip));
}

void MiniGame::ShowLoadingTransition(int transitionType) {
    if (auto* cover = LoadingSceneHandler::Instance()) cover->StartLoading(LoadingTransitionType(transitionType));
}

void MiniGame::StopLoadingTransition() {
    if (auto* cover = LoadingSceneHandler::Instance()) cover->StopLoading(std::make_shared<Engine::Event<>>());
}

std::string MiniGame::GetTimeGroups(float seconds) {
    // Bounds are exclusive: 4.9 gives "0-5 seconds", 5.0 already gives "6-10 seconds", and 60
    // passes the last row and gives "1+ minute".
    return TimeGroup(seconds,
                     {{5, "0-5 seconds"},
                      {10, "6-10 seconds"},
                      {15, "11-15 seconds"},
                      {20, "16-20 seconds"},
                      {25, "21-25 seconds"},
                      {30, "26-30 seconds"},
                      {35, "31-35 seconds"},
                      {40, "36-40 seconds"},
                      {45, "41-45 seconds"},
                      {60, "46-60 seconds"}},
                     "1+ minute");
}

void MiniGame::Describe(Engine::Type<MiniGame>& type) {
    // Both `EndGame` overloads are bound under one name: the cast picks the immediate one, and
    // `EndGameLater` forwards to the delayed one.
    type.Field("nextGameTransitionType", &MiniGame::nextGameTransitionType)
        .Field("playConfettiOnEnd", &MiniGame::playConfettiOnEnd)
        .Field("showBannerAd", &MiniGame::showBannerAd)
        .Field("miniGameStartTime", &MiniGame::miniGameStartTime)
        .Event("onGameComplete", &MiniGame::onGameComplete)
        .Event("onGameInit", &MiniGame::onGameInit)
        .Event("onGameUnload", &MiniGame::onGameUnload)
        .Operation("InitGame", &MiniGame::InitGame)
        .Operation("EndGame", static_cast<void (MiniGame::*)()>(&MiniGame::EndGame))
        .Operation("EndGame", &MiniGame::EndGameLater)
        .Operation("PlaySound", &MiniGame::PlaySound)
        .Operation("PlayBgSound", &MiniGame::PlayBgSound)
        .Operation("ShowLoadingTransition", &MiniGame::ShowLoadingTransition)
        .Operation("StopLoadingTransition", &MiniGame::StopLoadingTransition);
}

}  // namespace VexoBase::Core::Scripts
