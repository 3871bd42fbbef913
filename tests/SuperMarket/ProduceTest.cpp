/*
 * Runs the produce mini-games (picking, packing, sorting, weighing) headless and checks what each
 * leaves on its scene objects. A test fills the shared shopping list, builds a small object tree
 * by hand, wires it into a handler's fields and then steps frames, during which the handler sets
 * itself up from those fields. Wiring must therefore come before the first frame. The list is
 * static state, so the fixture empties it around each test, and it gathers error log lines so that
 * a test can demand silence or a particular message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Node.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Fixtures.h"
#include "Engine/Scene/Object.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/FruitCollectHandler.h"
#include "_SuperMarket/Scripts/FruitPackingHandler.h"
#include "_SuperMarket/Scripts/FruitSortHandler.h"
#include "_SuperMarket/Scripts/GameDataManager.h"
#include "_SuperMarket/Scripts/WeighingScaleHandler.h"

namespace {

using SuperMarket::GameDataManager;
using VexoBase::GameUtils::Scripts::Basic::Container;
using VexoBase::GameUtils::Scripts::Basic::Draggable;

// Only the address is set, with no image behind it. The handlers and tests go by name(), which
// comes from the file part of the address: Picture("pear") is named "pear".
std::shared_ptr<Engine::Sprite> Picture(const std::string& name) {
    auto s = std::make_shared<Engine::Sprite>();
    s->address = "Assets/_SuperMarket/Sprites/AllSpriteAtlas/Fruits/" + name + ".png";
    return s;
}

// Keeps one test's list and log from reaching the next: both are set up in the constructor and
// undone in the destructor.
class ProduceTest : public Fixtures::RuntimeTest {
protected:
    ProduceTest() {
        App::RegisterComponents();
        GameDataManager::Clear();
        // The callback holds this, so it must be removed before the fixture dies. The destructor
        // body does that while errors still exists, as members are destroyed only after the body
        // has run.
        listener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
            // The text arrives as a view, so emplace_back makes a string of its own to keep past
            // the call.
            if (level == Engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~ProduceTest() override {
        Engine::Log::RemoveListener(listener);
        GameDataManager::Clear();
    }
    // Gives an object a picture and a collider, then exactly one role: a Container that receives,
    // or a Draggable that is moved.
    Engine::Object* Place(Engine::Object* parent, bool container) {
        Engine::Object* o = Engine::Object::Create("Place", parent);
        o->AddComponent<Engine::SpriteRenderer>();
        o->AddComponent<Engine::BoxCollider2D>();
        if (container)
            o->AddComponent<Container>();
        else
            o->AddComponent<Draggable>();
        return o;
    }
    // Appends to the list and does not replace it, so a second call would add to the first.
    void List(std::vector<std::string> names) {
        for (auto& n : names) GameDataManager::listItemSprites.push_back(Picture(n));
    }

    std::vector<std::string> errors;
    int listener = 0;
};

TEST_F(ProduceTest, PickingAppendsThreeFruitsInPickOrderAndEachBasketTakesOnlyItsOwn) {
    // One entry is already there, so the picks must land behind it: 1 + 3 = 4 entries, with pick k
    // at index k + 1.
    List({"bread"});
    Engine::Object* root = Engine::Object::Create("Picking");
    auto* picking = root->AddComponent<SuperMarket::FruitCollectHandler>();
    for (const char* n : {"apple", "pear", "plum", "kiwi", "fig"}) picking->allFruits.push_back(Picture(n));
    // Twelve fruits and twelve places make four of each for every one of the three picks.
    for (int i = 0; i < 12; ++i) {
        picking->FruitsTransform.emplace_back(Place(root, false));
        picking->refsPoints.emplace_back(Place(root, true));
    }
    for (int k = 0; k < 3; ++k)
        picking->BasketsSprite.emplace_back(Place(root, true)->GetComponent<Engine::SpriteRenderer>());
    Frames(2);
    const auto& picked = picking->selectedFruits();
    // A fatal check, because the loop below indexes picked and the list without looking at their
    // sizes.
    ASSERT_EQ(picked.size(), 3u);
    ASSERT_EQ(GameDataManager::listItemSprites.size(), 4u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(GameDataManager::listItemSprites[k + 1], picked[k]);
        EXPECT_EQ(picking->BasketsSprite[k]->sprite, picked[k]);
        // Each pick owns a run of four: k = 1 covers indexes 4 to 7.
        for (size_t i = 4 * k; i < 4 * k + 4; ++i) {
            EXPECT_EQ(picking->FruitsTransform[i]->GetComponent<Draggable>()->GetTagToCompare(), picked[k]->name());
            EXPECT_EQ(picking->refsPoints[i]->GetComponent<Container>()->GetTagToCompare(), picked[k]->name());
        }
    }
    EXPECT_EQ(picking->allFruits.size(), 2u) << "the picks are taken out of the pool";
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProduceTest, APoolTooSmallToPickFromIsReportedWithTheGame) {
    Engine::Object* root = Engine::Object::Create("Small orchard");
    auto* picking = root->AddComponent<SuperMarket::FruitCollectHandler>();
    // One fruit where three are wanted. The handler still takes what there is, and the error
    // carries the name of the game's root object so that the faulty scene can be found.
    picking->allFruits.push_back(Picture("apple"));
    Frames(2);
    EXPECT_EQ(picking->selectedFruits().size(), 1u);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("Small orchard"), std::string::npos);
}

TEST_F(ProduceTest, SpoiltLooksAreNamedAfterTheFruitWithoutItsSymbolPrefix) {
    struct Case {
        const char* fruit;
        const char* first;
    };
    // The three inputs cover a prefix, no prefix and a doubled prefix. All leading copies of
    // "Symbol_" go, so "Symbol_Symbol_fig" gives "B_fig_0".
    for (Case c : {Case{"Symbol_pear", "B_pear_0"}, Case{"pear", "B_pear_0"}, Case{"Symbol_Symbol_fig", "B_fig_0"}}) {
        auto names = SuperMarket::FruitSortHandler::SpoiltNames(c.fruit);
        ASSERT_EQ(names.size(), 3u);
        EXPECT_EQ(names[0], c.first);
        EXPECT_EQ(names[2].back(), '2');
    }
}

TEST_F(ProduceTest, PackingBringsOneBoxAStageAndNothingAfterTheThird) {
    List({"apple", "pear", "plum"});
    Engine::Object* root = Engine::Object::Create("Packing");
    auto* packing = root->AddComponent<SuperMarket::FruitPackingHandler>();
    for (int k = 0; k < 3; ++k) {
        packing->fruitCarts.emplace_back(Engine::Object::Create("Cart", root));
        packing->fruitBoxs.emplace_back(Engine::Object::Create("Box", root));
        // Boxes wait at y = -12, so a box that was never brought can be told by its height later
        // on.
        packing->fruitBoxs.back()->transform().SetPosition(glm::vec3(0, -12, 0));
    }
    for (int i = 0; i < 18; ++i) packing->fruitrefs.emplace_back(Place(root, false));
    Frames(2);
    EXPECT_EQ(packing->index(), 0);
    // Place 7 lies in the second run of six among the 18 places, and it shows the second fruit of
    // the list.
    EXPECT_EQ(packing->fruitrefs[7]->GetComponent<Engine::SpriteRenderer>()->sprite->name(), "pear");
    Frames(120);
    EXPECT_NEAR(packing->fruitBoxs[0]->transform().position().y, 0, 0.01f);
    // The index goes from 0 to 3, one past the last box, with no BoxMove between the steps. Box 1
    // was thus never called for and must still be at its starting height.
    for (int stage = 0; stage < 3; ++stage) packing->increaseindex();
    packing->BoxMove();
    Frames(120);
    for (auto& box : packing->fruitBoxs) EXPECT_NE(box->transform().position().y, 5.0f);
    EXPECT_NEAR(packing->fruitBoxs[1]->transform().position().y, -12, 0.01f) << "index 3 brings no box";
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProduceTest, TheSortPutsFourFreshAndFourSpoiltOfTheFruitAndEndsAfterTheLastWithoutError) {
    List({"apple", "pear", "plum"});
    Engine::Object* root = Engine::Object::Create("Sort");
    auto* sort = root->AddComponent<SuperMarket::FruitSortHandler>();
    // Nine pictures named as SpoiltNames builds them, such as "B_pear_2", so that each fruit has
    // its three spoilt looks to be found by name.
    for (const char* fruit : {"apple", "pear", "plum"})
        for (int i = 0; i < 3; ++i)
            sort->BadFruitSprite.push_back(Picture(std::string("B_") + fruit + "_" + std::to_string(i)));
    // The picture sits on a child of the draggable, which is why the sprite is read below with
    // GetComponentInChildren.
    auto loose = std::make_shared<Engine::Template>();
    loose->data = std::make_shared<const Engine::Node>(Engine::ParseYaml(
        "name: Loose\ncomponents: {BoxCollider2D: {}, Draggable: {}}\nchildren: [{name: Picture, components: "
        "{SpriteRenderer: {}}}]",
        "loose.yaml"));
    sort->FruitPrefab.push_back(loose);
    for (int i = 0; i < 8; ++i) sort->refsPoints.emplace_back(Engine::Object::Create("Drop", root));
    for (int b = 0; b < 2; ++b) sort->fruitBaskets.emplace_back(Engine::Object::Create("Basket", root));
    // Eight fruits need eight frames; twelve leave a few to spare.
    Frames(12);  // a fruit a frame
    int good = 0, bad = 0;
    for (auto& point : sort->refsPoints) {
        // Without a spawned fruit child(0) would have nothing to return, so the test stops here
        // instead.
        ASSERT_GT(point->childCount(), 0u);
        auto* d = point->child(0)->GetComponent<Draggable>();
        const std::string shown = point->GetComponentInChildren<Engine::SpriteRenderer>()->sprite->name();
        if (d->GetTagToCompare() == "Good") {
            ++good;
            EXPECT_EQ(shown, "apple");
        } else {
            ++bad;
            // rfind with position 0 matches only at the start, so a result of 0 means that the
            // name begins with "B_apple_".
            EXPECT_EQ(shown.rfind("B_apple_", 0), 0u) << shown;
        }
    }
    EXPECT_EQ(good, 4);
    EXPECT_EQ(bad, 4);
    // Four changes for three fruits: the last one comes when the list is already used up, and the
    // count must stay at 3. The 200 frames let the baskets finish moving before the next change.
    for (int change = 0; change < 4; ++change) {
        sort->onSequenceComplete();
        Frames(200);
    }
    EXPECT_EQ(sort->count(), 3);
    EXPECT_TRUE(sort->selectedFruits().empty());
    EXPECT_NEAR(sort->fruitBaskets[0]->transform().position().x, -SuperMarket::FruitSortHandler::kOutX, 0.01f)
        << "after the last fruit the baskets stay out";
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST_F(ProduceTest, TheNeedleTurnsInStepsAndTheDisplayOnlyShrinksAfterTheLastFruit) {
    List({"apple", "pear"});
    Engine::Object* root = Engine::Object::Create("Weighing");
    auto* scale = root->AddComponent<SuperMarket::WeighingScaleHandler>();
    for (int i = 0; i < 8; ++i) scale->fruitrefs.emplace_back(Place(root, false));
    for (int k = 0; k < 2; ++k) scale->CounterRefPoint.emplace_back(Place(root, true)->GetComponent<Container>());
    scale->displaySprite =
        Engine::Handle<Engine::SpriteRenderer>(Place(root, true)->GetComponent<Engine::SpriteRenderer>());
    Frames(2);
    EXPECT_EQ(scale->_currentSprite, "apple");
    EXPECT_EQ(scale->CounterRefPoint[1]->GetTagToCompare(), "pear");
    // Each call takes 45 degrees off, and the first already lands on 135.
    for (float expected : {135.0f, 90.0f, 45.0f, 0.0f}) {
        scale->ScaleIndicator();
        EXPECT_FLOAT_EQ(scale->rotation, expected);
    }
    scale->ResetScaleIndicator();
    scale->ScaleIndicator();
    // A single 45 degree step after the reset ends at -44.9, so the reset leaves the needle at 0.1
    // and not at exactly 0.
    EXPECT_NEAR(scale->rotation, -44.9f, 1e-4f);
    scale->ChangeDisplayImage();
    EXPECT_EQ(scale->_currentSprite, "pear");
    // The index moves on to 2, the size of the list, where there is no name left to show, so the
    // last one stays.
    scale->ChangeDisplayImage();
    EXPECT_EQ(scale->_currentSprite, "pear") << "past the last fruit the display only shrinks";
    EXPECT_EQ(scale->_trackingIndex, 2);
}

}  // namespace
