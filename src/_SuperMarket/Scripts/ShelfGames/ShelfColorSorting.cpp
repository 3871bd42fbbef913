/*
 * Draws colours in pairs, finds for each the list of goods that bears the colour's name, and takes
 * one random good from it. `Start` calls `Colorsetup` once per pair, which appends to
 * `SelectedColor` and `colorName` in step, then builds `finalList` from the names. `setup` comes
 * last, as it reads both results: goods go to the tray items, colours to the shelves.
 */
#include "_SuperMarket/Scripts/ShelfGames/ShelfColorSorting.h"

#include "_SuperMarket/Scripts/ShelfPicksInternal.h"

namespace SuperMarket {

void ShelfColorSorting::Start() {
    const SpriteList& colours = AllObjectList(allColorList);
    allColorSprites.insert(allColorSprites.end(), colours.begin(), colours.end());
    // A pair needs two different colours, so a shorter list, or a missing one, which counts as
    // empty, ends the setup here.
    if (!WithinLimit(*this, allColorSprites.size() >= 2,
                     fmt::format("the colour list holds {} colours; a pair needs 2", allColorSprites.size())))
        return;
    // Each call draws from the whole colour list again and appends two entries, so three calls
    // leave six colours.
    for (int pair = 0; pair < kPairs; ++pair) Colorsetup();
    for (const std::string& name : colorName) {
        // The link between a colour and its goods is the name alone: the colour picture's name
        // must equal the list's. Null lists are passed over and the first match counts.
        auto found = std::find_if(coloredObjects.begin(), coloredObjects.end(),
                                  [&](const std::shared_ptr<AllItemList>& l) { return l && l->name() == name; });
        if (found == coloredObjects.end()) continue;
        Engine::Log::Info("{}", (*found)->name());
        const SpriteList& goods = AllObjectList(*found);
        if (!WithinLimit(*this, !goods.empty(), fmt::format("the goods of colour {} are empty", name))) continue;
        finalList.push_back(goods[size_t(Engine::Random::Shared().Range(0, int(goods.size())))]);
    }
    // With six goods this asks for 6 * 5 = 30 tray items. With fewer, `setup` still runs and fills
    // those present.
    WithinLimit(*this, trayObjects.size() >= finalList.size() * kItemsPerTray,
                fmt::format("there are {} tray items; the colour sort needs {}", trayObjects.size(),
                            finalList.size() * kItemsPerTray));
    setup();
}

void ShelfColorSorting::Colorsetup() {
    SpriteList picks = PickDistinct(allColorSprites, 2);
    for (const auto& colour : picks) {
        SelectedColor.push_back(colour);
        colorName.push_back(colour->name());
    }
}

void ShelfColorSorting::setup() {
    // Five items in a row share a good: item 3 of group 2 is 2 * 5 + 3 = 13.
    for (size_t k = 0; k < finalList.size(); ++k)
        for (size_t j = 0; j < size_t(kItemsPerTray); ++j)
            if (size_t at = k * kItemsPerTray + j; at < trayObjects.size()) ShowOn(trayObjects[at], finalList[k]);
    for (size_t k = 0; k < shelfColor.size() && k < SelectedColor.size(); ++k)
        if (shelfColor[k]) shelfColor[k]->sprite = SelectedColor[k];
}

void ShelfColorSorting::Describe(Engine::Type<ShelfColorSorting>& type) {
    type.Field("allColorList", &ShelfColorSorting::allColorList)
        .Field("shelfColor", &ShelfColorSorting::shelfColor)
        .Field("trayObjects", &ShelfColorSorting::trayObjects)
        .Field("coloredObjects", &ShelfColorSorting::coloredObjects)
        .Operation("Colorsetup", &ShelfColorSorting::Colorsetup)
        .Operation("setup", &ShelfColorSorting::setup);
}

}  // namespace SuperMarket
