/*
 * Runs the fresh-and-spoilt sort as a loop of stages over its own copy of the shopping list. Start
 * looks up the spoilt pictures and sets iscomplete; Update consumes that flag and starts the Stage
 * routine, which fills the drop points, lets them fall and takes the used fruit off the queues.
 * onSequenceComplete then lifts the points, swaps the baskets and sets iscomplete again while
 * fruits remain. The queues of fruits, names and spoilt pictures must keep the same fruit order,
 * because Stage takes from the front of each.
 */
#include "_SuperMarket/Scripts/FruitSortHandler.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"

namespace SuperMarket {
namespace {

namespace Tweens = Engine::Tweens;
using VexoBase::GameUtils::Scripts::Basic::Draggable;

void Show(Engine::Object* o, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto* r = o ? o->GetComponentInChildren<Engine::SpriteRenderer>() : nullptr) r->sprite = sprite;
}

void EnableBox(Engine::Object* o) {
    if (auto* box = o ? o->GetComponent<Engine::BoxCollider2D>() : nullptr) box->SetEnabled(true);
}

}  // namespace

// Erasing repeats until no "Symbol_" is left anywhere in the name; each pass shortens the string,
// so the loop ends. "Symbol_Apple" gives "B_Apple_0", "B_Apple_1" and "B_Apple_2".
std::vector<std::string> FruitSortHandler::SpoiltNames(const std::string& fruitName) {
    std::string bare = fruitName;
    const std::string symbol = "Symbol_";
    for (size_t at = bare.find(symbol); at != std::string::npos; at = bare.find(symbol)) bare.erase(at, symbol.size());
    std::vector<std::string> names;
    for (int i = 0; i < kLooks; ++i) names.push_back("B_" + bare + "_" + std::to_string(i));
    return names;
}

void FruitSortHandler::Start() {
    const SpriteList& list = GameDataManager::listItemSprites;
    // Stage erases fruits as it goes, so it works on a copy and GameDataManager::listItemSprites
    // stays whole.
    selectedFruits_.insert(selectedFruits_.end(), list.begin(), list.end());
    finalTransition();
    selectingBadSprites();
    if (refsPoints.size() < size_t(kDropPoints) || FruitPrefab.empty())
        Engine::Log::Error("{}: the sort needs {} drop points and a loose fruit; it has {} and {}", object().name(),
                           kDropPoints, refsPoints.size(), FruitPrefab.size());
    if (selectedBadFruits_.size() < selectedFruits_.size() * kLooks)
        Engine::Log::Error("{}: {} fruits need {} spoilt looks; {} were found", object().name(), selectedFruits_.size(),
                           selectedFruits_.size() * kLooks, selectedBadFruits_.size());
    iscomplete = true;
}

void FruitSortHandler::Update() {
    if (!iscomplete) return;
    // Cleared before the routine starts, so one request gives one Stage and the next frame doesn't
    // start a second.
    iscomplete = false;
    StartRoutine(Stage());
}

void FruitSortHandler::finalTransition() {
    for (size_t k = 0; k < Finalcartsprite.size() && k < selectedFruits_.size(); ++k)
        if (Finalcartsprite[k]) Finalcartsprite[k]->sprite = selectedFruits_[k];
    // Four neighbouring renderers for each of the first three fruits: copy 1 of fruit 2 goes to 4
    // * 2 + 1 = 9, and the last index is 11.
    for (size_t k = 0; k < 3 && k < selectedFruits_.size(); ++k)
        for (size_t i = 0; i < 4; ++i) {
            const auto& fruit = selectedFruits_[k];
            Engine::Log::Info("{}", fruit ? fruit->name() : std::string("None"));
            const size_t at = 4 * k + i;
            if (at < finalcartsprites.size() && finalcartsprites[at]) finalcartsprites[at]->sprite = fruit;
        }
}

