#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// Stocking the shelves: for each good k of the shopping list, cart items 4k to 4k + 3 show it and fit shelf
/// places 4k to 4k + 3, which show it too; cart icon k shows it.
class FinalShelfHandler : public Engine::Component {
public:
    static constexpr int kPerGood = 4;

    SpriteList selectedSprites;
    SpriteList wantedSprites;
    std::vector<Engine::Handle<Engine::Object>> cartObjects;
    std::vector<Engine::Handle<Engine::Object>> shelfObjects;
    std::vector<Engine::Handle<Engine::Object>> cartSprites;

    void Start() override;
    void WantedSpriteList();
    void ShelfObjectSetup();

    static void Describe(Engine::Type<FinalShelfHandler>& type);
};

}  // namespace SuperMarket
