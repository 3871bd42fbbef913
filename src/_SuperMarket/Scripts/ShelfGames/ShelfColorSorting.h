#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"
#include "_SuperMarket/Scripts/ShelfGames/AllItemList.h"

namespace SuperMarket {

/// The colour sort: three pairs of colours, each pair two different colours; shelf k shows colour k and tray
/// group k (five items) one good of that colour. A colour may recur between pairs. The data tags trays and shelves
/// by group.
class ShelfColorSorting : public Engine::Component {
public:
    static constexpr int kPairs = 3;
    static constexpr int kItemsPerTray = 5;

    std::shared_ptr<AllItemList> allColorList;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> shelfColor;
    std::vector<Engine::Handle<Engine::Object>> trayObjects;
    std::vector<std::shared_ptr<AllItemList>> coloredObjects;

    void Start() override;
    /// Picks two different colours.
    void Colorsetup();
    void setup();

    const SpriteList& selectedColors() const { return SelectedColor; }
    const SpriteList& goods() const { return finalList; }

    static void Describe(Engine::Type<ShelfColorSorting>& type);

private:
    SpriteList allColorSprites;
    SpriteList SelectedColor;
    std::vector<std::string> colorName;
    SpriteList finalList;
};

}  // namespace SuperMarket
