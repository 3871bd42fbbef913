#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Catalogue.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Canvas.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/Core/MiniGameAudioHandler.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// The list shelf: the shopping list on a banner, a two-row shelf of 36 goods (the list's and others of the theme)
/// and a cart with a slot for each list entry. The kit's drag and drop judges each drop; the shelf items'
/// `ResizeShelf` turns its events into the reactions here. What ends the game is bound in its data.
///
/// Touch is blocked from `InitGame` until the banner has opened; when `InitGame` comes after that, it stays free.
class MarcketSceme2 : public VexoBase::Core::Scripts::MiniGame {
public:
    static constexpr int kShelfPlaces = 36;
    static constexpr float kItemScale = 45;
    static constexpr float kTopRowY = 80, kBottomRowY = -75;         // first shelf's local units
    static constexpr float kFirstX = 135, kStepX = 105;              // first shelf's local units
    static constexpr float kBannerDelay = 2.5f, kShelfSlide = 1.5f;  // seconds
    static constexpr float kBannerOpen = 0.5f, kBannerScaleX = 0.75f;
    static constexpr float kHandTravel = 1.5f;
    static constexpr float kRiseTime = 0.5f, kFlyTime = 0.5f, kRise = 0.1f;
    static inline const std::string HandTapping = "HandTapping";

    Engine::Handle<Engine::Object> itemsBar;
    std::vector<Engine::Handle<Engine::Object>> itemsPos;
    Engine::Handle<Engine::Object> Shelf;
    std::vector<Engine::Handle<Engine::Object>> shelfsArray;
    std::shared_ptr<Engine::Template> shelfItemPrefab;
    std::vector<Engine::Handle<VexoBase::GameUtils::Scripts::Basic::Container>> refpoints;
    Engine::Handle<Engine::ParticleSystem> _starParticleSystem;
    Engine::Handle<Engine::Canvas> gamecanvas;
    Engine::Handle<VexoBase::Core::Scripts::MiniGameAudioHandler> miniGameAudioHandler;
    std::shared_ptr<Engine::AudioClip> _listOpenSound;
    Engine::Handle<Engine::Animator> _handAnim;
    Engine::Handle<Engine::Object> hintTarget;

    static inline Engine::Handle<MarcketSceme2> Instance;
    static inline SpriteList itemToPlaceInShelf;
    static inline bool _endTut = false;

    void Awake() override;
    void Start() override;

    void Scenesetup();
    void RefsPoint();
    void EndTutorial();
    void MoveHand();
    void matChange(Engine::Object* Itemobject);
    void ApplyTween_RightAns(Engine::Object* objToTween, glm::vec3 startPos, glm::vec3 endPos);
    void GetCam();

    const SpriteList& itemsList() const { return _itemsList; }
    Engine::Object* tutObject() const { return _tutObject.get(); }
    int index() const { return _index; }
    bool bannerOpen() const { return _bannerOpen; }

    static void Describe(Engine::Type<MarcketSceme2>& type);

private:
    void Banner();
    void BannerTimeline();
    void ShowHand();
    Engine::Object* HandRoot() const;

    SpriteList _itemsList;
    Engine::Handle<Engine::Object> _tutObject;
    int _index = 0;
    bool _bannerOpen = false;
};

/// On each shelf item: the game's reactions to the kit's events of that item.
class ResizeShelf : public Engine::Component {
public:
    static constexpr float kResetTime = 0.1f;

    Engine::Handle<MarcketSceme2> marcketSceme2;
    Engine::Handle<Engine::Object> Cart;
    Engine::Handle<Engine::Object> startpos;
    std::shared_ptr<Engine::AudioClip> wrong1;

    void resetSize();
    void corredtAns();
    void handtutoff();
    void onIncorrectSound();

    static void Describe(Engine::Type<ResizeShelf>& type);

private:
    MarcketSceme2* Game() const;
};

/// Relays the hand animation's event to the running shelf game.
class HandAnimEventHandler : public Engine::Component {
public:
    void MoveHand();
    static void Describe(Engine::Type<HandAnimEventHandler>& type);
};

}  // namespace SuperMarket
