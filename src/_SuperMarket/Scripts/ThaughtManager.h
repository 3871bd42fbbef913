#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/Core/Hand_Tutorial/Scripts/HandTutorialHandler.h"
#include "VexoBase/Core/MiniGameAudioHandler.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// The opening step of a visit: picks the visit's goods from the theme's pools when it starts, appends them to the
/// shopping list, shows them, and then grows the thought bubble and slides the list in. Touch is blocked from 2.5 s
/// to 5.5 s after the start; the first hand hint plays as the list arrives. It does not end its mini-game.
class ThaughtManager : public Engine::Component {
public:
    static constexpr float kStartWait = 2.5f;    // seconds before touch is blocked
    static constexpr float kShowDelay = 0.5f;    // then this long before the bubble grows
    static constexpr float kGrowTime = 0.5f;     // bubble and list tweens
    static constexpr float kBubblePause = 1.5f;  // between the bubble and the list
    static constexpr float kBubbleScale = 0.95f;
    static constexpr float kListY = -0.7f;  // local y of the list once in
    static constexpr float kCharacterOut = 0.2f;
    static constexpr float kFaintAlpha = 0.4f;

    Engine::Handle<Engine::Object> thaughtBubble, list, character;
    std::vector<Engine::Handle<Engine::Object>> objects, backgrounds;
    int noOfInnerObjects = 0, noOfOuterObjects = 0;
    bool DownObjects = false;
    int noOfDownobjects = 0;
    int numObjectsToSpawn = 8;
    std::shared_ptr<Engine::AudioClip> _bubbleAudioClip, _listSlideAudioClip;
    Engine::Handle<VexoBase::Core::Hand_Tutorial::Scripts::HandTutorialHandler> handTutorial;
    Engine::Handle<VexoBase::Core::Scripts::MiniGameAudioHandler> miniGameAudioHandler;

    SpriteList selectedObjectSprites;
    std::vector<std::string> selectedObjectNames;
    SpriteList selectedBackGroundSprites;

    void Start() override;
    /// Picks the goods, appends them to the list and shows them. Data that breaks the limits (a pool smaller than
    /// its picks, fewer picks or places than `numObjectsToSpawn`) is reported and shown as far as it goes.
    void obj();
    /// The timed routine: waits, blocks touch and starts `ObjectsSetup`.
    void starting();
    /// The bubble, list and character tween sequence.
    void ObjectsSetup();

    static void Describe(Engine::Type<ThaughtManager>& type);

private:
    Engine::Routine Starting();
    void Pick(SpriteList& working, int count, const char* pool, const char* logWord);
    void Play(const std::shared_ptr<Engine::AudioClip>& clip);

    SpriteList _main, _shadow, _inner, _outer, _down;
};

}  // namespace SuperMarket
