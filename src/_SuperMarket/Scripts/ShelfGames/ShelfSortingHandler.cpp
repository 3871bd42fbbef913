/*
 * Chooses six goods from one of two pools, lays out six copies of each on the tray and labels the
 * shelves with them. `Start` copies the pool and checks its size, `SelectSprites` narrows it to
 * `selectedSprites`, and `setup` reads that selection for tray and labels alike, so it has to run
 * after the selection.
 */
#include "_SuperMarket/Scripts/ShelfGames/ShelfSortingHandler.h"

#include "_SuperMarket/Scripts/ShelfPicksInternal.h"

namespace SuperMarket {

void ShelfSortingHandler::Start() {
    // A missing `allItemList` gives an empty pool, which then ends at the size check.
    const SpriteList& pool = wantsprites ? GameDataManager::listItemSprites : AllObjectList(allItemList);
    allSprites.insert(allSprites.end(), pool.begin(), pool.end());
    if (!WithinLimit(*this, int(allSprites.size()) >= kKinds,
                     fmt::format("the pool holds {} goods; the kind sort needs {}", allSprites.size(), kKinds)))
        return;
    SelectSprites();
    setup();
}

void ShelfSortingHandler::SelectSprites() {
    // After the check in `Start`, the other branch means exactly six goods, which keep the pool's
    // order instead of a random one.
    if (int(allSprites.size()) > kKinds) {
        Engine::Log::Info("else use nhi hua");
        selectedSprites = PickDistinct(allSprites, kKinds);
    } else {
        Engine::Log::Info("else use hua");
        selectedSprites = allSprites;
    }
}

void ShelfSortingHandler::setup() {
    // Builds up to 6 * 6 = 36 entries, copies side by side: tray item 13 falls in group 13 / 6 = 2
    // and shows good 2.
    for (size_t k = 0; k < selectedSprites.size() && k < size_t(kKinds); ++k)
        for (int c = 0; c < kCopies; ++c) finalList.push_back(selectedSprites[k]);
    for (size_t i = 0; i < trayObjects.size() && i < finalList.size(); ++i) ShowOn(trayObjects[i], finalList[i]);
    for (size_t k = 0; k < shelfSprite.size() && k < selectedSprites.size(); ++k)
        if (shelfSprite[k]) shelfSprite[k]->sprite = selectedSprites[k];
}

void ShelfSortingHandler::Describe(Engine::Type<ShelfSortingHandler>& type) {
    type.Field("allItemList", &ShelfSortingHandler::allItemList)
        .Field("trayObjects", &ShelfSortingHandler::trayObjects)
        .Field("shelfSprite", &ShelfSortingHandler::shelfSprite)
        .Field("wantsprites", &ShelfSortingHandler::wantsprites)
        .Operation("SelectSprites", &ShelfSortingHandler::SelectSprites)
        .Operation("setup", &ShelfSortingHandler::setup);
}

}  // namespace SuperMarket
