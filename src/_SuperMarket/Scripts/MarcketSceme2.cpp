/*
 * Builds the list-shelf scene and plays its reactions to right and wrong drops. Start puts the
 * shopping list on the banner, fills the shelf from that list and the theme's pool, and tags shelf
 * items and cart slots with matching strings. Item events reach the game through ResizeShelf and
 * the hand animation's event through HandAnimEventHandler, both of which can find it in the static
 * Instance. When the banner timeline ends, touch is released and the hand appears.
 * itemToPlaceInShelf and _endTut are static and outlive a scene, so Start resets them.
 */
#include "_SuperMarket/Scripts/MarcketSceme2.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "KidsAppPlugin/PluginManager.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/CTODataStorage.h"

namespace SuperMarket {
namespace {

using VexoBase::GameUtils::Scripts::Basic::Draggable;
namespace Tweens = Engine::Tweens;

constexpr float kGrey = 0.7f;

void BlockTouch(bool value) {
    if (auto* facade = PluginManager::Instance()) facade->BlockTouch(value);
}

}  // namespace

// The listener is added before the base Awake, so it is in place for anything that call sets off.
void MarcketSceme2::Awake() {
    Engine::Handle<MarcketSceme2> self(this);
    onGameInit.AddListener(
        [self] {
            // The banner may have opened before the game was begun; touch then stays free.
            if (self && !self->_bannerOpen) BlockTouch(true);
        },
        lifetime());
    MiniGame::Awake();
}

// The order matters: Banner adds the list to itemToPlaceInShelf before Scenesetup counts the
// places left, and Scenesetup picks the item that the hand later points at. The static list is
// emptied afterwards so that the next visit starts from nothing.
void MarcketSceme2::Start() {
    Instance = Engine::Handle<MarcketSceme2>(this);
    Banner();
    GetCam();
    BannerTimeline();
    Scenesetup();
    itemToPlaceInShelf = SpriteList();
    if (Engine::Object* hand = HandRoot()) hand->SetActive(false);
    _endTut = false;
    RefsPoint();
}

void MarcketSceme2::Banner() {
    _itemsList = GameDataManager::listItemSprites;
    Engine::Log::Info("{}", _itemsList.size());
    if (itemsPos.size() < _itemsList.size())
        Engine::Log::Error("{}: itemsPos has {} places for a list of {}", object().name(), itemsPos.size(),
                           _itemsList.size());
    for (size_t i = 0; i < _itemsList.size(); ++i) {
        if (i < itemsPos.size() && itemsPos[i])
            if (auto* r = itemsPos[i]->GetComponent<Engine::SpriteRenderer>()) r->sprite = _itemsList[i];
        itemToPlaceInShelf.push_back(_itemsList[i]);
    }
}

void MarcketSceme2::GetCam() {
    if (gamecanvas) gamecanvas->worldCamera = Engine::Handle<Engine::Camera>(Engine::Camera::main());
}

// With shelf and bar present the steps follow one another: 2.5 s of waiting, 1.5 s of sliding and
// 0.5 s of opening, so touch is freed after 4.5 s. Without a bar, opened still runs as a plain
// callback, because touch must be released either way.
void MarcketSceme2::BannerTimeline() {
    Engine::Handle<MarcketSceme2> self(this);
    Engine::Sequence& s = Tweens::CreateSequence(object());
    s.PrependInterval(kBannerDelay);
    if (Shelf) s.Append(Tweens::MoveX(Shelf->transform(), 0, kShelfSlide));
    auto opened = [self] {
        if (!self) return;
        self->_bannerOpen = true;
        self->ShowHand();
        BlockTouch(false);
    };
    if (itemsBar)
        s.Append(Tweens::ScaleX(itemsBar->transform(), kBannerScaleX, kBannerOpen)
                     .OnStart([self] {
                         if (self && self->miniGameAudioHandler && self->_listOpenSound)
                             self->miniGameAudioHandler->PlaySound(self->_listOpenSound);
                     })
                     .OnComplete(opened));
    else
        s.AppendCallback(opened);
}

void MarcketSceme2::Scenesetup() {
    // This is a reference to the shared pool, so shuffling it also changes the order that later
    // readers see.
    SpriteList& pool = GameDataManager::allItemSprites;
    CTODataStorage::ShuffleList(pool);
    int n = kShelfPlaces - int(itemToPlaceInShelf.size());
    int p = int(pool.size());
    Engine::Log::Info("numberOfItems = {}", n);
    Engine::Log::Info("GameDataManager.allItemSprites.Count = {}", p);
    // The clamp keeps the copied range inside the pool: a list of 40 gives n = -4 and first = 0,
    // and an empty pool gives 0 too.
    int first = std::clamp(std::min(n, p), 0, p);
    itemToPlaceInShelf.insert(itemToPlaceInShelf.end(), pool.begin(), pool.begin() + first);
    // With a list of 3 and a pool of 20, n is 33: 20 pictures went in above and 13 more follow
    // here, which makes 36. An empty pool must be kept out, since k % p would divide by zero.
    if (int(itemToPlaceInShelf.size()) <= kShelfPlaces - 1 && p > 0) {
        // A short pool is read round again rather than past its end.
        for (int k = 0; k < n - p; ++k) {
            CTODataStorage::ShuffleList(pool);
            itemToPlaceInShelf.push_back(pool[size_t(k % p)]);
        }
    }
    Engine::Log::Info("itemToPlaceInShelf = {}", itemToPlaceInShelf.size());
    CTODataStorage::ShuffleList(itemToPlaceInShelf);

    Engine::Object* shelf = shelfsArray.empty() ? nullptr : shelfsArray.front().get();
    if (!shelf || !shelfItemPrefab || !shelfItemPrefab->data) {
        Engine::Log::Error("{}: the shelf needs a first shelf and a shelf item template", object().name());
        return;
    }
    int count = int(itemToPlaceInShelf.size());
    // Of 36 items, 0 to 17 form the top row and 18 to 35 the bottom; an odd count gives the bottom
    // one more. Each row counts its own places, so item 17 sits at x = 135 + 105 * 17 = 1920 and
    // item 18 starts again at 135.
    int half = count / 2;
    int top = 0, bottom = 0;
    const SpriteList& list = GameDataManager::listItemSprites;
    for (int i = 0; i < count; ++i) {
        const auto& picture = itemToPlaceInShelf[size_t(i)];
        Engine::Object* item =
            Engine::Loader::Instantiate(*shelfItemPrefab->data, shelf, Engine::Loader::DefaultEnvironment());
        item->transform().SetLocalScale(glm::vec3(kItemScale, kItemScale, 0));
        bool topRow = i < half;
        int& placed = topRow ? top : bottom;
        item->transform().SetLocalPosition(
            glm::vec3(kFirstX + kStepX * float(placed), topRow ? kTopRowY : kBottomRowY, 0));
        ++placed;
        if (auto* r = item->GetComponent<Engine::SpriteRenderer>()) r->sprite = picture;
        // The "s" + name form is that of listItemStrings, which RefsPoint gives to the slots; both
        // must stay alike for a list item to match its slot.
        if (auto* d = item->GetComponent<Draggable>()) d->SetTagToCompare(ListString(*picture));
        if (auto* rs = item->GetComponent<ResizeShelf>(); rs && !rs->marcketSceme2)
            rs->marcketSceme2 = Engine::Handle<MarcketSceme2>(this);
        // The first shelf item with a list picture becomes the hand's starting point. The search
        // compares shared pointers, so another sprite object of the same name doesn't count.
        if (!_tutObject && std::find(list.begin(), list.end(), picture) != list.end()) {
            _tutObject = Engine::Handle<Engine::Object>(item);
            Engine::Log::Info("tut Sprite name {}", picture->name());
        }
    }
}

void MarcketSceme2::RefsPoint() {
    const auto& strings = GameDataManager::listItemStrings;
    if (refpoints.size() > strings.size())
        Engine::Log::Error("{}: refpoints has {} slots for a list of {} strings", object().name(), refpoints.size(),
                           strings.size());
    // Slot i takes string i; slots beyond the strings keep the tag they had.
    for (size_t i = 0; i < refpoints.size() && i < strings.size(); ++i)
        if (refpoints[i]) refpoints[i]->SetTagToCompare(strings[i]);
}

Engine::Object* MarcketSceme2::HandRoot() const { return _handAnim ? _handAnim->object().parent() : nullptr; }

void MarcketSceme2::ShowHand() {
    Engine::Object* hand = HandRoot();
    if (!hand || _endTut) return;
    hand->SetActive(true);
    if (_tutObject) hand->transform().SetPosition(glm::vec2(_tutObject->transform().position()));
    _handAnim->Play(HandTapping);
}

void MarcketSceme2::MoveHand() {
    Engine::Object* hand = HandRoot();
    if (_endTut || !hand || !hintTarget) return;
    Engine::Handle<MarcketSceme2> self(this);
    glm::vec3 to = hintTarget->transform().position();
    Tweens::Move(hand->transform(), glm::vec3(glm::vec2(to), hand->transform().position().z), kHandTravel)
        .OnComplete([self] {
            if (!self || _endTut) return;
            Engine::Object* h = self->HandRoot();
            if (!h) return;
            if (self->_tutObject) h->transform().SetPosition(glm::vec2(self->_tutObject->transform().position()));
            self->_handAnim->Play(HandTapping);
        });
}

void MarcketSceme2::EndTutorial() {
    _endTut = true;
    if (Engine::Object* hand = HandRoot()) hand->SetActive(false);
}

// Replaces the whole colour with 0.7 grey at full alpha, so an earlier tint or transparency is
// lost.
void MarcketSceme2::matChange(Engine::Object* Itemobject) {
    if (!Itemobject) return;
    if (auto* r = Itemobject->GetComponent<Engine::SpriteRenderer>()) r->color = Engine::Color(kGrey, kGrey, kGrey, 1);
}

// Lifts the item to 0.1 above startPos.y, then flies it to the slot at _index. That index moves on
// by one a call and wraps: with 3 slots the targets are 0, 1, 2, 0. An empty slot handle skips the
// flight but still uses up its turn.
void MarcketSceme2::ApplyTween_RightAns(Engine::Object* objToTween, glm::vec3 startPos, glm::vec3) {
    if (!objToTween) return;
    Engine::Transform& t = objToTween->transform();
    if (_starParticleSystem) {
        _starParticleSystem->transform().SetPosition(glm::vec2(t.position()));
        _starParticleSystem->Play();
    }
    glm::vec3 p = t.position();
    t.SetPosition(glm::vec3(p.x, p.y, 0));
    Engine::Sequence& s = Tweens::CreateSequence(*objToTween);
    s.Append(Tweens::MoveY(t, startPos.y + kRise, kRiseTime));
    if (!refpoints.empty() && refpoints[size_t(_index)]) {
        glm::vec3 slot = refpoints[size_t(_index)]->transform().position();
        s.Append(Tweens::Move(t, glm::vec3(glm::vec2(slot), 0), kFlyTime));
    }
    s.OnComplete([] { Engine::Log::Info("end"); });
    // Switched off at once rather than when the flight ends, so the collider is out of play while
    // the item moves.
    if (auto* box = objToTween->GetComponent<Engine::BoxCollider2D>()) box->SetEnabled(false);
    if (!refpoints.empty()) _index = (_index + 1) % int(refpoints.size());
}

void MarcketSceme2::Describe(Engine::Type<MarcketSceme2>& type) {
    type.Base<MiniGame>()
        .Field("itemsBar", &MarcketSceme2::itemsBar)
        .Field("itemsPos", &MarcketSceme2::itemsPos)
        .Field("Shelf", &MarcketSceme2::Shelf)
        .Field("shelfsArray", &MarcketSceme2::shelfsArray)
        .Field("shelfItemPrefab", &MarcketSceme2::shelfItemPrefab)
        .Field("refpoints", &MarcketSceme2::refpoints)
        .Field("_starParticleSystem", &MarcketSceme2::_starParticleSystem)
        .Field("gamecanvas", &MarcketSceme2::gamecanvas)
        .Field("miniGameAudioHandler", &MarcketSceme2::miniGameAudioHandler)
        .Field("_listOpenSound", &MarcketSceme2::_listOpenSound)
        .Field("_handAnim", &MarcketSceme2::_handAnim)
        .Field("hintTarget", &MarcketSceme2::hintTarget)
        .Operation("Scenesetup", &MarcketSceme2::Scenesetup)
        .Operation("RefsPoint", &MarcketSceme2::RefsPoint)
        .Operation("EndTutorial", &MarcketSceme2::EndTutorial)
        .Operation("MoveHand", &MarcketSceme2::MoveHand)
        .Operation("matChange", &MarcketSceme2::matChange)
        .Operation("GetCam", &MarcketSceme2::GetCam);
}

// A handle set on the item comes first; Instance, set in the game's Start, is the fallback.
MarcketSceme2* ResizeShelf::Game() const { return marcketSceme2 ? marcketSceme2.get() : MarcketSceme2::Instance.get(); }

void ResizeShelf::resetSize() { Engine::Tweens::Scale(transform(), 1.0f, kResetTime).SetEase(Engine::Ease::OutBack); }

// Without a startpos the item's present position counts, so an item at y = 2 rises to 2.1.
void ResizeShelf::corredtAns() {
    MarcketSceme2* game = Game();
    if (!game) return;
    glm::vec3 start = startpos ? startpos->transform().position() : transform().position();
    glm::vec3 cart = Cart ? Cart->transform().position() : start;
    game->ApplyTween_RightAns(&object(), start, cart);
}

void ResizeShelf::handtutoff() {
    if (MarcketSceme2* game = Game()) game->EndTutorial();
}

void ResizeShelf::onIncorrectSound() {
    Engine::Log::Info("Incorrect");
    MarcketSceme2* game = Game();
    if (game && game->miniGameAudioHandler && wrong1) game->miniGameAudioHandler->PlaySound(wrong1);
}

void ResizeShelf::Describe(Engine::Type<ResizeShelf>& type) {
    type.Field("marcketSceme2", &ResizeShelf::marcketSceme2)
        .Field("Cart", &ResizeShelf::Cart)
        .Field("startpos", &ResizeShelf::startpos)
        .Field("wrong1", &ResizeShelf::wrong1)
        .Operation("resetSize", &ResizeShelf::resetSize)
        .Operation("corredtAns", &ResizeShelf::corredtAns)
        .Operation("handtutoff", &ResizeShelf::handtutoff)
        .Operation("onIncorrectSound", &ResizeShelf::onIncorrectSound);
}

// Goes through Instance because this component holds no handle of its own; when no game is set,
// the event is dropped.
void HandAnimEventHandler::MoveHand() {
    if (MarcketSceme2* game = MarcketSceme2::Instance.get()) game->MoveHand();
}

void HandAnimEventHandler::Describe(Engine::Type<HandAnimEventHandler>& type) {
    type.Operation("MoveHand", &HandAnimEventHandler::MoveHand);
}

}  // namespace SuperMarket
