/*
 * Sets up the fruit-picking game in one pass at start: it draws kinds from the pool, repeats each
 * kind once per fruit of its basket, and deals that flat list out to tree fruits and basket places
 * by index. The draws are also appended to the shared `GameDataManager::listItemSprites`, from
 * which `FruitPackingHandler` takes its fruits.
 */
#include "_SuperMarket/Scripts/FruitCollectHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Object.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"

namespace SuperMarket {

void FruitCollectHandler::Start() {
    if (handTut) handTut->PlayNextTutorial();
    TreeSetup();
}

void FruitCollectHandler::TreeSetup() {
    const std::string& game = object().name();
    // These checks only report; the loops below have bounds of their own and fill what exists.
    if (int(allFruits.size()) < numSelectedFruits)
        Engine::Log::Error("{}: allFruits holds {} fruits, {} are picked", game, allFruits.size(), numSelectedFruits);
    if (int(FruitsTransform.size()) < numFruitsTransform || int(refsPoints.size()) < numFruitsTransform)
        Engine::Log::Error("{}: the tree needs {} fruits and {} basket places, it has {} and {}", game,
                           numFruitsTransform, numFruitsTransform, FruitsTransform.size(), refsPoints.size());
    for (int k = 0; k < numSelectedFruits && !allFruits.empty(); ++k) {
        const size_t at = size_t(Engine::Random::Shared().Range(0, int(allFruits.size())));
        auto fruit = allFruits[at];
        // Taken out of the pool so that the same entry is not drawn twice. A pool of 2 ends the
        // loop after 2 picks, which gives 8 fruits instead of 12.
        allFruits.erase(allFruits.begin() + long(at));
        selectedFruits_.push_back(fruit);
        GameDataManager::listItemSprites.push_back(fruit);
    }
    for (size_t k = 0; k < selectedFruits_.size(); ++k) {
        if (k < BasketsSprite.size() && BasketsSprite[k]) BasketsSprite[k]->sprite = selectedFruits_[k];
        // Kinds lie in blocks of four: indexes 0 to 3 hold the first pick, 4 to 7 the second, 8 to
        // 11 the third.
        for (int i = 0; i < numCollectedFruitsPerBasket; ++i) FruitsCollected.push_back(selectedFruits_[k]);
    }
    for (size_t i = 0; i < FruitsCollected.size(); ++i) {
        const auto& fruit = FruitsCollected[i];
        // Fruit and basket place at one index get the same tag, the sprite's name. Index 5 is the
        // second pick on both sides, so `refsPoints` must be ordered basket by basket.
        const std::string name = fruit ? fruit->name() : std::string();
        if (i < FruitsTransform.size() && FruitsTransform[i]) {
            if (auto* r = FruitsTransform[i]->GetComponentInChildren<Engine::SpriteRenderer>()) r->sprite = fruit;
            if (auto* d = FruitsTransform[i]->GetComponent<VexoBase::GameUtils::Scripts::Basic::Draggable>())
                d->SetTagToCompare(name);
        }
        if (i < refsPoints.size() && refsPoints[i])
            if (auto* c = refsPoints[i]->GetComponent<VexoBase::GameUtils::Scripts::Basic::Container>())
                c->SetTagToCompare(name);
    }
}

void FruitCollectHandler::Describe(Engine::Type<FruitCollectHandler>& type) {
    type.Field("allFruits", &FruitCollectHandler::allFruits)
        .Field("FruitsTransform", &FruitCollectHandler::FruitsTransform)
        .Field("refsPoints", &FruitCollectHandler::refsPoints)
        .Field("BasketsSprite", &FruitCollectHandler::BasketsSprite)
        .Field("handTut", &FruitCollectHandler::handTut)
        .Operation("TreeSetup", &FruitCollectHandler::TreeSetup);
}

}  // namespace SuperMarket