void FruitSortHandler::selectingBadSprites() {
    for (const auto& fruit : selectedFruits_)
        for (std::string& name : SpoiltNames(fruit ? fruit->name() : std::string()))
            selectedObjectNames.push_back(std::move(name));
    // Pictures are collected in the order of the names, not of BadFruitSprite, which groups them
    // by fruit for Stage. A name without a picture adds nothing.
    for (const std::string& name : selectedObjectNames) {
        auto found = std::find_if(BadFruitSprite.begin(), BadFruitSprite.end(),
                                  [&](const auto& s) { return s && s->name() == name; });
        if (found != BadFruitSprite.end()) selectedBadFruits_.push_back(*found);
    }
}

Engine::Routine FruitSortHandler::Stage() {
    if (selectedFruits_.empty() || FruitPrefab.empty()) co_return;
    // Held by value, because the routine is suspended between spawns and the front entry is erased
    // at the end.
    const auto fresh = selectedFruits_.front();
    // The number of front pictures this stage may use. With 2 left it is 2, and both the random
    // choice and the erase below keep to it; with 0 no spoilt picture is set.
    const size_t looks = std::min(selectedBadFruits_.size(), size_t(kLooks));
    for (size_t i = 0; i < refsPoints.size() && i < size_t(kDropPoints); ++i) {
        Engine::Object* point = refsPoints[i].get();
        if (!point) continue;
        const auto& prefab = FruitPrefab[size_t(Engine::Random::Shared().Range(0, int(FruitPrefab.size())))];
        if (prefab && prefab->data) {
            Engine::Object* fruit =
                Engine::Loader::Instantiate(*prefab->data, point, Engine::Loader::DefaultEnvironment());
            fruit->transform().SetLocalPosition(glm::vec3(0));
            const int tilt = Engine::Random::Shared().Range(kTiltMin, kTiltMax);
            fruit->transform().SetLocalEulerAngles(glm::vec3(0, 0, float(tilt)));
        }
        // Points 0 to 3 are fresh and 4 to 7 spoilt; only the template, the tilt and the choice of
        // spoilt look are random.
        const bool good = int(i) < kFresh;
        if (good)
            Show(point, fresh);
        else if (looks > 0)
            Show(point, selectedBadFruits_[size_t(Engine::Random::Shared().Range(0, int(looks)))]);
        Engine::Object* first = point->childCount() > 0 ? point->child(0) : nullptr;
        if (auto* d = first ? first->GetComponent<Draggable>() : nullptr) d->SetTagToCompare(good ? Good : Bad);
        co_await Engine::Seconds(kSpawnWait);
    }
    // The fall starts once the points are filled, each with its own duration, so they land at
    // different times. onSequenceComplete adds the same kFall back, which returns them to their
    // height.
    for (auto& point : refsPoints)
        if (point)
            Tweens::MoveY(point->transform(), point->transform().position().y - kFall,
                          Engine::Random::Shared().Range(kFallMin, kFallMax))
                .SetEase(Engine::Ease::OutBack);
    if (cartSprite.size() > 1 && !selectedBadFruits_.empty()) Show(cartSprite[1].get(), selectedBadFruits_.front());
    if (!cartSprite.empty()) Show(cartSprite[0].get(), fresh);
    selectedBadFruits_.erase(selectedBadFruits_.begin(), selectedBadFruits_.begin() + long(looks));
    selectedObjectNames.erase(selectedObjectNames.begin(),
                              selectedObjectNames.begin() + long(std::min(selectedObjectNames.size(), size_t(kLooks))));
    // The fruit comes off only when its stage is set up; onSequenceComplete later reads an empty
    // queue as the sign that no stage follows.
    selectedFruits_.erase(selectedFruits_.begin());
}

