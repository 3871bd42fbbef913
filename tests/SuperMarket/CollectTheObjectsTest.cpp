/*
 * Plays the collecting game on hand-built shelves, carts and banners, calling its components
 * directly. Data travels through statics: GameDataManager holds the list and the pool of pictures,
 * CTOGamePlaySetup places goods on the shelf, and CTOMoveObjectToTarget judges each one taken,
 * ticks its banner entry and flies it to a slot. The later tests follow the choice of a flow by
 * theme and the scene switches behind a blocking panel. Since the statics outlive a test, the
 * fixture resets them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "App/Application.h"
#include "Engine/Core/Node.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Fixtures.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "KidsAppPlugin/Modules/Behaviours/DragDropHandler.h"
#include "KidsAppPlugin/SceneTransitionEventHandler.h"
#include "_SuperMarket/Scripts/CollectTheObjects/CTOGamePlaySetup.h"
#include "_SuperMarket/Scripts/CollectTheObjects/CTOMoveObjectToTarget.h"
#include "_SuperMarket/Scripts/CollectTheObjects/CTOSetupListItem.h"
#include "_SuperMarket/Scripts/CollectTheObjects/GameFlowManager.h"
#include "_SuperMarket/Scripts/CollectTheObjects/SceneLoader.h"
#include "_SuperMarket/Scripts/CollectTheObjects/ThoughBubbleManager.h"
#include "_SuperMarket/Scripts/GameDataManager.h"
#include "_SuperMarket/Scripts/ObjectsData.h"

namespace {

using namespace SuperMarket::CollectTheObjects;
using SuperMarket::GameDataManager;
using SuperMarket::SpriteList;

// Only the address is set, and the tests count on name() giving its last part without the
// extension, such as "l0".
std::shared_ptr<Engine::Sprite> Picture(const std::string& name) {
    auto s = std::make_shared<Engine::Sprite>();
    s->address = "Assets/_SuperMarket/Sprites/AllSpriteAtlas/Main/" + name + ".png";
    return s;
}

// Both texts must occur in the same line; found in two different lines they do not count.
bool Logged(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
    });
}

class CollectTheObjectsTest : public Fixtures::RuntimeTest {
protected:
    CollectTheObjectsTest() {
        App::RegisterComponents();
        GameDataManager::Clear();
        KidsAppPlugin::SceneTransitionEventHandler::ResetFlag();
        CTOGamePlaySetup::itemToPlaceInShelf.clear();
        GameFlowManager::_flowIndex = GameFlowManager::_themeIndex = GameFlowManager::_totalGameScenes = 0;
    }
    ~CollectTheObjectsTest() override { GameDataManager::Clear(); }

    // Appends to three parallel lists, so index i means the same good in each. The string for "l0"
    // is "sl0", which is also the name of its shadow picture. A second call without a Clear would
    // repeat the names.
    void List(int count) {
        for (int i = 0; i < count; ++i) {
            auto p = Picture("l" + std::to_string(i));
            GameDataManager::listItemSprites.push_back(p);
            GameDataManager::listItemStrings.push_back("s" + p->name());
            GameDataManager::shadowListItemSprites.push_back(Picture("sl" + std::to_string(i)));
        }
    }
    static Engine::Object* Good(const std::shared_ptr<Engine::Sprite>& picture, Engine::Object* parent) {
        Engine::Object* o = Engine::Object::Create(picture->name(), parent);
        o->AddComponent<Engine::SpriteRenderer>()->sprite = picture;
        o->AddComponent<Engine::BoxCollider2D>();
        o->AddComponent<SuperMarket::ObjectsData>();
        return o;
    }
};

TEST_F(CollectTheObjectsTest, TheShelfHoldsTheListAndFillersInTwoEqualRowsEachItemWithTheDragRelay) {
    struct Case {
        int pool;
        size_t items;
    };
    // With 8 listed goods, a pool of 30 gives 28 fillers and leaves two out: 8 + 28 = 36. A pool
    // of 20 is used whole: 8 + 20 = 28.
    for (Case c : {Case{30, 36}, Case{20, 28}}) {
        SCOPED_TRACE("a pool of " + std::to_string(c.pool));
        // Needed in each round, as List and the loop below append to statics that still hold the
        // previous round's pictures.
        GameDataManager::Clear();
        List(8);
        for (int i = 0; i < c.pool; ++i) GameDataManager::allItemSprites.push_back(Picture("p" + std::to_string(i)));
        Engine::Object* root = Engine::Object::Create("Collect shelf");
        auto* shelf = root->AddComponent<CTOGamePlaySetup>();
        shelf->shelfsArray.emplace_back(Engine::Object::Create("Rows", root));
        shelf->shelfItemPrefab = std::make_shared<Engine::Template>();
        // The template has no DragDropHandler, so the one looked for on each item has to come from
        // the setup.
        shelf->shelfItemPrefab->data = std::make_shared<const Engine::Node>(
            Engine::ParseYaml("name: Good\ncomponents: {SpriteRenderer: {}, BoxCollider2D: {}}", "good.yaml"));
        // Filled before the setup call, which takes the listed goods from here.
        CTOGamePlaySetup::itemToPlaceInShelf = GameDataManager::listItemSprites;
        shelf->SetupAllGameSprites();

        Engine::Object* rows = shelf->shelfsArray.front().get();
        ASSERT_EQ(rows->childCount(), c.items);
        size_t top = 0, listed = 0;
        for (auto& item : rows->children()) {
            EXPECT_NE(item->GetComponent<DragDropHandler>(), nullptr);
            if (item->transform().localPosition().y == CTOGamePlaySetup::kTopRowY) ++top;
            // Listed pictures are named with an "l" and pool pictures with a "p", so the first
            // letter tells them apart.
            if (item->name()[0] == 'l') ++listed;
        }
        EXPECT_EQ(top, c.items / 2) << "both rows hold half";
        EXPECT_EQ(listed, 8u);
        ASSERT_NE(shelf->tutObject(), nullptr);
        EXPECT_EQ(shelf->tutObject()->name()[0], 'l') << "the hint taps a listed good";
        // Removes this round's shelf before the next one is built.
        Engine::Object::DestroyImmediate(root);
    }
}

TEST_F(CollectTheObjectsTest, RightGoodsTickAndFlyInWrongOnesAndSecondCopiesGoBackAndTheLastCompletesOnce) {
    List(2);
    Engine::Object* root = Engine::Object::Create("Collect shelf");
    auto* judge = root->AddComponent<CTOMoveObjectToTarget>();
    int completions = 0;
    judge->onGameComplete.AddListener([&] { ++completions; });
    Engine::Object* cart = Engine::Object::Create("Cart", root);
    // One slot for each listed good.
    for (int i = 0; i < 2; ++i) judge->refList.emplace_back(Engine::Object::Create("Slot", cart));
    auto* banner = root->AddComponent<CTOSetupListItem>();
    for (int i = 0; i < 2; ++i) {
        // The order of the children carries meaning: child 0 is the picture that turns grey and
        // child 1 the tick, hidden until its good is taken.
        Engine::Object* entry = Engine::Object::Create("Entry", root);
        Engine::Object::Create("Good", entry)->AddComponent<Engine::SpriteRenderer>();
        Engine::Object::Create("Tick", entry)->SetActive(false);
        banner->itemsBannerList.emplace_back(entry);
    }
    Engine::Object* shelf = Engine::Object::Create("Shelf", root);
    shelf->transform().SetLocalPosition(glm::vec3(0, 2, 0));
    Engine::Object* first = Good(GameDataManager::listItemSprites[0], shelf);
    // The same picture as the first good, so it matches the list but is one too many.
    Engine::Object* again = Good(GameDataManager::listItemSprites[0], shelf);
    Engine::Object* other = Good(Picture("p0"), shelf);
    Engine::Object* last = Good(GameDataManager::listItemSprites[1], shelf);
    // Gives the components their first frames before anything is clicked.
    Frames(2);

    // A good that went back hangs under the shelf again and has its collider on, so it can be
    // taken once more.
    auto wentBack = [&](Engine::Object* item) {
        EXPECT_EQ(item->parent(), shelf);
        EXPECT_TRUE(item->GetComponent<Engine::BoxCollider2D>()->enabled());
    };
    judge->OnItemClick({other}, cart);
    wentBack(other);
    judge->OnItemClick({first}, cart);
    // The good changes parent at the click; only the movement takes time.
    EXPECT_EQ(first->parent(), cart);
    EXPECT_FALSE(first->GetComponent<Engine::BoxCollider2D>()->enabled()) << "a flying good cannot be taken again";
    EXPECT_TRUE(banner->itemsBannerList[0]->child(1)->activeSelf());
    EXPECT_FALSE(banner->itemsBannerList[1]->child(1)->activeSelf());
    EXPECT_EQ(banner->itemsBannerList[0]->child(0)->GetComponent<Engine::SpriteRenderer>()->color.r,
              CTOMoveObjectToTarget::kGrey);
    // Its entry is ticked already, so a matching picture alone is no longer enough.
    judge->OnItemClick({again}, cart);
    wentBack(again);
    Frames(90);
    // The flight has had 90 frames to end, but one of two goods does not complete the list.
    EXPECT_EQ(completions, 0);
    judge->OnItemClick({last}, cart);
    // Two goods have used two slots, so the index is back at 0. The rejected clicks used none,
    // which is why the last good lands in slot 1.
    EXPECT_EQ(judge->index(), 0) << "the slots wrap round";
    Frames(90);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(judge->completed());
    EXPECT_EQ(last->transform().position(), judge->refList[1]->transform().position());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CollectTheObjectsTest, DataThatBreaksTheGamesLimitsIsNamedAndReadNoFurther) {
    Engine::Object* root = Engine::Object::Create("Collect shelf");
    // The list is still empty at this point; List fills it further down, for the other two
    // components.
    root->AddComponent<CTOSetupListItem>()->PopulateItemsList();
    EXPECT_TRUE(Logged(errors, "CTOSetupListItem", "shopping list is empty"));
    EXPECT_TRUE(CTOGamePlaySetup::itemToPlaceInShelf.empty());
    // It gets no slots, which it reports once frames run.
    root->AddComponent<CTOMoveObjectToTarget>();
    List(2);
    auto* intro = root->AddComponent<ThoughBubbleManager>();
    for (int i = 0; i < 4; ++i) {
        Engine::Object* place = Engine::Object::Create("Place", root);
        intro->ThoughtBubbleSprites.emplace_back(place->AddComponent<Engine::SpriteRenderer>());
    }
    Frames(2);
    EXPECT_TRUE(Logged(errors, "CTOMoveObjectToTarget", "no slot")) << testing::PrintToString(errors);
    EXPECT_TRUE(Logged(errors, "ThoughBubbleManager", "4 bubble places"));
    // The list does hold two pictures by now, so an empty place shows that the component stopped
    // at the wrong number of places.
    EXPECT_EQ(intro->ThoughtBubbleSprites[1]->sprite, nullptr) << "without list places nothing is shown";
}

class FlowTest : public CollectTheObjectsTest {
protected:
    FlowTest() {
        // Empty scenes, found by name; SelectionScene is where a finished flow returns to.
        for (const char* name : {"A", "B", "SelectionScene"})
            runtime.scenes().Register(-1, name, [](Engine::Scene&) {});
    }
    SceneLoader* MakeLoader() {
        Engine::Object* o = Engine::Object::Create("SceneLoader");
        auto* loader = o->AddComponent<SceneLoader>();
        loader->blockingPanel = Engine::Handle<Engine::Object>(Engine::Object::Create("Guard", o));
        return loader;
    }
    GameFlowManager* MakeFlow(const std::string& json) {
        auto* flow = Engine::Object::Create("GameFlowManager")->AddComponent<GameFlowManager>();
        auto text = std::make_shared<Engine::TextAsset>();
        text->text = json;
        // Assigned after the component is added, so callers run a frame before they use the flow.
        flow->gameFlowJson = text;
        return flow;
    }
};

TEST_F(FlowTest, TheLastFlowOfTheThemeIsChosenAndASecondCopyStartsTheFlowOver) {
    GameFlowManager* flow = MakeFlow(R"({"gameFlowDataArray": [
        {"theme": "Fruits", "gamePrefabsFlow": ["a", "b"]}, {"theme": "Toys", "gamePrefabsFlow": ["c", "d", "e"]},
        {"theme": "Fruits", "gamePrefabsFlow": ["f", "g", "h", "i"]}]})");
    Frames(1);
    struct Case {
        const char* theme;
        int index, total;
    };
    // Fruits stands at positions 0 and 2, and the later one wins with its 4 games. Bakery is not
    // in the data, so the values of the Toys case before it remain; the order of the cases
    // matters.
    for (Case c : {Case{"Fruits", 2, 4}, Case{"Toys", 1, 3}, Case{"Bakery", 1, 3}}) {
        GameDataManager::theme = c.theme;
        flow->StoreGameFlowData();
        EXPECT_EQ(GameFlowManager::_themeIndex, c.index) << c.theme;
        EXPECT_EQ(GameFlowManager::_totalGameScenes, c.total) << c.theme;
    }
    // Set away from 0 so that the restart can be seen.
    GameFlowManager::_flowIndex = 2;
    MakeFlow("{}");
    Frames(2);
    // The first manager stays the instance, although the arrival of the second one reset the
    // shared flow index.
    EXPECT_EQ(GameFlowManager::Instance(), flow);
    EXPECT_EQ(GameFlowManager::_flowIndex, 0);
}

TEST_F(FlowTest, ASwitchDuringASwitchIsIgnoredAndTheCoverWaitsForItsRevealWhenAsked) {
    SceneLoader* loader = MakeLoader();
    Frames(1);
    loader->SwitchScene("A");
    // Dropped and not queued: 60 frames later the active scene is still A.
    loader->SwitchScene("B");
    EXPECT_TRUE(loader->blockingPanel->activeSelf());
    KidsAppPlugin::SceneTransitionEventHandler handler;
    // The test itself reports the end of the loading animation; the fixture had reset that flag.
    handler.OnLoadingAnimationComplete();
    Frames(60);
    EXPECT_EQ(runtime.scenes().active().name(), "A");
    EXPECT_FALSE(loader->blockingPanel->activeSelf());
    EXPECT_FALSE(loader->switching());

    loader->SwitchSceneAndWait("B");
    Frames(60);
    EXPECT_EQ(runtime.scenes().active().name(), "B");
    // The scene has changed and the same 60 frames have passed, but here the panel waits for
    // RevealScene.
    EXPECT_TRUE(loader->blockingPanel->activeSelf()) << "the cover stays until it is revealed";
    loader->RevealScene();
    Frames(1);
    EXPECT_FALSE(loader->blockingPanel->activeSelf());

    // After the flow's last game, the theme choice comes back and the flow starts over.
    GameFlowManager* flow = MakeFlow("{}");
    Frames(1);
    GameFlowManager::_totalGameScenes = 3;
    // Equal to the total, which means that no game is left in the flow.
    GameFlowManager::_flowIndex = 3;
    // No scene of this name is registered; reaching SelectionScene without an error shows that the
    // name was not used.
    flow->ChangeScene("anything");
    Frames(60);
    EXPECT_EQ(runtime.scenes().active().name(), "SelectionScene");
    EXPECT_EQ(GameFlowManager::_flowIndex, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
