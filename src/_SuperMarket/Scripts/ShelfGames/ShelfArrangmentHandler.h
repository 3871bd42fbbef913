#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"
#include "_SuperMarket/Scripts/ShelfGames/AllItemList.h"

namespace SuperMarket {

/// Arranging: picks `noOfObjects` goods of the shopping list; shelf k shows pick k on its eight places and tray
/// group k (four items) shows it too. The data tags trays and shelves by group.
class ShelfArrangmentHandler : public Engine::Component {
public:
    static constexpr int kGroups = 3;
    static constexpr int kPlacesPerShelf = 8, kItemsPerTray = 4;

    SpriteList allSprites;
    int noOfObjects = kGroups;
    std::shared_ptr<AllItemList> AllSprites;
    SpriteList selectedObjectSprites1;
    std::vector<Engine::Handle<Engine::Object>> refsPoints;
    std::vector<Engine::Handle<Engine::Object>> trayObjects;

    void Start() override;
    /// Shelves and trays show the picks.
    void ShelfSetup();
    /// Group k (k below `noOfLoops`) of `noOfObjects` entries of `objectsArray` shows pick k.
    void SpritesSetup(int noOfLoops, int noOfObjects, const std::vector<Engine::Handle<Engine::Object>>& objectsArray);

    static void Describe(Engine::Type<ShelfArrangmentHandler>& type);
};

}  // namespace SuperMarket
