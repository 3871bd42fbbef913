#pragma once

#include <vector>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// Filling baskets from a shelf: three goods of the outer pool, one in each thought bubble; the twelve items show
/// four of each and each fits the place of the same index. The three goods join the shopping list.
class ShelfSetUp : public Engine::Component {
public:
    static constexpr int numSelectedFruits = 3;
    static constexpr int numCollectedFruitsPerBasket = 4;
    static constexpr int numFruitsTransform = 12;

    SpriteList allFruits;
    SpriteList selectedFruits;
    std::vector<Engine::Handle<Engine::Object>> FruitsTransform;
    std::vector<Engine::Handle<Engine::Object>> refsPoints;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> BasketsSprite;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> thaughtsprite;
    SpriteList outerSprites;
    std::vector<Engine::Handle<Engine::Object>> Characters;

    void Start() override;
    void TreeSetup();
    void GameFlow() {}

    static void Describe(Engine::Type<ShelfSetUp>& type);

private:
    SpriteList FruitsCollected;
};

}  // namespace SuperMarket
