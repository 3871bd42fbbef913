/*
 * Plays through the scrolling market: shelves move past, tapped goods fly into an eight-slot cart,
 * and a full cart stops the shelves and brings the list panel down. The fixture builds the scene
 * by hand and Begin() starts it; Tap() and TakeOut() then call the handler in the order that the
 * scene data would. Slots, list boxes and selected sprites share one numbering, which most checks
 * follow through taps, removals and goods in flight. The remaining tests cover the timer, the
 * counter and the speed limits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App/Application.h"
#include "Engine/Core/Node.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Fixtures.h"
#include "Engine/Scene/Object.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/MarcketScrollingHandler.h"
#include "_SuperMarket/Scripts/Moveshelfs.h"

namespace {

using SuperMarket::MarcketScrollingHandler;
using SuperMarket::Moveshelfs;
using VexoBase::GameUtils::Scripts::Basic::Container;
using VexoBase::GameUtils::Scripts::Basic::Draggable;

std::shared_ptr<Engine::Template> TemplateOf(const std::string& yaml, const std::string& file) {
    auto t = std::make_shared<Engine::Template>();
    t->data = std::make_shared<const Engine::Node>(Engine::ParseYaml(yaml, file));
    return t;
}

std::shared_ptr<Engine::Sprite> Picture(const std::string& name) {
    auto s = std::make_shared<Engine::Sprite>();
    s->address = "Assets/art/goods/" + name + ".png";
    return s;
}

// Tests must call Begin() before tapping, since the constructor only assembles the scene and runs
// no frame.
class MarketDashTest : public Fixtures::RuntimeTest {
protected:
    MarketDashTest() {
        App::RegisterComponents();
        Engine::Object* root = Engine::Object::Create("Market");
        market = root->AddComponent<MarcketScrollingHandler>();
        for (int i = 0; i < 6; ++i)
            market->shelfPrefab.push_back(
                TemplateOf("name: Shelf\ntag: Target\ncomponents: {Moveshelfs: {}}", "shelf"));
        market->counterPrefab = TemplateOf("name: Counter\ncomponents: {MovingCounter: {}}", "counter");
        // The good has to be the box's first child, because BoxTag() and TakeOut() reach it
        // through child(0).
        market->ItemBox = TemplateOf(
            "name: Box\nchildren: [{name: Good, components: {SpriteRenderer: {}, BoxCollider2D: {}, Draggable: {}}}]",
            "box");
        for (int k = 0; k < 8; ++k) {
            Engine::Object* slot = Engine::Object::Create("Slot" + std::to_string(k), root);
            slot->AddComponent<Engine::SpriteRenderer>();
            market->refsPoints.emplace_back(slot);
        }
        market->list = Engine::Handle<Engine::Object>(Engine::Object::Create("List", root));
        Engine::Object* place = Engine::Object::Create("Place", root);
        place->AddComponent<Engine::BoxCollider2D>();
        market->container = Engine::Handle<Container>(place->AddComponent<Container>());
        market->cart = Engine::Handle<Engine::Object>(Engine::Object::Create("Cart", root));
        market->scrollSpeed = 4;
        for (int g = 0; g < 12; ++g) {
            Engine::Object* good = Engine::Object::Create("Good" + std::to_string(g), root);
            good->AddComponent<Engine::SpriteRenderer>()->sprite = Picture("g" + std::to_string(g));
            goods.push_back(good);
        }
    }
    // The time limit is set before the first frame, and the two frames run here already count
    // against it.
    void Begin(float totalTime = 60) {
        market->totalTime = totalTime;
        Frames(2);
    }

    /// What a tap on a good runs, as the data binds it.
    void Tap(int g) {
        // Both calls make up one tap. The index names the last filled slot, so it reads 6 after
        // seven taps, and a refused tap must leave it as it was.
        market->IncreaseIndex();
        market->onTap(goods[size_t(g)]);
    }
    // An empty slot gives an empty string, so it can be compared like any other.
    std::string Shown(int slot) {
        auto& sprite = market->refsPoints[size_t(slot)]->GetComponent<Engine::SpriteRenderer>()->sprite;
        return sprite ? sprite->name() : "";
    }
    // The tag is the box's place in the list written as a number, which is how a removal finds its
    // entry.
    std::string BoxTag(size_t k) {
        return market->listItems[k]->child(0)->GetComponent<Draggable>()->GetTagToCompare();
    }
    int Counters() { return int(market->object().GetComponentsInChildren<SuperMarket::MovingCounter>().size()); }
    /// Drags list box k out onto the container, as the data binds it.
    void TakeOut(size_t k) {
        Engine::Object* good = market->listItems[k]->child(0);
        // The handler is told which good is meant before it is asked to remove it.
        market->tags(good);
        market->ItemRemove(good);
        market->ListMoveBack();
    }

    MarcketScrollingHandler* market = nullptr;
    std::vector<Engine::Object*> goods;
};

// At 4 units a second, 18 frames move the row by 1.2 units. The first shelf is then moved on by
// six widths, so it should stand at start + 6 widths - 1.2.
TEST_F(MarketDashTest, TheShelvesStandInARowAndTheFirstMovesToTheEndOnceItHasScrolledPast) {
    Begin();
    ASSERT_EQ(market->shelves().size(), 6u);
    Engine::Object* first = market->shelves().front().get();
    const float start = first->transform().position().x;
    EXPECT_FLOAT_EQ(market->shelves()[3]->transform().position().x - start, 3 * market->shelfWidth());
    Frames(18);  // 4 units a second: past the width of one, not of two
    EXPECT_EQ(market->shelves().back().get(), first);
    EXPECT_NEAR(first->transform().position().x, start + 6 * market->shelfWidth() - 4 * 18 / 60.0f, 0.01f);
}

// Here tasksCompleted is true while the panel is up and false once it is down. Refused taps,
// whether a repeated good or a ninth one, must change neither the selection nor the index.
TEST_F(MarketDashTest, TheEighthTapFillsTheCartHaltsTheShelvesAndDropsTheListAndLaterTapsAreIgnored) {
    Begin();
    for (int g = 0; g < 7; ++g) Tap(g);
    Frames(1);
    EXPECT_TRUE(market->tasksCompleted) << "seven goods leave the panel up";
    Tap(1);  // a second tap on a good on its way
    EXPECT_EQ(market->selectedSprites.size(), 7u);
    EXPECT_EQ(market->index, 6);
    Tap(7);
    Frames(1);
    EXPECT_FALSE(market->tasksCompleted) << "the panel came down";
    for (auto& shelf : market->shelves()) EXPECT_FALSE(shelf->GetComponent<Moveshelfs>()->moveObject);
    Tap(8);  // a ninth
    EXPECT_EQ(market->selectedSprites.size(), 8u);
    EXPECT_EQ(market->index, 7);
    EXPECT_EQ(market->listItems.size(), 8u);
    Frames(100);  // every good has landed
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Shown(k), "g" + std::to_string(k));
    EXPECT_FALSE(goods[0]->activeSelf()) << "a landed good leaves the shelf";
    // Raising the panel by itself must not set the shelves going while the cart is still full.
    market->ListMoveBack();
    Frames(1);
    for (auto& shelf : market->shelves()) EXPECT_FALSE(shelf->GetComponent<Moveshelfs>()->moveObject);
}

// Removing entry 2 moves g3 to g7 down one slot and frees slot 7. The boxes have to be renumbered
// 0 to 6 as well, or the next removal would take out the wrong good.
TEST_F(MarketDashTest, AGoodTakenOutOfAFullCartClosesTheGapAndTheNextTapFillsTheLastSlot) {
    Begin();
    for (int g = 0; g < 8; ++g) Tap(g);
    Frames(100);
    TakeOut(2);
    Frames(1);
    std::vector<std::string> expected{"g0", "g1", "g3", "g4", "g5", "g6", "g7"};
    ASSERT_EQ(market->listItems.size(), 7u);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(Shown(k), expected[size_t(k)]);
        EXPECT_EQ(BoxTag(size_t(k)), std::to_string(k));
    }
    EXPECT_EQ(Shown(7), "");
    for (auto& shelf : market->shelves()) EXPECT_TRUE(shelf->GetComponent<Moveshelfs>()->moveObject);
    Tap(9);
    Frames(100);
    EXPECT_EQ(Shown(7), "g9");
    EXPECT_EQ(market->selectedSprites.size(), 8u);
}

// g3 sets off for slot 3, but taking out g0 in the meantime shifts everything down, so it has to
// end up in slot 2.
TEST_F(MarketDashTest, TakingAGoodOutWhileAnotherFliesKeepsTheCartInStepWithTheList) {
    Begin();
    for (int g = 0; g < 3; ++g) Tap(g);
    Frames(100);
    Tap(3);  // on its way
    TakeOut(0);
    Frames(100);
    std::vector<std::string> expected{"g1", "g2", "g3", ""};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Shown(k), expected[size_t(k)]);
    // A box numbered past the list takes nothing out.
    Engine::Object* stray = Engine::Object::Create("Stray");
    stray->AddComponent<Engine::BoxCollider2D>();
    // Tag 5 lies beyond the three entries left, so the removal has to be ignored.
    stray->AddComponent<Draggable>()->SetTagToCompare("5");
    market->tags(stray);
    market->ItemRemove(stray);
    EXPECT_EQ(market->selectedSprites.size(), 3u);
}

// The limit of 0.1 seconds is six frames. Three have passed at the first stopSpawn check and eight
// at the second, with the panel down throughout because the cart is full.
TEST_F(MarketDashTest, TheHurryButtonBringsTheCounterAndATimeOutWithTheListDownBringsNone) {
    Begin(0.1f);
    for (int g = 0; g < 8; ++g) Tap(g);
    Frames(1);
    EXPECT_FALSE(market->stopSpawn);
    // Time runs out while the panel is down: no counter comes.
    Frames(5);
    EXPECT_TRUE(market->stopSpawn);
    EXPECT_EQ(Counters(), 0);
    EXPECT_TRUE(market->cart->activeSelf());
    market->RapidScroll();
    EXPECT_EQ(Counters(), 2);
    EXPECT_FALSE(market->cart->activeSelf());
    for (auto& shelf : market->shelves())
        if (auto* m = shelf->GetComponent<Moveshelfs>()) {
            EXPECT_FALSE(m->moveObject);
            EXPECT_EQ(m->speed, market->maxScrollSpeed);
        }
    // The time-out step now finds the task set and brings one more pair.
    Frames(2);
    EXPECT_EQ(Counters(), 4);
    Tap(9);
    EXPECT_EQ(market->selectedSprites.size(), 8u) << "no tap counts once the shelves have stopped";
}

// Twelve frames make up 0.2 seconds: none of the counter is there after three, and it has come
// after thirteen. With one good in the cart the panel is still up, so the time-out needs no
// button.
TEST_F(MarketDashTest, TheTimerEndsWithTheCounterWhenTheCartIsNotFull) {
    Begin(0.2f);
    Tap(0);
    Frames(1);
    EXPECT_EQ(Counters(), 0);
    Frames(10);
    EXPECT_EQ(Counters(), 2);
    EXPECT_FALSE(market->cart->activeSelf());
}

// Speeds stay between 1.5 and 8: a step down from 2 lands on 1.5 and the next changes nothing.
// These values are exact in binary, so plain equality is enough.
TEST_F(MarketDashTest, TheSpeedStepsStopAtTheirBounds) {
    Begin();
    struct Case {
        float from;
        bool faster;
        float to;
    };
    for (Case c : {Case{2, false, 1.5f}, Case{1.5f, false, 1.5f}, Case{7.5f, true, 8}, Case{8, true, 8}}) {
        Moveshelfs* m = market->shelves().front()->GetComponent<Moveshelfs>();
        m->speed = c.from;
        c.faster ? m->increaseSpeed() : m->decreaseSpeed();
        EXPECT_EQ(m->speed, c.to) << c.from;
        // The direct call has just changed the speed, so it is put back before the same step is
        // taken through the market.
        m->speed = c.from;
        c.faster ? market->increaseSpeed() : market->decreaseSpeed();
        EXPECT_EQ(m->speed, c.to) << c.from << " through the game";
    }
}

}  // namespace
