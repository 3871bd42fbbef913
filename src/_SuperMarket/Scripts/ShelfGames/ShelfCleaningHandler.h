#pragma once

#include <string>
#include <vector>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// Cleaning a shelf: `noOfOuterObjects` goods of the outer pool, each on the shelf three times fresh and once
/// spoilt (its twin of the same name in the inner pool). The fresh ones fit their three cart places, the spoilt one
/// a place tagged "Bad". The goods join the shopping list.
class ShelfCleaningHandler : public Engine::Component {
public:
    static constexpr int kFreshCopies = 3;
    static constexpr int kGroup = kFreshCopies + 1;  // three fresh, then the spoilt twin
    static constexpr float kShelfScale = 0.8f, kIconScale = 0.5f;
    static constexpr float kGrowTime = 0.5f, kMoveTime = 0.5f, kShrinkTime = 0.2f;
    static inline const std::string BadTag = "Bad";

    SpriteList selectedObjectSprites;
    std::vector<std::string> selectedObjectNames;
    SpriteList innerSprites;
    SpriteList outerSprites;
    SpriteList GoodSprites;
    SpriteList BadSprites;
    std::vector<Engine::Handle<Engine::Object>> ShelfItems;
    SpriteList FinalWantedSprites;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> trayIcons;
    int noOfOuterObjects = 3;
    std::vector<Engine::Handle<VexoBase::GameUtils::Scripts::Basic::Container>> cartContainers;
    Engine::Handle<Engine::Object> heightRef;
    Engine::Handle<Engine::SpriteRenderer> displayObject;

    void Start() override;
    void obj();
    void finalListSetup();
    void shelfSetUp();
    /// A right drop: the item grows back to full size, rises to `heightRef`, goes to `displayObject`, which then
    /// shrinks away.
    void RightAnswer(Engine::Object* objToTween);

    static void Describe(Engine::Type<ShelfCleaningHandler>& type);

private:
    SpriteList objectSprites;
    SpriteList availableObjectSprites;
    SpriteList availableInnerSprites;
    SpriteList availableOuterSprites;
};

}  // namespace SuperMarket
