/*
 * Stocks the odd-one-out shelves and sends right answers into the cart. Start picks pairs of goods
 * from the shared outer pool, turns each pair into one shelf's worth, shows the result on the
 * shelf places and tags the cart slots with the odd goods. For an answered item, CorrectAns hands
 * its object to ShelfSpawnMove, which chooses the slot by turn and leaves the movement to
 * FlyIntoSlot. GameDataManager holds the shared lists: its outer pool must be filled before Start
 * runs, and the picks are added to its shopping list.
 */
#include "_SuperMarket/Scripts/OddOneOut/ShelfSpawnMove.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/SceneSearchInternal.h"
#include "_SuperMarket/Scripts/ShelfPicksInternal.h"

namespace SuperMarket {
namespace {

using VexoBase::GameUtils::Scripts::Basic::Draggable;
namespace Tweens = Engine::Tweens;

}  // namespace

void ShelfSpawnMove::Start() {
    allSprite.insert(allSprite.end(), GameDataManager::allOuterItemSprites.begin(),
                     GameDataManager::allOuterItemSprites.end());
    // Only this check can end the set-up, when the pool has fewer than 2 × 3 = 6 pictures. The
    // counts of places and slots are checked too, but the later loops keep within whatever is
    // there.
    bool poolOk = WithinLimit(
        *this, int(allSprite.size()) >= kPicks,
        fmt::format("the outer pool holds {} pictures; the shelves need at least {}", allSprite.size(), kPicks));
    WithinLimit(*this, int(ShelfrefsPoints.size()) == kShelves * kPlacesPerShelf,
                fmt::format("there are {} shelf places; the shelves need exactly {}", ShelfrefsPoints.size(),
                            kShelves * kPlacesPerShelf));
    WithinLimit(*this, int(refsPoints.size()) >= kCartSlots,
                fmt::format("the cart has {} slots; it needs at least {}", refsPoints.size(), kCartSlots));
    if (!poolOk) return;
    // The order matters: obj makes the picks, SelectSprites expands them, shelfSetup needs the
    // finished FinalList and contagCompare needs the odd picks.
    obj();
    for (index = 0; index < noOfShelf; ++index) SelectSprites();
    shelfSetup();
    contagCompare();
    auto& list = GameDataManager::listItemSprites;
    list.insert(list.end(), selectedObjectSprites1.begin(), selectedObjectSprites1.end());
    list.insert(list.end(), selectedObjectSprites2.begin(), selectedObjectSprites2.end());
}

void ShelfSpawnMove::obj() {
    SpriteList working = allSprite;
    // Each pass takes one picture for either list, and the test for two left keeps both lists
    // equally long.
    for (int k = 0; k < kShelves && working.size() >= 2; ++k) {
        selectedObjectSprites1.push_back(TakeRandom(working));
        selectedObjectSprites2.push_back(TakeRandom(working));
    }
}

// Appends the eight pictures of one shelf, unshuffled. Starting from an empty FinalList, index 1
// fills entries 8 to 13 with the same good and 14 and 15 with the odd one, so where they appear
// depends on the order of ShelfrefsPoints.
void ShelfSpawnMove::SelectSprites() {
    if (index < 0 || index >= int(selectedObjectSprites1.size()) || index >= int(selectedObjectSprites2.size())) return;
    for (int k = 0; k < kSameCopies; ++k) storageList.push_back(selectedObjectSprites1[size_t(index)]);
    for (int k = 0; k < kOddCopies; ++k) storageList.push_back(selectedObjectSprites2[size_t(index)]);
    FinalList.insert(FinalList.end(), storageList.begin(), storageList.end());
    storageList.clear();
}

void ShelfSpawnMove::shelfSetup() {
    for (size_t i = 0; i < FinalList.size() && i < ShelfrefsPoints.size(); ++i) {
        const auto& place = ShelfrefsPoints[i];
        // A missing place drops its picture instead of passing it on; otherwise every later
        // picture would shift and goods would land on the wrong shelf.
        if (!place) continue;
        ShowOn(place, FinalList[i]);
        // Item and cart slot are both tagged with the picture's name, so the odd goods carry the
        // same tags as their slots.
        if (auto* d = place->GetComponent<Draggable>()) d->SetTagToCompare(FinalList[i]->name());
    }
}

void ShelfSpawnMove::contagCompare() {
    for (size_t k = 0; k < selectedObjectSprites2.size(); ++k)
        for (size_t copy = 0; copy < size_t(kOddCopies); ++copy) {
            // Odd good k owns the slots 2k and 2k + 1; good 2, for example, tags slots 4 and 5.
            // Slots past the last pair keep the tag they had.
            size_t slot = k * kOddCopies + copy;
            if (slot < refsPoints.size() && refsPoints[slot])
                refsPoints[slot]->SetTagToCompare(selectedObjectSprites2[k]->name());
        }
}

void ShelfSpawnMove::corredtAns(Engine::Object* item) {
    if (!item) return;
    // Only the height of this point is used later, as the base of the lift; without a marker it is
    // the item's own height.
    glm::vec3 from = startpos ? startpos->transform().position() : item->transform().position();
    glm::vec3 to = Cart ? Cart->transform().position() : from;
    ApplyTween_RightAns(item, from, to);
}

void FlyIntoSlot(Engine::Object& item, float liftY, const Engine::Object* slot, float liftTime, float flyTime,
                 std::function<void()> onLifted, std::function<void()> onArrived) {
    Engine::Transform& t = item.transform();
    glm::vec3 p = t.position();
    t.SetPosition(glm::vec3(p.x, p.y, 0));
    Engine::Sequence& s = Tweens::CreateSequence(item);
    auto& lift = Tweens::MoveY(t, liftY, liftTime);
    if (onLifted) lift.OnComplete(std::move(onLifted));
    s.Append(lift);
    if (slot) {
        // Appended after the lift, so the flight starts when the lift is over. The target is read
        // now, which means a slot that moves in the meantime is not followed. Without a slot,
        // onArrived is not attached to anything and does not run.
        auto& fly = Tweens::Move(t, glm::vec3(glm::vec2(slot->transform().position()), 0), flyTime);
        if (onArrived) fly.OnComplete(std::move(onArrived));
        s.Append(fly);
    }
    if (auto* box = item.GetComponent<Engine::BoxCollider2D>()) box->SetEnabled(false);
}

void ShelfSpawnMove::ApplyTween_RightAns(Engine::Object* objToTween, glm::vec3 startPos, glm::vec3) {
    if (!objToTween) return;
    // Slots are handed out in turn, whatever their tags say. With six slots the seventh good goes
    // to slot 0 again, and an empty handle costs its turn while the item is merely lifted.
    const Engine::Object* slot =
        refsPoints.empty() || !refsPoints[size_t(_index)] ? nullptr : &refsPoints[size_t(_index)]->object();
    FlyIntoSlot(*objToTween, startPos.y + kLift, slot, kLiftTime, kFlyTime);
    if (!refsPoints.empty()) _index = (_index + 1) % int(refsPoints.size());
}

void ShelfSpawnMove::Describe(Engine::Type<ShelfSpawnMove>& type) {
    type.Field("refsPoints", &ShelfSpawnMove::refsPoints)
        .Field("ShelfrefsPoints", &ShelfSpawnMove::ShelfrefsPoints)
        .Field("selectedObjectSprites1", &ShelfSpawnMove::selectedObjectSprites1)
        .Field("selectedObjectSprites2", &ShelfSpawnMove::selectedObjectSprites2)
        .Field("FinalList", &ShelfSpawnMove::FinalList)
        .Field("Cart", &ShelfSpawnMove::Cart)
        .Field("startpos", &ShelfSpawnMove::startpos)
        .Field("scriptableObject", &ShelfSpawnMove::scriptableObject)
        .Field("storageList", &ShelfSpawnMove::storageList)
        .Operation("obj", &ShelfSpawnMove::obj)
        .Operation("SelectSprites", &ShelfSpawnMove::SelectSprites)
        .Operation("shelfSetup", &ShelfSpawnMove::shelfSetup)
        .Operation("contagCompare", &ShelfSpawnMove::contagCompare)
        .Operation("corredtAns", &ShelfSpawnMove::corredtAns);
}

// Links that are already set are kept. If the named object has no ShelfSpawnMove the handle stays
// empty, and corredtAns then does nothing.
void CorrectAns::Awake() {
    if (!shelfSpawnMove)
        if (Engine::Object* o = FindObjectNamed("SpawnAndMove"))
            if (auto* s = o->GetComponent<ShelfSpawnMove>()) shelfSpawnMove = Engine::Handle<ShelfSpawnMove>(s);
    if (!Cart)
        if (Engine::Object* o = FindObjectNamed("Cart")) Cart = Engine::Handle<Engine::Object>(o);
    if (!startpos)
        if (Engine::Object* o = FindObjectNamed("StartPos")) startpos = Engine::Handle<Engine::Object>(o);
}

void CorrectAns::Start() {
    // A second try for a marker that could not be found during Awake.
    if (!startpos)
        if (Engine::Object* o = FindObjectNamed("StartPos")) startpos = Engine::Handle<Engine::Object>(o);
}

void CorrectAns::corredtAns() {
    if (!shelfSpawnMove) return;
    glm::vec3 from = startpos ? startpos->transform().position() : transform().position();
    glm::vec3 to = Cart ? Cart->transform().position() : from;
    shelfSpawnMove->ApplyTween_RightAns(&object(), from, to);
}

// Full size is taken to be a scale of 1; the OutBack ease goes slightly past it before settling.
void CorrectAns::resetSize() { Tweens::Scale(transform(), 1.0f, kResetTime).SetEase(Engine::Ease::OutBack); }

void CorrectAns::Describe(Engine::Type<CorrectAns>& type) {
    type.Field("shelfSpawnMove", &CorrectAns::shelfSpawnMove)
        .Field("Cart", &CorrectAns::Cart)
        .Field("startpos", &CorrectAns::startpos)
        .Field("wrong1", &CorrectAns::wrong1)
        .Operation("corredtAns", &CorrectAns::corredtAns)
        .Operation("resetSize", &CorrectAns::resetSize);
}

}  // namespace SuperMarket
