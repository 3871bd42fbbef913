/*
 * Draws three goods from the outer pool, shows one per thought bubble and gives each to four items
 * and four places. `Start` copies the pool into `allFruits`, checks the sizes and hands over to
 * `TreeSetup`, which draws the goods, expands them into `FruitsCollected` and sets pictures and
 * tags from it. At the end the goods join the shared shopping list, so a game that reads the list
 * in its own `Start` sees them only if it starts later.
 */
#include "_SuperMarket/Scripts/ShelfGames/ShelfSetUp.h"

#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/ShelfPicksInternal.h"

namespace SuperMarket {
namespace {
using VexoBase::GameUtils::Scripts::Basic::Container;
using VexoBase::GameUtils::Scripts::Basic::Draggable;
}  // namespace

void ShelfSetUp::Start() {
    outerSprites = GameDataManager::allOuterItemSprites;
    allFruits.insert(allFruits.end(), outerSprites.begin(), outerSprites.end());
    // With too few goods the setup ends here and nothing joins the shopping list. The next check,
    // on items and places, does not stop it.
    if (!WithinLimit(
            *this, int(allFruits.size()) >= numSelectedFruits,
            fmt::format("the outer pool holds {} goods; the baskets need {}", allFruits.size(), numSelectedFruits)))
        return;
    WithinLimit(*this,
                int(FruitsTransform.size()) >= numFruitsTransform && int(refsPoints.size()) >= numFruitsTransform,
                fmt::format("there are {} items and {} places; the baskets need {} of each", FruitsTransform.size(),
                            refsPoints.size(), numFruitsTransform));
    TreeSetup();
}

void ShelfSetUp::TreeSetup() {
    // `TreeSetup` is also registered as an operation, so it can run without the check in `Start`;
    // testing for an empty pool before each draw covers that.
    for (int k = 0; k < numSelectedFruits && !allFruits.empty(); ++k) selectedFruits.push_back(TakeRandom(allFruits));
    for (size_t k = 0; k < selectedFruits.size(); ++k) {
        if (k < thaughtsprite.size() && thaughtsprite[k]) thaughtsprite[k]->sprite = selectedFruits[k];
        // Copies of a good lie together: entries 0 to 3 are good 0, 4 to 7 good 1 and 8 to 11 good
        // 2, twelve in all.
        for (int c = 0; c < numCollectedFruitsPerBasket; ++c) FruitsCollected.push_back(selectedFruits[k]);
    }
    for (size_t i = 0; i < size_t(numFruitsTransform) && i < FruitsCollected.size(); ++i) {
        // One name tags both item i and place i, which keeps them matched. The four copies of a
        // good share that tag. Either side may be missing without holding up the other.
        const std::string name = FruitsCollected[i]->name();
        if (i < FruitsTransform.size() && FruitsTransform[i]) {
            ShowOn(FruitsTransform[i], FruitsCollected[i]);
            if (auto* d = FruitsTransform[i]->GetComponent<Draggable>()) d->SetTagToCompare(name);
        }
        if (i < refsPoints.size() && refsPoints[i])
            if (auto* c = refsPoints[i]->GetComponent<Container>()) c->SetTagToCompare(name);
    }
    auto& list = GameDataManager::listItemSprites;
    // Appended, so goods that were already on the list stay, in front of these.
    list.insert(list.end(), selectedFruits.begin(), selectedFruits.end());
}

void ShelfSetUp::Describe(Engine::Type<ShelfSetUp>& type) {
    type.Field("allFruits", &ShelfSetUp::allFruits)
        .Field("selectedFruits", &ShelfSetUp::selectedFruits)
        .Field("FruitsTransform", &ShelfSetUp::FruitsTransform)
        .Field("refsPoints", &ShelfSetUp::refsPoints)
        .Field("BasketsSprite", &ShelfSetUp::BasketsSprite)
        .Field("thaughtsprite", &ShelfSetUp::thaughtsprite)
        .Field("Characters", &ShelfSetUp::Characters)
        .Operation("TreeSetup", &ShelfSetUp::TreeSetup)
        .Operation("GameFlow", &ShelfSetUp::GameFlow);
}

}  // namespace SuperMarket
