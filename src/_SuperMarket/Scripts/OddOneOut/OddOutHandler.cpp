/*
 * Builds a row of shelves and slides it along in timed steps. On start the handler draws two
 * picture lists from its pool, mixes them into groups and sets up the shelf templates side by
 * side. moveShelf switches the mover and the background scroll on; a delayed call later switches
 * both off or, when more slides are queued, lets them run on. Mover and scroll work frame by frame
 * and know no distance, so the length of a slide comes from time alone.
 */
#include "_SuperMarket/Scripts/OddOneOut/OddOutHandler.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "_SuperMarket/Scripts/CTODataStorage.h"
#include "_SuperMarket/Scripts/OddOneOut/ShelfSpawnMove.h"
#include "_SuperMarket/Scripts/ShelfPicksInternal.h"

namespace SuperMarket {
namespace {
namespace Tweens = Engine::Tweens;
}  // namespace

void MoveShelves::Update() {
    float step = kSpeed * Engine::Runtime::Current().deltaTime();
    // Left wins when both flags are set. One slide of 2.055 seconds at 10 units a second covers
    // about 20.55 units, so a change to the speed, the gap or the shelf width needs a new
    // kSlideTime.
    if (moveObject)
        transform().SetPosition(transform().position() + glm::vec3(-step, 0, 0));
    else if (moveRight)
        transform().SetPosition(transform().position() + glm::vec3(step, 0, 0));
}

void MoveShelves::Describe(Engine::Type<MoveShelves>& type) {
    type.Field("moveObject", &MoveShelves::moveObject).Field("moveRight", &MoveShelves::moveRight);
}

void BgScroll::Update() {
    if (!Bg || !Bg->material) return;
    // The offset is read back from the material each frame, so after a pause the scroll goes on
    // from where it stopped.
    glm::vec2 offset = Bg->material->GetTextureOffset("_MainTex");
    offset.x += speed * Engine::Runtime::Current().deltaTime();
    Bg->material->SetTextureOffset("_MainTex", offset);
}

void BgScroll::Describe(Engine::Type<BgScroll>& type) {
    type.Field("Bg", &BgScroll::Bg).Field("speed", &BgScroll::speed);
}

void OddOutHandler::Start() {
    // Both lists must be filled before SelectSprites indexes them. With full lists the six passes
    // add 6 × 6 = 36 pictures to FinalList.
    obj(selectedObjectSprites1);
    obj(selectedObjectSprites2);
    for (index = 0; index < kGroups; ++index) SelectSprites();
    if (!WithinLimit(*this, int(shelfPrefab.size()) >= numShelves,
                     fmt::format("{} shelves are to be laid out but there are {} shelf templates", numShelves,
                                 shelfPrefab.size())))
        return;
    for (int i = 0; i < numShelves; ++i) {
        const auto& prefab = shelfPrefab[size_t(i)];
        if (!prefab || !prefab->data) continue;
        Engine::Object* shelf =
            Engine::Loader::Instantiate(*prefab->data, &object(), Engine::Loader::DefaultEnvironment());
        auto* renderer = shelf->GetComponent<Engine::SpriteRenderer>();
        if (!renderer) renderer = shelf->GetComponentInChildren<Engine::SpriteRenderer>();
        if (!WithinLimit(*this, renderer != nullptr, fmt::format("shelf template {} has no renderer", i))) {
            // The shelf already exists at this point, so it is removed again rather than left
            // unplaced in the scene.
            Engine::Object::Destroy(shelf);
            continue;
        }
        auto [low, high] = renderer->bounds();
        _shelfWidth = high.x - low.x + kGap;
        // The place is the index times this shelf's own step, not a running sum: a width of 9
        // gives a step of 20 and places 0, 20 and 40. Even spacing therefore relies on equally
        // wide shelves, and a skipped template leaves its place empty.
        shelf->transform().SetLocalPosition(glm::vec3(_shelfWidth * float(i), 0, 0));
        shelves.emplace_back(shelf);
    }
}

void OddOutHandler::obj(SpriteList& list) {
    Engine::Log::Info("g");
    // Drawing from a copy keeps allSprite whole, so the next call starts from the full pool again.
    availableObjectSprites = allSprite;
    WithinLimit(
        *this, int(availableObjectSprites.size()) >= kGroups,
        fmt::format("the row's pool holds {} pictures; it needs at least {}", availableObjectSprites.size(), kGroups));
    for (int k = 0; k < kGroups && !availableObjectSprites.empty(); ++k)
        list.push_back(TakeRandom(availableObjectSprites));
}

// Appends one shuffled group for the current index, so the odd picture has no fixed place in it.
// An index outside either list adds nothing, which covers short lists and the value 6 that Start
// leaves behind.
void OddOutHandler::SelectSprites() {
    if (index < 0 || index >= int(selectedObjectSprites1.size()) || index >= int(selectedObjectSprites2.size())) return;
    for (int k = 0; k < kSameInGroup; ++k) storageList.push_back(selectedObjectSprites1[size_t(index)]);
    storageList.push_back(selectedObjectSprites2[size_t(index)]);
    ShuffleList(storageList);
    FinalList.insert(FinalList.end(), storageList.begin(), storageList.end());
    storageList.clear();
}

void OddOutHandler::ShuffleList(SpriteList& list) { CTODataStorage::ShuffleList(list); }

void OddOutHandler::moveShelf() {
    // A missing counter counts as 0, so nothing moves. With maxCount at 5, the counts 2 and 4
    // start a slide, while 1, 3 and 5 do not.
    int count = counter ? counter->currValue : 0;
    if (count % 2 != 0 || count == 0 || count >= maxCount) return;
    // A slide asked for while one runs follows it, so that the row always stops in front of a shelf.
    if (_sliding) {
        ++_queuedSlides;
        return;
    }
    _sliding = true;
    if (moveShelves) moveShelves->moveObject = true;
    if (bgScroll) bgScroll->SetEnabled(true);
    SlideFor(kSlideTime);
}

void OddOutHandler::SlideFor(float seconds) {
    // The delayed call holds a handle instead of a bare pointer, so it can tell that the component
    // is gone and do nothing.
    Engine::Handle<OddOutHandler> self(this);
    Invoke(
        [self] {
            if (!self) return;
            // The mover is still on here, so a queued slide only needs a new timer and the two run
            // as one unbroken movement.
            if (self->_queuedSlides > 0) {
                --self->_queuedSlides;
                self->SlideFor(kSlideTime);
            } else {
                self->StopSlide();
            }
        },
        seconds);
}

void OddOutHandler::StopSlide() {
    _sliding = false;
    if (moveShelves) moveShelves->moveObject = false;
    if (bgScroll) bgScroll->SetEnabled(false);
}

// Pairs slots and pictures by position and stops at the shorter list; the picture's name becomes
// the slot's tag.
void OddOutHandler::contagCompare() {
    for (size_t i = 0; i < selectedSprite.size() && i < refsPoints.size(); ++i)
        if (refsPoints[i] && selectedSprite[i]) refsPoints[i]->SetTagToCompare(selectedSprite[i]->name());
}

void OddOutHandler::ApplyTween_RightAns(Engine::Object* objToTween, glm::vec3 startPos, glm::vec3) {
    if (!objToTween) return;
    // The target is the slot whose turn it is, not the end position passed in. If that slot is
    // missing the item is only lifted, yet the turn is used up. After the last slot the turn
    // wraps: with six slots, 5 is followed by 0.
    const Engine::Object* slot =
        refsPoints.empty() || !refsPoints[size_t(_index)] ? nullptr : &refsPoints[size_t(_index)]->object();
    FlyIntoSlot(
        *objToTween, startPos.y + kLift, slot, kLiftTime, kFlyTime, [] { Engine::Log::Info("f"); },
        [] { Engine::Log::Info("end"); });
    if (!refsPoints.empty()) _index = (_index + 1) % int(refsPoints.size());
}

void OddOutHandler::Describe(Engine::Type<OddOutHandler>& type) {
    type.Field("allSprite", &OddOutHandler::allSprite)
        .Field("selectedObjectSprites1", &OddOutHandler::selectedObjectSprites1)
        .Field("selectedObjectSprites2", &OddOutHandler::selectedObjectSprites2)
        .Field("FinalList", &OddOutHandler::FinalList)
        .Field("index", &OddOutHandler::index)
        .Field("selectedSprite", &OddOutHandler::selectedSprite)
        .Field("numShelves", &OddOutHandler::numShelves)
        .Field("shelfPrefab", &OddOutHandler::shelfPrefab)
        .Field("bgScroll", &OddOutHandler::bgScroll)
        .Field("counter", &OddOutHandler::counter)
        .Field("moveShelves", &OddOutHandler::moveShelves)
        .Field("refsPoints", &OddOutHandler::refsPoints)
        .Field("maxCount", &OddOutHandler::maxCount)
        .Field("storageList", &OddOutHandler::storageList)
        .Operation("moveShelf", &OddOutHandler::moveShelf)
        .Operation("contagCompare", &OddOutHandler::contagCompare)
        .Operation("SelectSprites", &OddOutHandler::SelectSprites);
}

}  // namespace SuperMarket
