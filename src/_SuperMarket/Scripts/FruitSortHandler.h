#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Routine.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// Fresh and spoilt: one stage for each fruit of the list. Eight loose fruits fall in, four fresh ("Good") and four
/// of that fruit's spoilt looks ("Bad"), and the child sorts them into the fresh and the spoilt basket. The end of
/// a stage is bound in data to `onSequenceComplete`, which empties the baskets and brings the next fruit; after the
/// last fruit the baskets go and no stage follows.
class FruitSortHandler : public Engine::Component {
public:
    static constexpr int kDropPoints = 8, kFresh = 4, kLooks = 3, kStageChanges = 3;
    static constexpr float kFall = 8;                                              // units
    static constexpr float kSpawnWait = 0.001f, kFallMin = 0.3f, kFallMax = 1.5f;  // seconds
    static constexpr float kRiseTime = 0.5f, kBasketWait = 0.5f, kBasketTime = 1;  // seconds
    static constexpr int kTiltMin = -40, kTiltMax = 40;                            // degrees, the upper one left out
    static constexpr float kOutX = 25;                                             // units
    static inline const std::string Good = "Good", Bad = "Bad";

    std::vector<std::shared_ptr<Engine::Sprite>> BasketsSprite;            // not read
    std::vector<std::shared_ptr<Engine::Sprite>> BadFruitSprite;           // every spoilt look
    std::vector<Engine::Handle<Engine::Object>> refsPoints;                // the eight drop points
    std::vector<Engine::Handle<Engine::Object>> fruitrefs;                 // the basket slots
    std::vector<std::shared_ptr<Engine::Template>> FruitPrefab;            // loose fruits
    std::vector<Engine::Handle<Engine::Object>> fruitBaskets;              // fresh, spoilt
    std::vector<Engine::Handle<Engine::Object>> cartSprite;                // label 0 fresh, label 1 spoilt
    std::vector<Engine::Handle<Engine::SpriteRenderer>> finalcartsprites;  // 12
    std::vector<Engine::Handle<Engine::SpriteRenderer>> Finalcartsprite;
    Engine::Handle<VexoBase::GameUtils::Scripts::Counter> counter;
    float cratePos = 5;  // units from the middle to each basket

    void Start() override;
    void Update() override;

    void onSequenceComplete();
    void rotateonCorrect(Engine::Object* fruit);

    /// The names of the spoilt looks of a fruit picture's name: "B_" + the name without "Symbol_" + "_0" to "_2".
    static std::vector<std::string> SpoiltNames(const std::string& fruitName);

    int count() const { return count_; }
    const SpriteList& selectedBadFruits() const { return selectedBadFruits_; }
    const SpriteList& selectedFruits() const { return selectedFruits_; }

    static void Describe(Engine::Type<FruitSortHandler>& type);

private:
    void finalTransition();
    void selectingBadSprites();
    Engine::Routine Stage();

    SpriteList selectedFruits_;
    std::vector<std::string> selectedObjectNames;
    SpriteList selectedBadFruits_;
    bool iscomplete = true;
    int count_ = 0;
};

}  // namespace SuperMarket
