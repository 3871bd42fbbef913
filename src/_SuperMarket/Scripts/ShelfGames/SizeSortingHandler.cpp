/*
 * Picks a number of different goods from a pool and repeats the first few of them along the tray.
 * `Start` checks the sizes set in the data before it draws, and `setup` expands the picks into
 * `finalList`, whose entry i is the picture of tray item i.
 */
#include "_SuperMarket/Scripts/ShelfGames/SizeSortingHandler.h"

#include "_SuperMarket/Scripts/ShelfPicksInternal.h"

namespace SuperMarket {

void SizeSortingHandler::Start() {
    const SpriteList& pool = AllObjectList(allItemList);
    allSprites.insert(allSprites.end(), pool.begin(), pool.end());
    bool ok =
        WithinLimit(*this, int(allSprites.size()) >= noOfUniqueItems,
                    fmt::format("the pool holds {} goods; the size sort picks {}", allSprites.size(), noOfUniqueItems));
    // `ok` stands last so that this check is made even when the first one failed; with `ok` in
    // front, `&&` would skip it.
    ok = WithinLimit(*this, noOfLoops <= noOfUniqueItems,
                     fmt::format("{} groups are to be shown of {} picks", noOfLoops, noOfUniqueItems)) &&
         ok;
    if (!ok) return;
    selectedSprites = PickDistinct(allSprites, noOfUniqueItems);
    setup();
}

void SizeSortingHandler::setup() {
    // For example, 2 groups of 5 put pick 0 on items 0 to 4 and pick 1 on items 5 to 9. Picks
    // beyond `noOfLoops` are not shown.
    for (int k = 0; k < noOfLoops && k < int(selectedSprites.size()); ++k)
        for (int c = 0; c < noOfLoopsForObjects; ++c) finalList.push_back(selectedSprites[size_t(k)]);
    // Tray items past the end of `finalList` keep the picture they had.
    for (size_t i = 0; i < trayObjects.size() && i < finalList.size(); ++i) ShowOn(trayObjects[i], finalList[i]);
}

void SizeSortingHandler::Describe(Engine::Type<SizeSortingHandler>& type) {
    type.Field("allItemList", &SizeSortingHandler::allItemList)
        .Field("trayObjects", &SizeSortingHandler::trayObjects)
        .Field("noOfUniqueItems", &SizeSortingHandler::noOfUniqueItems)
        .Field("noOfLoops", &SizeSortingHandler::noOfLoops)
        .Field("noOfLoopsForObjects", &SizeSortingHandler::noOfLoopsForObjects)
        .Operation("setup", &SizeSortingHandler::setup);
}

}  // namespace SuperMarket
