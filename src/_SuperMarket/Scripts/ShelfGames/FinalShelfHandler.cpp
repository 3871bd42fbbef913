/*
 * Takes the shared shopping list and spreads each good over a run of cart items, the shelf places
 * with the same indices and one cart icon. `Start` copies the list first, so the list has to be
 * filled before then. `WantedSpriteList` sets pictures and tags and records one entry per place in
 * `wantedSprites`; `ShelfObjectSetup` then reads that record to picture the shelf, so the two must
 * run in this order.
 */
#include "_SuperMarket/Scripts/ShelfGames/FinalShelfHandler.h"

#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/ShelfPicksInternal.h"

namespace SuperMarket {
namespace {
using VexoBase::GameUtils::Scripts::Basic::Container;
using VexoBase::GameUtils::Scripts::Basic::Draggable;
}  // namespace

void FinalShelfHandler::Start() {
    const auto& list = GameDataManager::listItemSprites;
    selectedSprites.insert(selectedSprites.end(), list.begin(), list.end());
    size_t need = selectedSprites.size() * kPerGood;
    // The result is not used: a shortfall does not stop the setup, and the loops below fill the
    // entries that exist. A list of 3 goods asks for 12 cart items, 12 shelf places and 3 icons.
    WithinLimit(
        *this, cartObjects.size() >= need && shelfObjects.size() >= need && cartSprites.size() >= list.size(),
        fmt::format("a list of {} goods needs {} cart items, {} shelf places and {} cart icons; there are {}, "
                    "{} and {}",
                    list.size(), need, need, list.size(), cartObjects.size(), shelfObjects.size(), cartSprites.size()));
    WantedSpriteList();
    ShelfObjectSetup();
}

void FinalShelfHandler::WantedSpriteList() {
    for (size_t k = 0; k < selectedSprites.size(); ++k) {
        const auto& good = selectedSprites[k];
        for (size_t j = 0; j < size_t(kPerGood); ++j) {
            // One index serves both arrays, which is what pairs item and place: copy 1 of good 2
            // is at 2 * 4 + 1 = 9 in each.
            size_t at = k * kPerGood + j;
            if (at < cartObjects.size() && cartObjects[at]) {
                ShowOn(cartObjects[at], good);
                if (auto* d = cartObjects[at]->GetComponent<Draggable>()) d->SetTagToCompare(good->name());
            }
            if (at < shelfObjects.size() && shelfObjects[at])
                if (auto* c = shelfObjects[at]->GetComponent<Container>()) c->SetTagToCompare(good->name());
            // Pushed even when the item or place is absent, so that entry i still belongs to shelf
            // place i.
            wantedSprites.push_back(good);
        }
        if (k < cartSprites.size()) ShowOn(cartSprites[k], good);
    }
}

// Does nothing while `wantedSprites` is empty; places beyond its end keep their picture.
void FinalShelfHandler::ShelfObjectSetup() {
    for (size_t i = 0; i < shelfObjects.size() && i < wantedSprites.size(); ++i)
        ShowOn(shelfObjects[i], wantedSprites[i]);
}

void FinalShelfHandler::Describe(Engine::Type<FinalShelfHandler>& type) {
    type.Field("selectedSprites", &FinalShelfHandler::selectedSprites)
        .Field("wantedSprites", &FinalShelfHandler::wantedSprites)
        .Field("cartObjects", &FinalShelfHandler::cartObjects)
        .Field("shelfObjects", &FinalShelfHandler::shelfObjects)
        .Field("cartSprites", &FinalShelfHandler::cartSprites)
        .Operation("WantedSpriteList", &FinalShelfHandler::WantedSpriteList)
        .Operation("ShelfObjectSetup", &FinalShelfHandler::ShelfObjectSetup);
}

}  // namespace SuperMarket
