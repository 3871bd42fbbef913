/*
 * Draws a few goods from the shopping list and shows the same draw on the shelves and on the
 * trays. `Start` copies the list, checks that it is long enough and stores the picks in
 * `selectedObjectSprites1`; `ShelfSetup` then runs `SpritesSetup` once for the shelf places and
 * once for the tray items. Since both passes read the same picks in the same order, shelf k and
 * tray group k show the same good.
 */
#include "_SuperMarket/Scripts/ShelfGames/ShelfArrangmentHandler.h"

#include "_SuperMarket/Scripts/ShelfPicksInternal.h"

namespace SuperMarket {

void ShelfArrangmentHandler::Start() {
    const auto& list = GameDataManager::listItemSprites;
    allSprites.insert(allSprites.end(), list.begin(), list.end());
    // Too short a list ends the setup here, before any pick is made or picture changed.
    if (!WithinLimit(
            *this, int(allSprites.size()) >= noOfObjects,
            fmt::format("the shopping list holds {} goods; arranging needs {}", allSprites.size(), noOfObjects)))
        return;
    selectedObjectSprites1 = PickDistinct(allSprites, noOfObjects);
    ShelfSetup();
}

void ShelfArrangmentHandler::ShelfSetup() {
    // Neither check in this method stops it. The full layout is 3 * 8 = 24 shelf places and 3 * 4
    // = 12 tray items; with fewer, `SpritesSetup` skips the indices that are not there.
    WithinLimit(
        *this, int(refsPoints.size()) >= kGroups * kPlacesPerShelf,
        fmt::format("there are {} shelf places; arranging needs {}", refsPoints.size(), kGroups * kPlacesPerShelf));
    WithinLimit(
        *this, int(trayObjects.size()) >= kGroups * kItemsPerTray,
        fmt::format("there are {} tray items; arranging needs {}", trayObjects.size(), kGroups * kItemsPerTray));
    SpritesSetup(kGroups, kPlacesPerShelf, refsPoints);
    SpritesSetup(kGroups, kItemsPerTray, trayObjects);
}

void ShelfArrangmentHandler::SpritesSetup(int noOfLoops, int groupSize,
                                          const std::vector<Engine::Handle<Engine::Object>>& objectsArray) {
    // The number of picks also bounds the groups, as `noOfObjects` can be set below `kGroups`:
    // with 2 picks, shelf 2 (places 16 to 23) is left as it was.
    for (int k = 0; k < noOfLoops && k < int(selectedObjectSprites1.size()); ++k)
        for (int j = 0; j < groupSize; ++j) {
            // Groups lie one after another in the flat array: place 3 of shelf 2 is 2 * 8 + 3 =
            // 19.
            size_t at = size_t(k * groupSize + j);
            if (at < objectsArray.size()) ShowOn(objectsArray[at], selectedObjectSprites1[size_t(k)]);
        }
}

void ShelfArrangmentHandler::Describe(Engine::Type<ShelfArrangmentHandler>& type) {
    type.Field("allSprites", &ShelfArrangmentHandler::allSprites)
        .Field("noOfObjects", &ShelfArrangmentHandler::noOfObjects)
        .Field("AllSprites", &ShelfArrangmentHandler::AllSprites)
        .Field("selectedObjectSprites1", &ShelfArrangmentHandler::selectedObjectSprites1)
        .Field("refsPoints", &ShelfArrangmentHandler::refsPoints)
        .Field("trayObjects", &ShelfArrangmentHandler::trayObjects)
        .Operation("ShelfSetup", &ShelfArrangmentHandler::ShelfSetup);
}

}  // namespace SuperMarket
