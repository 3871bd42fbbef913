#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "_SuperMarket/Scripts/GameDataManager.h"
#include "_SuperMarket/Scripts/ShelfGames/AllItemList.h"

namespace SuperMarket {

/// The flight of a right good into a cart slot: its z to 0, up to `liftY` over `liftTime`, then into `slot` (when
/// there is one) over `flyTime`; its box collider goes off at once, so it can no longer be touched. `onLifted` and
/// `onArrived` run as the stages end.
void FlyIntoSlot(Engine::Object& item, float liftY, const Engine::Object* slot, float liftTime, float flyTime,
                 std::function<void()> onLifted = {}, std::function<void()> onArrived = {});

/// The odd-one-out shelves: three shelves of eight places, each with six of one good of the theme's outer pool and
/// two of another. The cart's slots take the odd goods, two slots for each; a right good flies into the next slot.
/// The six goods join the shopping list, the three "same" ones first.
class ShelfSpawnMove : public Engine::Component {
public:
    static constexpr int kShelves = 3;
    static constexpr int kPlacesPerShelf = 8;
    static constexpr int kSameCopies = 6, kOddCopies = 2;
    static constexpr int kPicks = 2 * kShelves;
    static constexpr int kCartSlots = kOddCopies * kShelves;
    static constexpr float kLift = 0.1f;                       // above the lift marker
    static constexpr float kLiftTime = 0.5f, kFlyTime = 0.5f;  // seconds

    std::vector<Engine::Handle<VexoBase::GameUtils::Scripts::Basic::Container>> refsPoints;
    std::vector<Engine::Handle<Engine::Object>> ShelfrefsPoints;
    SpriteList selectedObjectSprites1;
    SpriteList selectedObjectSprites2;
    SpriteList FinalList;
    Engine::Handle<Engine::Object> Cart;
    Engine::Handle<Engine::Object> startpos;
    std::shared_ptr<AllItemList> scriptableObject;  // not read
    SpriteList storageList;

    /// The set-up: picks, shelf places, cart tags, the shopping list.
    void Start() override;

    void obj();
    void SelectSprites();
    void shelfSetup();
    void contagCompare();
    /// Moves the given item into the next cart slot.
    void corredtAns(Engine::Object* item);
    /// Lifts the item to just above `startPos` and flies it into the next cart slot; it can no longer be touched.
    void ApplyTween_RightAns(Engine::Object* objToTween, glm::vec3 startPos, glm::vec3 endPos);

    int nextSlot() const { return _index; }

    static void Describe(Engine::Type<ShelfSpawnMove>& type);

private:
    int noOfShelf = kShelves;
    int _index = 0;
    SpriteList allSprite;
    int index = 0;
};

/// On each odd-one-out shelf item: relays its right drop to the shelves and resets its size.
class CorrectAns : public Engine::Component {
public:
    static constexpr float kResetTime = 0.1f;

    Engine::Handle<ShelfSpawnMove> shelfSpawnMove;
    Engine::Handle<Engine::Object> Cart;
    Engine::Handle<Engine::Object> startpos;
    std::shared_ptr<Engine::AudioClip> wrong1;

    /// Finds "SpawnAndMove", "Cart" and "StartPos" where the data left them empty.
    void Awake() override;
    void Start() override;
    void corredtAns();
    void resetSize();

    static void Describe(Engine::Type<CorrectAns>& type);
};

}  // namespace SuperMarket
