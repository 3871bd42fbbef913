#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"
#include "_SuperMarket/Scripts/ShelfGames/AllItemList.h"

namespace SuperMarket {

/// The size sort: `noOfUniqueItems` goods of `allItemList`; tray objects show pick k in group k of
/// `noOfLoopsForObjects`. Their sizes, and the tags that pair them with the places, come from the data.
class SizeSortingHandler : public Engine::Component {
public:
    std::shared_ptr<AllItemList> allItemList;
    std::vector<Engine::Handle<Engine::Object>> trayObjects;
    int noOfUniqueItems = 3;
    int noOfLoops = 0;
    int noOfLoopsForObjects = 0;

    void Start() override;
    /// The tray objects show the picks, group by group.
    void setup();

    const SpriteList& selected() const { return selectedSprites; }

    static void Describe(Engine::Type<SizeSortingHandler>& type);

private:
    SpriteList allSprites;
    SpriteList selectedSprites;
    SpriteList finalList;
};

}  // namespace SuperMarket
