/*
 * Fills the shelf with pictures, drives the tutorial hand and carries items under the finger.
 * Start empties the shared itemToPlaceInShelf and asks for the pictures; the listed ones must be
 * in that list before SetupAllGameSprites tops it up with fillers and creates the items. BindDrag
 * routes each item's drag to PickUp, Follow and Drop, which share _held so that one item moves at
 * a time. Drop hands an item over the cart to the judge, which ends the tutorial when it accepts
 * one.
 */
#include "_SuperMarket/Scripts/CollectTheObjects/CTOGamePlaySetup.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/TransformTweens.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "KidsAppPlugin/Modules/Behaviours/DragDropHandler.h"
#include "_SuperMarket/Scripts/CTODataStorage.h"
#include "_SuperMarket/Scripts/CollectTheObjects/CTOMoveObjectToTarget.h"

namespace SuperMarket::CollectTheObjects {
namespace {

namespace Tweens = Engine::Tweens;

// Without a main camera the pointer's own coordinates are returned unconverted.
glm::vec2 World(glm::vec3 pointer) {
    Engine::Camera* camera = Engine::Camera::main();
    return camera ? glm::vec2(camera->ScreenToWorldPoint(glm::vec2(pointer), Engine::Screen::size()))
                  : glm::vec2(pointer);
}

// An accepted item has its box disabled by the cart's judge, so this also stops goods in the cart
// from being picked up again.
bool Takeable(Engine::Object& item) {
    auto* box = item.GetComponent<Engine::BoxCollider2D>();
    return box && box->enabled();
}

}  // namespace

void CTOGamePlaySetup::Start() {
    Instance = Engine::Handle<CTOGamePlaySetup>(this);
    // The list is static and outlives this component, so goods of an earlier round would stay in
    // it. It has to be emptied before the load starts, because the banner appends to it
    // afterwards.
    itemToPlaceInShelf = SpriteList();
    if (CTODataStorage* store = CTODataStorage::Instance())
        store->SetAllSprites();
    else
        Engine::Log::Error("CTOGamePlaySetup: there is no theme catalogue to load the shelf's pictures from");
    if (Engine::Object* hand = Hand()) hand->SetActive(false);
    _endTut = false;
}

void CTOGamePlaySetup::SetupAllGameSprites() {
    SpriteList& pool = GameDataManager::allItemSprites;
    CTODataStorage::ShuffleList(pool);
    int n = kShelfPlaces - int(itemToPlaceInShelf.size());
    Engine::Log::Info("numberOfItems = {}", n);
    Engine::Log::Info("GameDataManager.allItemSprites.Count = {}", pool.size());
    // The clamp covers a list longer than the shelf (n below 0) and a pool too small to fill it.
    // With 5 listed goods n is 31; a pool of 20 then gives 20 fillers and 25 items in all.
    int fillers = std::clamp(n, 0, int(pool.size()));
    itemToPlaceInShelf.insert(itemToPlaceInShelf.end(), pool.begin(), pool.begin() + fillers);
    Engine::Log::Info("itemToPlaceInShelf = {}", itemToPlaceInShelf.size());
    CTODataStorage::ShuffleList(itemToPlaceInShelf);

    Engine::Object* shelf = shelfsArray.empty() ? nullptr : shelfsArray.front().get();
    if (!shelf || !shelfItemPrefab || !shelfItemPrefab->data) {
        Engine::Log::Error("CTOGamePlaySetup: the shelf needs a first shelf and a shelf item template");
        return;
    }
    const SpriteList& list = GameDataManager::listItemSprites;
    int count = int(itemToPlaceInShelf.size());
    int top = 0, bottom = 0;
    for (int i = 0; i < count; ++i) {
        const auto& picture = itemToPlaceInShelf[size_t(i)];
        Engine::Object* item =
            Engine::Loader::Instantiate(*shelfItemPrefab->data, shelf, Engine::Loader::DefaultEnvironment());
        item->AddComponent<DragDropHandler>();
        item->transform().SetLocalScale(glm::vec3(kItemScale, kItemScale, 0));
        // An odd item goes to the bottom row: of 25 items, 12 go on top and 13 below. Each row
        // counts its own places, so the third item of either row stands at x 135 + 2 * 105 = 345.
        bool topRow = i < count / 2;
        int& k = topRow ? top : bottom;
        item->transform().SetLocalPosition(glm::vec3(kFirstX + kStepX * float(k), topRow ? kTopRowY : kBottomRowY, 0));
        ++k;
        if (auto* r = item->GetComponent<Engine::SpriteRenderer>()) r->sprite = picture;
        if (picture) item->SetName(picture->name());
        BindDrag(*item);
        // The comparison is by shared pointer, so the list and the shelf must hold the same sprite
        // objects, not equal copies. The first match in shelf order wins.
        if (!_tutObject && std::find(list.begin(), list.end(), picture) != list.end()) {
            _tutObject = Engine::Handle<Engine::Object>(item);
            Engine::Log::Info("tut Sprite name {}", picture ? picture->name() : std::string("null"));
        }
    }
    Engine::Handle<CTOGamePlaySetup> self(this);
    Invoke(
        [self] {
            if (self) self->ShowHandTutorial();
        },
        kHintDelay);
}

// The animator sits on a child, and its parent is what gets shown, hidden and moved. The result is
// null when there is no animator or its object has no parent.
Engine::Object* CTOGamePlaySetup::Hand() const { return _handAnim ? _handAnim->object().parent() : nullptr; }

void CTOGamePlaySetup::ShowHandTutorial() {
    Engine::Object* hand = Hand();
    if (!hand || _endTut || !_tutObject) return;
    hand->SetActive(true);
    hand->transform().SetPosition(glm::vec2(_tutObject->transform().position()));
    _handAnim->Play(HandTapping);
}

// The hand glides to the cart at its own depth, and the end of the move calls ShowHandTutorial,
// which puts it back on the item. _endTut is tested again on arrival because a right item may have
// been dropped during the 1.5 s.
void CTOGamePlaySetup::MoveHand() {
    Engine::Object* hand = Hand();
    if (_endTut || !hand || !cart) return;
    Engine::Handle<CTOGamePlaySetup> self(this);
    glm::vec3 to = cart->transform().position();
    Tweens::Move(hand->transform(), glm::vec3(glm::vec2(to), hand->transform().position().z), kHandTravel)
        .OnComplete([self] {
            if (self && !_endTut) self->ShowHandTutorial();
        });
}

void CTOGamePlaySetup::EndTutorial() {
    _endTut = true;
    if (Engine::Object* hand = Hand()) hand->SetActive(false);
}

// The item must already carry a DragDropHandler, since the relay is used without a test. The
// callbacks hold handles rather than references, so a drag event that comes after either object is
// gone does nothing.
void CTOGamePlaySetup::BindDrag(Engine::Object& item) {
    auto* relay = item.GetComponent<DragDropHandler>();
    Engine::Handle<CTOGamePlaySetup> self(this);
    Engine::Handle<Engine::Object> handle(&item);
    relay->OnStart = [self, handle](Engine::Object*, glm::vec3 at) {
        if (self && handle) self->PickUp(*handle, at);
    };
    relay->OnDragUpdate = [self, handle](Engine::Object*, glm::vec3 at) {
        if (self && handle) self->Follow(*handle, at);
    };
    relay->OnComplete = [self, handle](Engine::Object*, glm::vec3 at) {
        if (self && handle) self->Drop(*handle, at);
    };
}

void CTOGamePlaySetup::PickUp(Engine::Object& item, glm::vec3 pointer) {
    if (_held || !Takeable(item)) return;
    _held = Engine::Handle<Engine::Object>(&item);
    Engine::Transform& t = item.transform();
    Tweens::KillAll(item);
    _heldFrom = t.localPosition();
    _heldScale = t.localScale();
    // Keeping the offset stops the item from jumping to centre itself on the finger. An item at
    // (4, 1) taken at (3.5, 1) keeps (0.5, 0), so a pointer at (6, 2) puts it at (6.5, 2).
    _grab = glm::vec2(t.position()) - World(pointer);
    if (auto* r = item.GetComponent<Engine::SpriteRenderer>()) {
        _heldLayer = r->sortingLayerName;
        r->sortingLayerName = kDragLayer;
    }
    Tweens::Scale(t, _heldScale * kLiftScale, kLiftTime).SetEase(Engine::Ease::OutBack);
    if (auto* audio = KidsAppPlugin::Modules::AudioHandler::AudioHandler::Instance()) audio->PlayItemTapSound();
}

void CTOGamePlaySetup::Follow(Engine::Object& item, glm::vec3 pointer) {
    if (_held.get() != &item) return;
    item.transform().SetPosition(World(pointer) + _grab);
}

// Either the finger or the item's centre inside the cart's collider is enough, which matters
// because the two differ by _grab.
bool CTOGamePlaySetup::OverCart(Engine::Object& item, glm::vec3 pointer) const {
    if (!cart) return false;
    auto* area = cart->GetComponent<Engine::Collider2D>();
    if (!area) return false;
    return area->OverlapPoint(World(pointer)) || area->OverlapPoint(glm::vec2(item.transform().position()));
}

void CTOGamePlaySetup::Drop(Engine::Object& item, glm::vec3 pointer) {
    if (_held.get() != &item) return;
    _held = {};
    Engine::Transform& t = item.transform();
    // The lift tween has to stop first, or it would go on changing the scale restored below. Scale
    // and layer are restored before the judge is called, since an accepted item gets the cart's
    // layer and new tweens there, which must not be undone.
    Tweens::KillAll(item);
    t.SetLocalScale(_heldScale);
    if (auto* r = item.GetComponent<Engine::SpriteRenderer>()) r->sortingLayerName = _heldLayer;
    CTOMoveObjectToTarget* judge = CTOMoveObjectToTarget::Instance.get();
    if (judge && OverCart(item, pointer)) {
        judge->OnItemClick({&item}, cart.get());
        return;
    }
    // Not on the cart: back to its place on the shelf.
    Tweens::LocalMove(t, _heldFrom, kBackTime);
}

void CTOGamePlaySetup::Describe(Engine::Type<CTOGamePlaySetup>& type) {
    type.Field("shelfsArray", &CTOGamePlaySetup::shelfsArray)
        .Field("shelfItemPrefab", &CTOGamePlaySetup::shelfItemPrefab)
        .Field("cart", &CTOGamePlaySetup::cart)
        .Field("_handAnim", &CTOGamePlaySetup::_handAnim)
        .Operation("SetupAllGameSprites", &CTOGamePlaySetup::SetupAllGameSprites)
        .Operation("ShowHandTutorial", &CTOGamePlaySetup::ShowHandTutorial)
        .Operation("MoveHand", &CTOGamePlaySetup::MoveHand)
        .Operation("EndTutorial", &CTOGamePlaySetup::EndTutorial);
}

}  // namespace SuperMarket::CollectTheObjects
