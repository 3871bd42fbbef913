#pragma once

#include <memory>
#include <vector>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"
#include "_SuperMarket/Scripts/ShelfGames/AllItemList.h"

namespace SuperMarket {

/// The kind sort: six goods (the shopping list's with `wantsprites`, else `allItemList`'s), six of each on the tray
/// in order and one on each shelf's label. A pool of more than six is picked from at random; one of six is taken
/// as it stands. The data tags trays and shelves by group.
class ShelfSortingHandler : public Engine::Component {
public:
    static constexpr int kKinds = 6;
    static constexpr int kCopies = 6;

    std::shared_ptr<AllItemList> allItemList;
    std::vector<Engine::Handle<Engine::Object>> trayObjects;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> shelfSprite;
    bool wantsprites = false;

    void Start() override;
    void SelectSprites();
    void setup();

    const SpriteList& selected() const { return selectedSprites; }

    static void Describe(Engine::Type<ShelfSortingHandler>& type);

private:
    SpriteList allSprites;
    SpriteList selectedSprites;
    SpriteList finalList;
};

}  // namespace SuperMarket
