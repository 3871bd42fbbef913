#pragma once

#include <vector>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/Core/Hand_Tutorial/Scripts/HandTutorialHandler.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// Picking fruit: three kinds drawn from the pool hang on the tree, four of each, and each basket takes its own
/// kind. The picks go onto the shopping list for the produce games after it. What ends the game is bound in data.
class FruitCollectHandler : public Engine::Component {
public:
    static constexpr int numSelectedFruits = 3;
    static constexpr int numCollectedFruitsPerBasket = 4;
    static constexpr int numFruitsTransform = 12;

    SpriteList allFruits;                                         // the pool; picks are taken out of it
    std::vector<Engine::Handle<Engine::Object>> FruitsTransform;  // the fruits on the tree, each with a `Draggable`
    std::vector<Engine::Handle<Engine::Object>> refsPoints;       // the basket places, each with a `Container`
    std::vector<Engine::Handle<Engine::SpriteRenderer>> BasketsSprite;                    // one label a basket
    Engine::Handle<VexoBase::Core::Hand_Tutorial::Scripts::HandTutorialHandler> handTut;  // optional

    void Start() override;
    /// Picks the fruits, appends them to the list and hangs them on the tree. Data that breaks the limits (a pool of
    /// fewer than three, fewer than twelve fruits or places) is reported and set up as far as it goes.
    void TreeSetup();

    const SpriteList& selectedFruits() const { return selectedFruits_; }

    static void Describe(Engine::Type<FruitCollectHandler>& type);

private:
    SpriteList selectedFruits_;
    SpriteList FruitsCollected;
};

}  // namespace SuperMarket
