#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Graphics/VideoPlayer.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::MainApp {

enum class AppOpenType { Home = 0, MoreApps = 1, Intro = 2 };

/// The splash: plays its video once from the content folder and, at its end, opens the home (or more-apps) scene,
/// or stays for an intro; the menu music starts either way.
class SplashSceneHandler : public Engine::Component {
public:
    Engine::Handle<Engine::VideoPlayer> _videoPlayer;
    std::string _videoName = "Splash";
    AppOpenType _appOpenType = AppOpenType::Home;
    Engine::Event<> _onAppStart;
    Engine::Event<> _onSplashVideoEnd;

    void EndReached(Engine::VideoPlayer* videoPlayer);

    void Start() override;

    static void Describe(Engine::Type<SplashSceneHandler>& type);

private:
    bool ended_ = false;
};

}  // namespace VexoBase::MainApp
