/*
 * Runs the packing game in stages, where `index_` selects the cart and box in play. The fruits are
 * copied from the shared list in `Awake`, dealt to the places and labels in `Start`, and the first
 * `Update` brings in a stage. From then on the exposed operations drive it: `BoxMoveOut` clears
 * the current pair, `increaseindex` steps on, and `BoxMove` brings in the next pair, in that
 * order.
 */
#include "_SuperMarket/Scripts/FruitPackingHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"

namespace SuperMarket {
namespace {

namespace Tweens = Engine::Tweens;

// Accepts a null object and looks for the renderer among the children too.
void Show(Engine::Object* o, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto* r = o ? o->GetComponentInChildren<Engine::SpriteRenderer>() : nullptr) r->sprite = sprite;
}

}  // namespace

void FruitPackingHandler::Awake() {
    // A copy, so goods added to the shared list after this point do not reach this game.
    const SpriteList& list = GameDataManager::listItemSprites;
    selectedFruits_.insert(selectedFruits_.end(), list.begin(), list.end());
}

void FruitPackingHandler::Start() {
    const size_t fruits = selectedFruits_.size();
    if (fruitrefs.size() < fruits * kPlacesPerFruit || cartSprite.size() > fruits)
        Engine::Log::Error("{}: {} fruits need {} fruit places and at most {} labels; there are {} and {}",
                           object().name(), fruits, fruits * kPlacesPerFruit, fruits, fruitrefs.size(),
                           cartSprite.size());
    // Both set-up calls read `selectedFruits_`, which `Awake` has filled by now.
    finalTransition();
    FruitPackingSetup();
    isComplete = true;
}

void FruitPackingHandler::Update() {
    // Written again every frame, so a label sprite set from elsewhere does not last.
    for (size_t i = 0; i < cartSprite.size() && i < selectedFruits_.size(); ++i)
        Show(cartSprite[i].get(), selectedFruits_[i]);
    if (isComplete) {
        // Cleared before the move, so one request advances the stage only once.
        isComplete = false;
        index_ += 1;
        BoxMove();
    }
}

void FruitPackingHandler::finalTransition() {
    for (size_t i = 0; i < finalcartsprites.size(); ++i) {
        // Integer division gives each fruit a run of `kFinalPerFruit` neighbouring sprites; those
        // beyond the last fruit keep their picture.
        const size_t fruit = i / kFinalPerFruit;
        if (finalcartsprites[i] && fruit < selectedFruits_.size()) finalcartsprites[i]->sprite = selectedFruits_[fruit];
    }
}

void FruitPackingHandler::FruitPackingSetup() {
    for (size_t k = 0; k < selectedFruits_.size(); ++k)
        for (size_t i = k * kPlacesPerFruit; i < (k + 1) * kPlacesPerFruit && i < fruitrefs.size(); ++i)
            Show(fruitrefs[i].get(), selectedFruits_[k]);
}

void FruitPackingHandler::BoxMove() {
    if (index_ > kStages - 1 || index_ < 0) return;
    const size_t k = size_t(index_);
    // A stage needs both its cart and its box; if either is missing, neither moves.
    if (k >= fruitCarts.size() || k >= fruitBoxs.size() || !fruitCarts[k] || !fruitBoxs[k]) return;
    Engine::Handle<Engine::Object> box = fruitBoxs[k];
    Engine::Sequence& s = Tweens::CreateSequence(object());
    s.AppendInterval(BoxMoveDelay);
    s.Append(Tweens::MoveY(fruitCarts[k]->transform(), kCartY, BoxMoveDuration)
                 .SetEase(Engine::Ease::OutBack)
                 .OnStart([box] {
                     // Started from the cart's tween, so the box waits out the same delay and both
                     // move together. The handle is tested because the box may be gone by then.
                     if (box) Tweens::MoveY(box->transform(), kBoxY, BoxMoveDuration).SetEase(Engine::Ease::OutBack);
                 }));
}

void FruitPackingHandler::BoxMoveOut() {
    // Works on the current `index_`, so it has to run before `increaseindex`, or the next pair
    // would be sent out. Cart and box leave towards opposite sides, and either one moves even if
    // the other is missing.
    if (index_ > kStages - 1 || index_ < 0) return;
    const size_t k = size_t(index_);
    if (k < fruitCarts.size() && fruitCarts[k])
        Tweens::MoveX(fruitCarts[k]->transform(), -kOutX, BoxMoveDuration).SetEase(Engine::Ease::InOutBack);
    if (k < fruitBoxs.size() && fruitBoxs[k])
        Tweens::MoveX(fruitBoxs[k]->transform(), kOutX, BoxMoveDuration).SetEase(Engine::Ease::InOutBack);
}

void FruitPackingHandler::increaseindex() {
    index_ += 1;
    // The next stage counts from zero again.
    if (counter) counter->currValue = 0;
}

void FruitPackingHandler::finalmove() {
    // The target is measured from each object's height at the moment of the call, so the objects
    // keep their relative heights.
    for (auto& o : finalCart)
        if (o)
            Tweens::MoveY(o->transform(), o->transform().position().y + FinalMoveOffset, FinalMoveDuration)
                .SetEase(Engine::Ease::OutBack);
}

void FruitPackingHandler::Describe(Engine::Type<FruitPackingHandler>& type) {
    type.Field("fruitCarts", &FruitPackingHandler::fruitCarts)
        .Field("fruitBoxs", &FruitPackingHandler::fruitBoxs)
        .Field("fruitrefs", &FruitPackingHandler::fruitrefs)
        .Field("cartSprite", &FruitPackingHandler::cartSprite)
        .Field("finalCart", &FruitPackingHandler::finalCart)
        .Field("finalcartsprites", &FruitPackingHandler::finalcartsprites)
        .Field("counter", &FruitPackingHandler::counter)
        .Operation("BoxMove", &FruitPackingHandler::BoxMove)
        .Operation("BoxMoveOut", &FruitPackingHandler::BoxMoveOut)
        .Operation("increaseindex", &FruitPackingHandler::increaseindex)
        .Operation("finalmove", &FruitPackingHandler::finalmove);
}

}  // namespace SuperMarket
