#pragma once

#include <vector>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// Packing fruit: for each fruit of the list in turn a cart of six comes in beside an empty box, and the child packs
/// the box. The stages advance through the handlers that the data binds (`BoxMoveOut`, `increaseindex`, `BoxMove`,
/// `finalmove`); the first comes in by itself.
class FruitPackingHandler : public Engine::Component {
public:
    static constexpr float BoxMoveDuration = 1.0f, BoxMoveDelay = 0.5f;     // seconds
    static constexpr float FinalMoveDuration = 1.5f, FinalMoveOffset = 10;  // seconds, units
    static constexpr int kPlacesPerFruit = 6, kFinalPerFruit = 6, kStages = 3;
    static constexpr float kCartY = -2, kBoxY = 0, kOutX = 25;  // units

    std::vector<Engine::Handle<Engine::Object>> fruitCarts;  // one a stage
    std::vector<Engine::Handle<Engine::Object>> fruitBoxs;   // one a stage
    std::vector<Engine::Handle<Engine::Object>> fruitrefs;   // six fruit places a fruit
    std::vector<Engine::Handle<Engine::Object>> cartSprite;  // one label a fruit, refreshed each frame
    std::vector<Engine::Handle<Engine::Object>> finalCart;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> finalcartsprites;  // 18
    Engine::Handle<VexoBase::GameUtils::Scripts::Counter> counter;

    void Awake() override;
    void Start() override;
    void Update() override;

    void BoxMove();
    void BoxMoveOut();
    void increaseindex();
    void finalmove();

    int index() const { return index_; }
    const SpriteList& selectedFruits() const { return selectedFruits_; }

    static void Describe(Engine::Type<FruitPackingHandler>& type);

private:
    void finalTransition();
    void FruitPackingSetup();

    SpriteList selectedFruits_;
    bool isComplete = false;
    int index_ = -1;
};

}  // namespace SuperMarket
