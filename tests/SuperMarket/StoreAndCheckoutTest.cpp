/*
 * Drives the shop's shuffle, catalogue parsing, billing counter, bag packing and home-placing
 * limits from small hand-built scenes. A test fills the static lists in GameDataManager, adds the
 * handler under test to a new object, wires its public fields and then runs frames so that its
 * start code sees them. The lists are shared by the whole process, so the fixture clears them
 * around each test. Results are read from the container's tag and accept flag, from the lists, and
 * from the log text captured in lines and errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "Engine/Core/Random.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Fixtures.h"
#include "Engine/Scene/Object.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "_SuperMarket/Scripts/BagPackingManager.h"
#include "_SuperMarket/Scripts/BillingGameHandler.h"
#include "_SuperMarket/Scripts/CTODataStorage.h"
#include "_SuperMarket/Scripts/GameDataManager.h"
#include "_SuperMarket/Scripts/ScanningThemeManager.h"

namespace {

using SuperMarket::CTODataStorage;
using SuperMarket::CTOFetchData;
using SuperMarket::GameDataManager;
using VexoBase::GameUtils::Scripts::Basic::Container;

// Sets just the address and loads no image. The tests rely on the sprite's name being the file
// stem: "apple" here later appears as the counter's tag "apple".
std::shared_ptr<Engine::Sprite> Picture(const std::string& name) {
    auto s = std::make_shared<Engine::Sprite>();
    s->address = "Assets/_SuperMarket/Sprites/AllSpriteAtlas/Test/" + name + ".png";
    return s;
}

// Clears the static lists on both sides: before, so a test starts with none, and after, so its
// sprites don't outlive it in them.
class StoreTest : public Fixtures::RuntimeTest {
protected:
    StoreTest() { GameDataManager::Clear(); }
    ~StoreTest() override { GameDataManager::Clear(); }

    // The collider goes on before the Container, so the object already has one when the Container
    // is added.
    Container* MakeContainer(const char* name) {
        Engine::Object* o = Engine::Object::Create(name);
        o->AddComponent<Engine::BoxCollider2D>();
        return o->AddComponent<Container>();
    }
};

TEST_F(StoreTest, TheForwardShuffleKeepsEveryElementAndLeavesShortListsAlone) {
    std::vector<int> empty, one{7};
    CTODataStorage::ShuffleList(empty);
    CTODataStorage::ShuffleList(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    // Twenty distinct values, sorted again after the shuffle, show that nothing was lost or
    // doubled. The shuffled order itself isn't checked, so the test holds for every random
    // outcome.
    std::vector<int> many(20);
    std::iota(many.begin(), many.end(), 0);
    auto sorted = many;
    CTODataStorage::ShuffleList(many);
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, sorted);
}

TEST_F(StoreTest, TheCatalogueReadsItsKeysAndLeavesAbsentOnesEmpty) {
    // "extra" and "unknown" must be skipped, while the missing downSpriteAtlas and
    // gameFlowDataArray come out empty. Below, a key that is present with the wrong type throws
    // instead.
    CTOFetchData data = CTOFetchData::Parse(
        R"({"eatablesDataArray": [{"eatableType": "Fruits", "mainSpriteAtlas": "FruitsMain", "extra": 1},
                                  {"eatableType": "Fruits", "mainSpriteAtlas": "Other"}],
            "unknown": true})",
        "test.json");
    ASSERT_EQ(data.eatablesDataArray.size(), 2u);
    EXPECT_EQ(data.eatablesDataArray[0].mainSpriteAtlas, "FruitsMain");
    EXPECT_EQ(data.eatablesDataArray[0].downSpriteAtlas, "");
    EXPECT_TRUE(data.gameFlowDataArray.empty());
    EXPECT_THROW(CTOFetchData::Parse(R"({"eatablesDataArray": 3})", "bad.json"), std::exception);
    EXPECT_EQ(CTODataStorage::AtlasAddress("FruitsMain"),
              "Assets/_SuperMarket/Sprites/AllSpriteAtlas/FruitsMain.spriteatlas");
}

TEST_F(StoreTest, TheBillingCheckoutAddsItsDownPicksLastAndTheCounterRefusesASecondItemUntilTheNextIsShown) {
    for (const char* n : {"apple", "pear", "plum"}) {
        GameDataManager::listItemSprites.push_back(Picture(n));
        GameDataManager::listItemStrings.push_back(std::string("s") + n);
    }
    // Three candidates for two picks, so the lists must grow from 3 to 3 + 2 = 5 entries.
    for (const char* n : {"kiwi", "lime", "fig"}) GameDataManager::allDownItemSprites.push_back(Picture(n));
    Engine::Object* root = Engine::Object::Create("BillingManager");
    auto* billing = root->AddComponent<SuperMarket::BillingGameHandler>();
    billing->noOfDownobjects = 2;
    Container* counter = MakeContainer("Counter");
    billing->CounterRefPoint = Engine::Handle<Container>(counter);
    Frames(2);
    ASSERT_EQ(GameDataManager::listItemSprites.size(), 5u);
    ASSERT_EQ(GameDataManager::listItemStrings.size(), 5u);
    // Which candidates get picked is left open. The check is that each added string still belongs
    // to the sprite at the same index.
    for (size_t i = 3; i < 5; ++i)
        EXPECT_EQ(GameDataManager::listItemStrings[i], "s" + GameDataManager::listItemSprites[i]->name());
    EXPECT_EQ(counter->GetTagToCompare(), "apple");
    EXPECT_TRUE(counter->acceptObjects);

    Engine::Object* item = Engine::Object::Create("Item");
    billing->TweenTrollyObject(item);
    EXPECT_FALSE(counter->acceptObjects) << "a second apple must not be taken while the first is scanned";
    // Long enough for the scan to end and the next item to be shown. With "pear" on the counter
    // the tracking index is 2, one past pear's own index of 1.
    Frames(180);
    EXPECT_EQ(counter->GetTagToCompare(), "pear");
    EXPECT_TRUE(counter->acceptObjects);
    EXPECT_EQ(billing->trackingIndex(), 2);

    Engine::Object* payment = Engine::Object::Create("Payment");
    payment->SetActive(false);
    billing->payementPrefab = Engine::Handle<Engine::Object>(payment);
    billing->payments();
    // The 2 s limit lies between 110 and 130 frames, which fits 60 frames a second: 2 s is 120
    // frames.
    Frames(110);
    EXPECT_FALSE(payment->activeSelf()) << "the payment step waits 2 s";
    Frames(20);
    EXPECT_TRUE(payment->activeSelf());

    Engine::Object::Create("Apple")->AddComponent<SuperMarket::Scanning_OnItemClick>()->Onclick();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Item Clicked = Apple"), lines.end());
}

TEST_F(StoreTest, TheBagAsksForEveryItemOnceAndRefusesDropsWhileOneIsPacked) {
    std::vector<std::string> names{"a", "b", "c", "d"};
    Engine::Object* root = Engine::Object::Create("Bag game");
    auto* packing = root->AddComponent<SuperMarket::BagPackingManager>();
    Container* bag = MakeContainer("Bag");
    packing->bag = Engine::Handle<Container>(bag);
    std::vector<Engine::Object*> items;
    // One pass fills three lists, so a sprite, its loose item and its packed twin share an index.
    for (const std::string& n : names) {
        GameDataManager::listItemSprites.push_back(Picture(n));
        Engine::Object* item = Engine::Object::Create("Item " + n);
        item->AddComponent<Engine::SpriteRenderer>();
        items.push_back(item);
        packing->allObjectList.emplace_back(item);
        packing->allObjectListOnBag.emplace_back(Engine::Object::Create("Packed " + n));
    }
    Frames(2);
    std::vector<std::string> asked;
    for (size_t k = 0; k < names.size(); ++k) {
        asked.push_back(bag->GetTagToCompare());
        EXPECT_TRUE(bag->acceptObjects);
        // The bag may ask in any order, so the item to hand over is looked up from the tag: "c"
        // gives index 2 and items[2].
        auto found = std::find(names.begin(), names.end(), asked.back());
        ASSERT_NE(found, names.end());
        packing->RightAnswer(items[size_t(found - names.begin())]);
        EXPECT_FALSE(bag->acceptObjects);
        // Gives the packing time to end; the next pass expects the bag to accept again.
        Frames(90);
    }
    // Sorted, the four tags must equal the four names, which rules out both a repeat and an
    // omission.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, names);
    EXPECT_EQ(packing->asked(), 4);
}

TEST_F(StoreTest, BrokenLimitsAreReportedWithTheGameAndTouchNothingOutOfRange) {
    GameDataManager::listItemSprites = {Picture("a"), Picture("b")};
    Engine::Object* root = Engine::Object::Create("Home game");
    auto* home = root->AddComponent<SuperMarket::MarKetToHomeHandler>();
    // One place for two sprites breaks the limit. The frames must pass without reading a second
    // place, and a single error line must name both the object and the list.
    home->refsPoints.emplace_back(Engine::Object::Create("Place"));
    Frames(2);
    bool named = false;
    for (const auto& line : errors)
        if (line.find("Home game") != std::string::npos && line.find("refsPoints") != std::string::npos) named = true;
    EXPECT_TRUE(named);
}

}  // namespace
