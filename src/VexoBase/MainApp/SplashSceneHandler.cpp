/*
 * Plays the opening video and moves on when it ends. Start fires _onAppStart, sets up the player
 * and listens for its end; EndReached then asks for the next scene, starts the music and fires
 * _onSplashVideoEnd, in that order. With no player set, Start goes straight to EndReached.
 */
#include "VexoBase/MainApp/SplashSceneHandler.h"

#include "Engine/Assets/Catalogue.h"
#include "KidsAppPlugin/PluginManager.h"

namespace VexoBase::MainApp {
namespace {

/// The video's file: the catalogue's video of that name, else the name under the content folder.
std::string VideoPath(const std::string& name) {
    Engine::Catalogue* catalogue = Engine::Catalogue::Current();
    // Without a catalogue there is no folder to put in front, so the bare name is returned.
    if (!catalogue) return name;
    if (const Engine::Location* l = catalogue->Find("Video", name)) return catalogue->PathOf(*l);
    return catalogue->folder() + "/" + name;
}

}  // namespace

void SplashSceneHandler::Start() {
    _onAppStart();
    if (!_videoPlayer) {
        EndReached(nullptr);
        return;
    }
    _videoPlayer->playOnAwake = false;
    _videoPlayer->url = VideoPath(_videoName);
    _videoPlayer->isLooping = false;
    Engine::Handle<SplashSceneHandler> self(this);
    // The listener is added before Play, so the end of the video cannot be missed.
    _videoPlayer->loopPointReached.AddListener(
        [self](Engine::VideoPlayer* player) {
            if (self) self->EndReached(player);
        },
        lifetime());
    _videoPlayer->Play();
}

void SplashSceneHandler::EndReached(Engine::VideoPlayer*) {
    // Only the first call has an effect. The flag is set before the facade is looked up, so a call
    // that finds no facade also uses up the one chance.
    if (ended_) return;
    ended_ = true;
    PluginManager* facade = PluginManager::Instance();
    if (!facade) return;
    // Intro matches neither test, so no switch is asked for, but the music and the event still
    // follow.
    if (_appOpenType == AppOpenType::Home) facade->SwitchScene(GameScenes::HomeScene, nullptr);
    if (_appOpenType == AppOpenType::MoreApps) facade->SwitchScene(GameScenes::MoreAppsScene, nullptr);
    facade->PlayDefaultBgMusic();
    _onSplashVideoEnd();
}

void SplashSceneHandler::Describe(Engine::Type<SplashSceneHandler>& type) {
    type.Field("_videoPlayer", &SplashSceneHandler::_videoPlayer)
        .Field("_videoName", &SplashSceneHandler::_videoName)
        .Field("_appOpenType", &SplashSceneHandler::_appOpenType)
        .Event("_onAppStart", &SplashSceneHandler::_onAppStart)
        .Event("_onSplashVideoEnd", &SplashSceneHandler::_onSplashVideoEnd);
}

}  // namespace VexoBase::MainApp
