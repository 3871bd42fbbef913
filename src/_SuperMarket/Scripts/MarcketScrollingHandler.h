#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// The scrolling market: shelves of goods glide past from right to left and each tapped good flies into an
/// eight-slot cart. A full cart halts the shelves and drops the list panel, from which goods can be dragged back
/// out, and shows the hurry button; the hurry button or the end of the timer halts the shelves for good and brings
/// the checkout counter in. What ends the game is bound in its data (the counter's arrival).
///
/// A tap runs `IncreaseIndex` and then `onTap` with the tapped good. Taps that would overfill the cart, taps on a
/// good already taken and taps after the shelves have stopped for good are ignored, and the slot count stays as
/// it was; the cart always shows the goods of the list that have landed in it.
class MarcketScrollingHandler : public VexoBase::Core::Scripts::MiniGame {
public:
    static constexpr int kCartSlots = 8;
    static constexpr float kFlyDelay = 0.5f, kFlyTime = 1;                         // seconds
    static constexpr float kPanelDelay = 0.1f, kPanelTime = 0.5f;                  // seconds
    static constexpr float kContainerTime = 0.01f;                                 // seconds
    static constexpr float kListDownY = -0.7f, kListUpY = 12;                      // the list's local y
    static constexpr float kContainerDownY = 2, kContainerUpY = 12;                // the container's local y
    static constexpr float kTimeOutX = 12.5f, kHurryX = 20.5f, kCounterY = 3.89f;  // the counter's offsets
    static constexpr float kBoxStep = 1.85f;                                       // units between two list boxes
    static constexpr float kSpeedStep = 0.5f, kFastest = 8, kSlowest = 2;          // units a second

    std::vector<std::shared_ptr<Engine::Template>> shelfPrefab;
    std::vector<Engine::Handle<Engine::Object>> refsPoints;  // the cart slots, each with a sprite renderer
    std::vector<Engine::Handle<Engine::Object>> array;       // every object tagged "Target", refreshed each frame
    std::vector<Engine::Handle<Engine::Object>> listItems;   // the list panel's boxes, in cart order
    SpriteList selectedSprites;                              // the cart's pictures, in slot order
    std::shared_ptr<Engine::Template> counterPrefab;
    float scrollSpeed = 1;  // units a second
    float maxScrollSpeed = 10;
    Engine::Handle<Engine::Slider> timeSlider;
    float totalTime = 60;  // seconds
    Engine::Handle<Engine::Button> rapidScrollButton;
    float scrollPos = 0;
    bool tasksCompleted = true;
    int index = 0;
    Engine::Handle<Engine::Object> list;
    Engine::Handle<VexoBase::GameUtils::Scripts::Counter> counter;  // not read
    Engine::Handle<VexoBase::GameUtils::Scripts::Basic::Container> container;
    std::shared_ptr<Engine::Template> ItemBox;
    int _itemcount = 0;
    Engine::Handle<Engine::Object> cart;
    Engine::Handle<Engine::Object> finalshelf;
    bool _deleted = false;
    bool stopSpawn = false;

    void Start() override;
    void Update() override;

    void IncreaseIndex();
    void onTap(Engine::Object* Item);
    void onTapVal(int Index, Engine::Object* Item);
    void tags(Engine::Object* Item);
    void ItemRemove(Engine::Object* Item);
    void cartSetup();
    void PanelDown();
    void ListMoveBack();
    void panelSetUp();
    void RapidScroll();
    void maxSpeed();
    void increaseSpeed();
    void decreaseSpeed();
    void FinalshelfSpawn(float adjustX, float adjustY);
    void timeup();

    float timeRemaining() const { return _timeRemaining; }
    float shelfWidth() const { return _shelfWidth; }
    const std::vector<Engine::Handle<Engine::Object>>& shelves() const { return _shelves; }
    /// Whether the cart entry in slot k has landed (shown) yet.
    bool landed(size_t k) const { return k < _landed.size() && _landed[k]; }

    static void Describe(Engine::Type<MarcketScrollingHandler>& type);

private:
    void ToGetAlltheshelfObjects(bool moveObject);
    void ShowCart();
    void PlaceBoxes();
    void ShowHurryButton(bool shown);
    /// After a moment the list panel slides to `listY` and, as it starts, the container jumps to `containerY`.
    void MoveList(float listY, float containerY);

    int numShelves = 6;
    float _shelfWidth = 1;
    bool _stopped = true;  // true while the shelves move
    std::vector<Engine::Handle<Engine::Object>> _shelves;
    float _timeRemaining = 0;
    bool _isTimeUp = false;  // never set
    int val = 0;
    bool isStart = true;
    std::string tagToCompare;
    // What the cart holds beside its pictures: the good that flies or flew there, and whether it has landed.
    std::vector<Engine::Handle<Engine::Object>> _cartGoods;
    std::vector<bool> _landed;
    // The index as it stood before the last `IncreaseIndex`, to put back when its tap is ignored.
    int _indexBefore = 0;
    bool _isStartBefore = true;
};

}  // namespace SuperMarket
