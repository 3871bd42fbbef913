#pragma once

#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "KidsAppPlugin/Modules/SceneLoadingHandler/LoadingTransitionType.h"

namespace VexoBase::Core::Scripts {

class GameSequenceHandler;

/// On the root of every mini-game. The sequence runner creates the game under itself, starts it with `InitGame`
/// once the cover has lifted, and hears its end through `onGameComplete`, which `EndGame` raises once: later calls
/// are ignored. Games start their play from `onGameInit` and end by calling `EndGame` or by data bound to it.
class MiniGame : public Engine::Component {
public:
    using LoadingTransitionType = KidsAppPlugin::Modules::SceneLoadingHandler::LoadingTransitionType;

    Engine::Handle<GameSequenceHandler> gameSequenceHandler;
    LoadingTransitionType nextGameTransitionType = LoadingTransitionType::DefaultTransition;
    bool playConfettiOnEnd = true;
    Engine::Event<> onGameComplete;
    Engine::Event<> onGameInit;
    Engine::Event<> onGameUnload;
    float miniGameStartTime = 0;  // app time at creation, seconds
    bool showBannerAd = true;

    /// The creation step; a game that overrides it runs this one too.
    void Awake() override;
    virtual void InitGame();
    void EndGame();
    void EndGame(float delay);
    void PlaySound(std::shared_ptr<Engine::AudioClip> clip);
    void PlayBgSound(std::shared_ptr<Engine::AudioClip> clip);
    void ShowLoadingTransition(int transitionType);
    void StopLoadingTransition();

    /// Whether `InitGame` has run, and whether the game has ended.
    bool hasBegun() const { return begun_; }
    bool hasEnded() const { return ended_; }

    /// The play-time group of a mini-game ("0-5 seconds" ... "1+ minute").
    static std::string GetTimeGroups(float seconds);

    static void Describe(Engine::Type<MiniGame>& type);

private:
    void EndGameLater(float delay) { EndGame(delay); }
    bool begun_ = false;
    bool ended_ = false;
};

}  // namespace VexoBase::Core::Scripts