// Calls that find count_ at 0, 1 or 2 can move the baskets. From the fourth call on, the points
// still rise and the counter still goes back to 0, but the baskets are left alone.
void FruitSortHandler::onSequenceComplete() {
    for (auto& point : refsPoints)
        if (point) Tweens::MoveY(point->transform(), point->transform().position().y + kFall, kRiseTime);
    if (counter) counter->currValue = 0;
    if (count_ >= kStageChanges) return;
    // The tween callbacks run later, when the component or a basket may be gone, so they hold
    // handles and test them.
    Engine::Handle<FruitSortHandler> self(this);
    Engine::Object* fresh = fruitBaskets.size() > 0 ? fruitBaskets[0].get() : nullptr;
    Engine::Object* spoilt = fruitBaskets.size() > 1 ? fruitBaskets[1].get() : nullptr;
    Engine::Sequence& s = Tweens::CreateSequence(object());
    s.AppendInterval(kBasketWait);
    if (fresh && spoilt) {
        Engine::Handle<Engine::Object> out(spoilt);
        s.Append(
            Tweens::MoveX(fresh->transform(), -kOutX, kBasketTime).SetEase(Engine::Ease::InQuart).OnStart([self, out] {
                if (!out) return;
                Tweens::MoveX(out->transform(), kOutX, kBasketTime).SetEase(Engine::Ease::InQuart).OnComplete([self] {
                    if (!self) return;
                    for (auto& slot : self->fruitrefs) {
                        if (!slot) continue;
                        if (slot->childCount() > 1) Engine::Object::Destroy(slot->child(1));
                        if (slot->childCount() > 0) EnableBox(slot->child(0));
                        EnableBox(slot.get());
                    }
                });
            }));
        Engine::Handle<Engine::Object> a(fresh), b(spoilt);
        // The fresh basket is already at -25 by now, so this step matters for its start callback,
        // which runs after the exit, about 1.5 seconds into the sequence.
        s.Append(Tweens::MoveX(fresh->transform(), -kOutX, kBasketTime).OnStart([self, a, b] {
            // The next fruit comes only when there is one: after the last the baskets stay out.
            if (!self || self->selectedFruits_.empty()) return;
            if (self->cartSprite.size() > 1 && !self->selectedBadFruits_.empty())
                Show(self->cartSprite[1].get(), self->selectedBadFruits_.front());
            if (!self->cartSprite.empty()) Show(self->cartSprite[0].get(), self->selectedFruits_.front());
            self->iscomplete = true;
            if (b) Tweens::MoveX(b->transform(), self->cratePos, kBasketTime).SetEase(Engine::Ease::InOutBack);
            if (a) Tweens::MoveX(a->transform(), -self->cratePos, kBasketTime).SetEase(Engine::Ease::InOutBack);
        }));
    }
    count_ += 1;
}

// glm::quat takes w first, so this is the identity rotation: the second child lines up with its
// parent, whatever its tilt was.
void FruitSortHandler::rotateonCorrect(Engine::Object* fruit) {
    if (fruit && fruit->childCount() > 1) fruit->child(1)->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// finalcartsprites and Finalcartsprite differ only in case but are separate fields: the first
// takes four renderers a fruit, the second one.
void FruitSortHandler::Describe(Engine::Type<FruitSortHandler>& type) {
    type.Field("BasketsSprite", &FruitSortHandler::BasketsSprite)
        .Field("BadFruitSprite", &FruitSortHandler::BadFruitSprite)
        .Field("refsPoints", &FruitSortHandler::refsPoints)
        .Field("fruitrefs", &FruitSortHandler::fruitrefs)
        .Field("FruitPrefab", &FruitSortHandler::FruitPrefab)
        .Field("fruitBaskets", &FruitSortHandler::fruitBaskets)
        .Field("cartSprite", &FruitSortHandler::cartSprite)
        .Field("finalcartsprites", &FruitSortHandler::finalcartsprites)
        .Field("Finalcartsprite", &FruitSortHandler::Finalcartsprite)
        .Field("counter", &FruitSortHandler::counter)
        .Field("cratePos", &FruitSortHandler::cratePos)
        .Operation("onSequenceComplete", &FruitSortHandler::onSequenceComplete)
        .Operation("rotateonCorrect", &FruitSortHandler::rotateonCorrect);
}

}  // namespace SuperMarket
