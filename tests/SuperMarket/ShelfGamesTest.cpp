/*
 * Checks how the shelf mini-games deal goods out to shelves, carts, trays and slots. A test fills
 * the shared sprite pools, makes rows of plain objects, hands them to a handler and runs two or
 * three frames, in which the handler picks goods and writes sprites and tags onto the rows.
 * Expectations are worked out from index arithmetic, as goods are laid out in equal runs, and from
 * the handler's own record of its picks, so they hold whichever goods were chosen. Several
 * handlers also append their picks to the shared list, which later games read, so the pools are
 * cleared around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "App/Application.h"
#include "Engine/Core/Node.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Fixtures.h"
#include "Engine/Scene/Object.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/GameDataManager.h"
#include "_SuperMarket/Scripts/OddOneOut/OddOutHandler.h"
#include "_SuperMarket/Scripts/OddOneOut/ShelfSpawnMove.h"
#include "_SuperMarket/Scripts/ScanningThemeManager.h"
#include "_SuperMarket/Scripts/ShelfGames/FinalShelfHandler.h"
#include "_SuperMarket/Scripts/ShelfGames/ShelfArrangmentHandler.h"
#include "_SuperMarket/Scripts/ShelfGames/ShelfCleaningHandler.h"
#include "_SuperMarket/Scripts/ShelfGames/ShelfColorSorting.h"
#include "_SuperMarket/Scripts/ShelfGames/ShelfSetUp.h"
#include "_SuperMarket/Scripts/ShelfGames/ShelfSortingHandler.h"
#include "_SuperMarket/Scripts/ShelfGames/SizeSortingHandler.h"

namespace {

using SuperMarket::GameDataManager;
using SuperMarket::SpriteList;
using VexoBase::GameUtils::Scripts::Counter;
using VexoBase::GameUtils::Scripts::Basic::Container;
using VexoBase::GameUtils::Scripts::Basic::Draggable;
using Objects = std::vector<Engine::Handle<Engine::Object>>;

// The folder is kept in the address but is not part of name(), so two sprites from different
// folders can share a name and still be told apart.
std::shared_ptr<Engine::Sprite> Picture(const std::string& folder, const std::string& name) {
    auto s = std::make_shared<Engine::Sprite>();
    s->address = "Assets/" + folder + "/" + name + ".png";
    return s;
}

// Names run from prefix0 upwards. Two pools with the same prefix and different folders therefore
// hold pairs of equal names, which the cleaning tests use as fresh and spoilt twins.
SpriteList Pool(const std::string& folder, const std::string& prefix, int count) {
    SpriteList pool;
    for (int i = 0; i < count; ++i) pool.push_back(Picture(folder, prefix + std::to_string(i)));
    return pool;
}

// The sprites are taken by value and moved in, so a caller can pass a temporary pool or keep its
// own list, as the colour test does.
std::shared_ptr<Engine::SpriteAtlas> Atlas(const std::string& name, SpriteList sprites) {
    auto a = std::make_shared<Engine::SpriteAtlas>();
    a->address = "Assets/art/" + name + ".spriteatlas";
    a->sprites = std::move(sprites);
    return a;
}

// Returns a reference to the renderer's own pointer, so it is good only while the object lives.
// The pointer is null as long as no handler has set a picture.
const std::shared_ptr<Engine::Sprite>& Shown(const Engine::Handle<Engine::Object>& o) {
    return o->GetComponent<Engine::SpriteRenderer>()->sprite;
}
// For objects made as Kind::Item only, as others have no Draggable to ask.
std::string ItemTag(const Engine::Handle<Engine::Object>& o) { return o->GetComponent<Draggable>()->tagToCompare; }
// The counterpart for Kind::Place, where the tag says which item is accepted.
std::string PlaceTag(const Engine::Handle<Engine::Object>& o) { return o->GetComponent<Container>()->tagToCompare; }

// Both words must stand in the same line. A message that names the game and another that names the
// trouble do not count together.
bool Mentions(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
    });
}

// The pools are static and outlive a test, so they are emptied on both sides: before, in case
// something was left over, and after, to leave nothing behind.
class ShelfGamesTest : public Fixtures::RuntimeTest {
protected:
    ShelfGamesTest() {
        App::RegisterComponents();
        GameDataManager::Clear();
    }
    ~ShelfGamesTest() override { GameDataManager::Clear(); }

    // Decides which components Make adds beside the sprite renderer, which all three kinds have.
    enum class Kind { Picture, Item, Place };
    /// `count` objects under `parent`: a picture, a draggable item or a place that takes items.
    static Objects Make(Engine::Object* parent, int count, Kind kind) {
        Objects made;
        for (int i = 0; i < count; ++i) {
            // The names start again at O0 in every call, so siblings under one parent can share a
            // name. Tests reach them through the returned handles and not by looking up names.
            Engine::Object* o = Engine::Object::Create("O" + std::to_string(i), parent);
            o->AddComponent<Engine::SpriteRenderer>();
            // Items and places need a collider, since one is dragged and the other receives; a
            // picture is only looked at.
            if (kind != Kind::Picture) o->AddComponent<Engine::BoxCollider2D>();
            if (kind == Kind::Item) o->AddComponent<Draggable>();
            if (kind == Kind::Place) o->AddComponent<Container>();
            made.emplace_back(o);
        }
        return made;
    }
    // Turns objects into handles to one of their components. The order is kept, so index i still
    // means the i-th object made.
    template <class C>
    static std::vector<Engine::Handle<C>> Components(const Objects& objects) {
        std::vector<Engine::Handle<C>> out;
        for (const auto& o : objects) out.emplace_back(o->GetComponent<C>());
        return out;
    }
};

TEST_F(ShelfGamesTest, OddOneOutShelvesHoldSixSameThenTwoOddAndTheCartTakesTheOddOnesInPairs) {
    GameDataManager::allOuterItemSprites = Pool("Outer", "o", 8);
    // Two entries stand in the list beforehand, so that appending can be told from overwriting.
    GameDataManager::listItemSprites = Pool("List", "before", 2);
    Engine::Object* root = Engine::Object::Create("Odd shelves");
    auto* spawn = root->AddComponent<SuperMarket::ShelfSpawnMove>();
    // Three shelves of eight places each.
    spawn->ShelfrefsPoints = Make(root, 24, Kind::Item);
    // Two slots per shelf, one for each of its two odd goods.
    spawn->refsPoints = Components<Container>(Make(root, 6, Kind::Place));
    Frames(2);

    for (int shelf = 0; shelf < 3; ++shelf) {
        const auto& same = spawn->selectedObjectSprites1[size_t(shelf)];
        const auto& odd = spawn->selectedObjectSprites2[size_t(shelf)];
        for (int j = 0; j < 8; ++j) {
            // Places are numbered through all shelves: shelf 1, place 6 is index 14, the first odd
            // good of that shelf.
            const auto& place = spawn->ShelfrefsPoints[size_t(shelf * 8 + j)];
            EXPECT_EQ(Shown(place), j < 6 ? same : odd) << "shelf " << shelf << " place " << j;
            EXPECT_EQ(ItemTag(place), Shown(place)->name());
        }
        // Shelf 2 has slots 4 and 5, and both must ask for its odd good.
        EXPECT_EQ(spawn->refsPoints[size_t(2 * shelf)]->tagToCompare, odd->name());
        EXPECT_EQ(spawn->refsPoints[size_t(2 * shelf + 1)]->tagToCompare, odd->name());
    }
    SpriteList picks = spawn->selectedObjectSprites1;
    // The expected list order is the three "same" goods first and then the three odd ones.
    picks.insert(picks.end(), spawn->selectedObjectSprites2.begin(), spawn->selectedObjectSprites2.end());
    SpriteList sorted = picks;
    // A copy is sorted because unique only finds neighbours that are equal, while picks must keep
    // its order for the comparison with the list. The pointers are compared, so distinct means
    // different sprites.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "six distinct picks";
    ASSERT_EQ(GameDataManager::listItemSprites.size(), 8u) << "the list grows by exactly six";
    // The + 2 skips the entries that were there before.
    EXPECT_TRUE(std::equal(picks.begin(), picks.end(), GameDataManager::listItemSprites.begin() + 2));

    // Right goods fly to the slots in turn, the seventh back to the first, and can no longer be touched.
    for (int k = 0; k < 7; ++k) {
        Engine::Object& item = *spawn->ShelfrefsPoints[size_t(k)];
        spawn->corredtAns(&item);
        EXPECT_FALSE(item.GetComponent<Engine::BoxCollider2D>()->enabled());
        // The slot goes round after the sixth: k = 5 leads to 0 and k = 6 to 1.
        EXPECT_EQ(spawn->nextSlot(), (k + 1) % 6);
    }
}

TEST_F(ShelfGamesTest, OddOneOutDataBeyondItsLimitsIsNamedAndLeavesTheShelvesAlone) {
    // Each of the three inputs is short: five sprites for six picks, 20 places where 24 are needed
    // and four slots where six are needed.
    GameDataManager::allOuterItemSprites = Pool("Outer", "o", 5);
    Engine::Object* root = Engine::Object::Create("Short shelves");
    auto* spawn = root->AddComponent<SuperMarket::ShelfSpawnMove>();
    spawn->ShelfrefsPoints = Make(root, 20, Kind::Item);
    spawn->refsPoints = Components<Container>(Make(root, 4, Kind::Place));
    Frames(2);
    // All three shortages must be reported in one go, each with the game's name, and not just the
    // first one met.
    EXPECT_TRUE(Mentions(errors, "Short shelves", "outer pool"));
    EXPECT_TRUE(Mentions(errors, "Short shelves", "shelf places"));
    EXPECT_TRUE(Mentions(errors, "Short shelves", "slots"));
    // Nothing may be half done: neither the list nor the first shelf place has been touched.
    EXPECT_TRUE(GameDataManager::listItemSprites.empty());
    EXPECT_EQ(Shown(spawn->ShelfrefsPoints[0]), nullptr);
}

TEST_F(ShelfGamesTest, TheRowSlidesOneShelfOnAtTheEvenCountsBelowItsMaximum) {
    Engine::Object* root = Engine::Object::Create("Row");
    auto* row = root->AddComponent<SuperMarket::OddOutHandler>();
    auto* mover = root->AddComponent<SuperMarket::MoveShelves>();
    auto* counter = root->AddComponent<Counter>();
    row->allSprite = Pool("Icons", "i", 8);
    row->moveShelves = Engine::Handle<SuperMarket::MoveShelves>(mover);
    row->counter = Engine::Handle<Counter>(counter);
    Frames(2);
    // Six groups of six. The check is fatal since the iterators below would otherwise run past the
    // end.
    ASSERT_EQ(row->FinalList.size(), 36u);
    for (int group = 0; group < 6; ++group) {
        // Five of the "same" good and one odd one, shuffled; the two draws are independent, so they may agree.
        const auto& same = row->selectedObjectSprites1[size_t(group)];
        const auto& odd = row->selectedObjectSprites2[size_t(group)];
        auto begin = row->FinalList.begin() + group * 6, end = begin + 6;
        EXPECT_EQ(std::count_if(begin, end, [&](const auto& s) { return s == same || s == odd; }), 6);
        // At least five and not exactly five: when both draws give the same sprite, all six match.
        EXPECT_GE(std::count(begin, end, same), 5);
    }
    struct Case {
        int count;
        bool slides;
    };
    // Of the counts 1 to 6 only 2 and 4 slide. Six is even as well, but it is the maximum, so the
    // row stays.
    for (Case c : {Case{1, false}, Case{2, true}, Case{3, false}, Case{4, true}, Case{5, false}, Case{6, false}}) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        // The count is set by hand, so each case stands alone and does not depend on the answers
        // before it.
        counter->currValue = c.count;
        float before = root->transform().position().x;
        row->moveShelf();
        // The flag goes up within the call itself, before any frame has run, and must be down
        // again once the slide is over.
        EXPECT_EQ(mover->moveObject, c.slides);
        Frames(130);  // past the slide
        EXPECT_FALSE(mover->moveObject);
        // The row moves to the left, so start minus end gives a positive distance.
        float moved = before - root->transform().position().x;
        EXPECT_NEAR(moved, c.slides ? 20.55f : 0.0f, 0.2f);
    }
    // Two answers within one slide: the row goes on one shelf more and stops in front of it, not between two.
    float before = root->transform().position().x;
    counter->currValue = 2;
    row->moveShelf();
    // Sixty frames are too few to end the first slide, so the next answer arrives while the row is
    // still moving.
    Frames(60);
    counter->currValue = 4;
    row->moveShelf();
    Frames(300);
    EXPECT_FALSE(mover->moveObject);
    // Both slides count in full: 2 * 20.55 = 41.1 from where the row stood at the first answer.
    EXPECT_NEAR(before - root->transform().position().x, 2 * 20.55f, 0.3f);
}

TEST_F(ShelfGamesTest, CleaningPutsThreeFreshAndTheSpoiltTwinOfEachGoodOnTheShelf) {
    // The outer pool holds the fresh goods and the inner pool the spoilt ones. Equal names, such
    // as "g3" in both, make them a pair.
    GameDataManager::allOuterItemSprites = Pool("Outer", "g", 5);
    GameDataManager::allInnerItemSprites = Pool("Inner", "g", 5);
    Engine::Object* root = Engine::Object::Create("Cleaning");
    auto* cleaning = root->AddComponent<SuperMarket::ShelfCleaningHandler>();
    // Four items for each of three goods, then three cart places and one tray icon for each.
    cleaning->ShelfItems = Make(root, 12, Kind::Item);
    cleaning->cartContainers = Components<Container>(Make(root, 9, Kind::Place));
    cleaning->trayIcons = Components<Engine::SpriteRenderer>(Make(root, 3, Kind::Picture));
    Frames(2);
    ASSERT_EQ(cleaning->GoodSprites.size(), 3u);
    // The list was empty, so after the picks it must equal them exactly, in the same order.
    EXPECT_EQ(GameDataManager::listItemSprites, cleaning->GoodSprites);
    for (int i = 0; i < 12; ++i) {
        const auto& good = cleaning->GoodSprites[size_t(i / 4)];
        const auto& item = cleaning->ShelfItems[size_t(i)];
        // The last item of each run of four is the spoilt one, that is items 3, 7 and 11.
        bool spoilt = i % 4 == 3;
        EXPECT_EQ(ItemTag(item), spoilt ? "Bad" : good->name()) << "item " << i;
        EXPECT_EQ(Shown(item)->name(), good->name());
        // A spoilt item has the same name as its fresh twin, so only the folder in the address
        // shows which of the two is on the shelf.
        EXPECT_EQ(Shown(item)->address.find("Inner") != std::string::npos, spoilt);
    }
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(cleaning->cartContainers[size_t(c)]->tagToCompare, cleaning->GoodSprites[size_t(c / 3)]->name());
    EXPECT_EQ(cleaning->trayIcons[0]->sprite, cleaning->GoodSprites[0]);
}

TEST_F(ShelfGamesTest, CleaningWithoutASpoiltTwinSaysWhichGoodLacksOne) {
    GameDataManager::allOuterItemSprites = Pool("Outer", "g", 3);
    // With just three outer goods all of them are picked, whatever the order, so g1 and g2 are
    // sure to lack a twin.
    GameDataManager::allInnerItemSprites = {Picture("Inner", "g0")};
    Engine::Object* root = Engine::Object::Create("Cleaning");
    auto* cleaning = root->AddComponent<SuperMarket::ShelfCleaningHandler>();
    // The cart places are left empty on purpose, which is what the second message is about.
    cleaning->ShelfItems = Make(root, 12, Kind::Item);
    Frames(2);
    EXPECT_TRUE(Mentions(errors, "Cleaning", "no spoilt"));
    EXPECT_TRUE(Mentions(errors, "Cleaning", "cart places"));
}

TEST_F(ShelfGamesTest, StockingGivesEachGoodOfTheListFourCartItemsAndFourPlacesThatShowIt) {
    GameDataManager::listItemSprites = Pool("List", "l", 3);
    Engine::Object* root = Engine::Object::Create("Stocking");
    auto* stock = root->AddComponent<SuperMarket::FinalShelfHandler>();
    stock->cartObjects = Make(root, 12, Kind::Item);
    stock->shelfObjects = Make(root, 12, Kind::Place);
    stock->cartSprites = Make(root, 3, Kind::Picture);
    Frames(2);
    for (int i = 0; i < 12; ++i) {
        // Both rows use runs of four, so index 5 on the cart and on the shelf belongs to good 1.
        const auto& good = GameDataManager::listItemSprites[size_t(i / 4)];
        EXPECT_EQ(Shown(stock->cartObjects[size_t(i)]), good);
        EXPECT_EQ(ItemTag(stock->cartObjects[size_t(i)]), good->name());
        EXPECT_EQ(Shown(stock->shelfObjects[size_t(i)]), good);
        // An item fits a place when the tags agree, so both sides must carry the name of the same
        // good.
        EXPECT_EQ(PlaceTag(stock->shelfObjects[size_t(i)]), good->name());
    }
    EXPECT_EQ(Shown(stock->cartSprites[2]), GameDataManager::listItemSprites[2]);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ShelfGamesTest, TheKindSortTakesSixAsTheyStandAndPicksSixOfMore) {
    // Six is exactly what the game needs and seven is the smallest pool that leaves it a choice.
    for (int pool : {6, 7}) {
        SCOPED_TRACE(std::to_string(pool) + " in the pool");
        // The loop stays within one test, so the constructor does not run again and the list has
        // to be emptied here.
        GameDataManager::Clear();
        GameDataManager::listItemSprites = Pool("List", "l", pool);
        Engine::Object* root = Engine::Object::Create("Kinds");
        auto* sort = root->AddComponent<SuperMarket::ShelfSortingHandler>();
        sort->wantsprites = true;
        sort->trayObjects = Make(root, 36, Kind::Item);
        sort->shelfSprite = Components<Engine::SpriteRenderer>(Make(root, 6, Kind::Picture));
        Frames(2);
        ASSERT_EQ(sort->selected().size(), 6u);
        // The order of the list is promised only when it has just six goods. With seven, only the
        // number and distinctness of the picks are checked.
        if (pool == 6) {
            EXPECT_EQ(sort->selected(), GameDataManager::listItemSprites);
        }
        SpriteList sorted = sort->selected();
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
        // Runs of six: tray item 13 shows pick 2.
        for (int i = 0; i < 36; ++i) EXPECT_EQ(Shown(sort->trayObjects[size_t(i)]), sort->selected()[size_t(i / 6)]);
        EXPECT_EQ(sort->shelfSprite[5]->sprite, sort->selected()[5]);
        // The old handler and its objects go before the next pass builds a tree of its own, so
        // that only one such game is there at a time.
        Engine::Object::Destroy(root);
        Frames(1);
    }
}

TEST_F(ShelfGamesTest, TheColourSortPairsTwoColoursAndShowsAGoodOfEachShelfsColourOnItsTray) {
    std::vector<std::shared_ptr<Engine::SpriteAtlas>> goods;
    SpriteList colours;
    // A colour and its goods are linked by name alone: the sprite "red" belongs to the atlas
    // "red", and the goods in it are named "red-good0" to "red-good2" so that the colour can be
    // read off them.
    for (const char* c : {"red", "green", "blue"}) {
        colours.push_back(Picture("Colours", c));
        goods.push_back(Atlas(c, Pool(c, std::string(c) + "-good", 3)));
    }
    // Four fresh handlers, so that the rule is tried on several picks and not on one that happened
    // to fit.
    for (int run = 0; run < 4; ++run) {
        Engine::Object* root = Engine::Object::Create("Colours");
        auto* sort = root->AddComponent<SuperMarket::ShelfColorSorting>();
        sort->allColorList = Atlas("Colours", colours);
        sort->coloredObjects = goods;
        // Six shelves with five goods on each tray.
        sort->trayObjects = Make(root, 30, Kind::Item);
        sort->shelfColor = Components<Engine::SpriteRenderer>(Make(root, 6, Kind::Picture));
        Frames(2);
        ASSERT_EQ(sort->selectedColors().size(), 6u);
        ASSERT_EQ(sort->goods().size(), 6u);
        for (int k = 0; k < 6; ++k) {
            const std::string colour = sort->selectedColors()[size_t(k)]->name();
            // The pairs are 0 and 1, 2 and 3, 4 and 5. A colour may come back in another pair, and
            // has to, as six shelves share three colours.
            if (k % 2 == 1) {
                EXPECT_NE(colour, sort->selectedColors()[size_t(k - 1)]->name()) << "a pair differs";
            }
            EXPECT_EQ(sort->shelfColor[size_t(k)]->sprite->name(), colour);
            // Checks only the start of the name, since any good of the right colour will do. Shelf
            // 2, item 3 is index 13.
            for (int j = 0; j < 5; ++j)
                EXPECT_EQ(Shown(sort->trayObjects[size_t(k * 5 + j)])->name().rfind(colour + "-good", 0), 0u);
        }
        Engine::Object::Destroy(root);
        Frames(1);
    }
}

TEST_F(ShelfGamesTest, BasketsArrangingAndSizesShowTheirPicksInGroups) {
    GameDataManager::allOuterItemSprites = Pool("Outer", "o", 6);
    Engine::Object* root = Engine::Object::Create("Shelf helper");
    // Added first, so that it starts first and its three picks are in the list when the arranging
    // game looks there.
    auto* baskets = root->AddComponent<SuperMarket::ShelfSetUp>();
    baskets->FruitsTransform = Make(root, 12, Kind::Item);
    baskets->refsPoints = Make(root, 12, Kind::Place);
    baskets->thaughtsprite = Components<Engine::SpriteRenderer>(Make(root, 3, Kind::Picture));
    auto* arranging = root->AddComponent<SuperMarket::ShelfArrangmentHandler>();
    arranging->refsPoints = Make(root, 24, Kind::Picture);
    arranging->trayObjects = Make(root, 12, Kind::Item);
    auto* sizes = root->AddComponent<SuperMarket::SizeSortingHandler>();
    sizes->allItemList = Atlas("Sizes", Pool("Sizes", "s", 5));
    // Both loop counts are 3, which gives three picks with three items each on the nine trays.
    sizes->noOfLoops = sizes->noOfLoopsForObjects = 3;
    sizes->trayObjects = Make(root, 9, Kind::Item);
    Frames(2);

    // Also shows that the other two handlers on this object add nothing to the list.
    ASSERT_EQ(GameDataManager::listItemSprites, baskets->selectedFruits) << "the baskets' three join the list";
    for (int i = 0; i < 12; ++i) {
        const auto& pick = baskets->selectedFruits[size_t(i / 4)];
        EXPECT_EQ(Shown(baskets->FruitsTransform[size_t(i)]), pick);
        EXPECT_EQ(ItemTag(baskets->FruitsTransform[size_t(i)]), pick->name());
        EXPECT_EQ(PlaceTag(baskets->refsPoints[size_t(i)]), pick->name());
    }
    EXPECT_EQ(baskets->thaughtsprite[1]->sprite, baskets->selectedFruits[1]);
    // Arranging started after the baskets, so it picked from their three.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(Shown(arranging->refsPoints[size_t(i)]), arranging->selectedObjectSprites1[size_t(i / 8)]);
    // The same pick covers eight reference points but only four tray items, hence the division by
    // 8 above and by 4 here.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Shown(arranging->trayObjects[size_t(i)]), arranging->selectedObjectSprites1[size_t(i / 4)]);
    // The picks come from the atlas of sizes and not from the list, so they are read from the
    // handler itself.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Shown(sizes->trayObjects[size_t(i)]), sizes->selected()[size_t(i / 3)]);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShelfGamesTest, TheScanningCheckoutShowsTheListTwiceAndItsCounterFollowsTheMonitor) {
    GameDataManager::listItemSprites = Pool("List", "l", 3);
    Engine::Object* root = Engine::Object::Create("Scanning");
    auto* checkout = root->AddComponent<SuperMarket::ScanningThemeManager>();
    Engine::Object* cart = Engine::Object::Create("Cart", root);
    Engine::Object* panel = Engine::Object::Create("List", root);
    // Five here is the base from which the copies on the panel are ordered: they are expected at
    // 6, one in front.
    panel->AddComponent<Engine::SpriteRenderer>()->sortingOrder = 5;
    Engine::Object* monitor = Engine::Object::Create("Monitor", root);
    checkout->trolly = Engine::Handle<Engine::Object>(cart);
    checkout->listPanel = Engine::Handle<Engine::Object>(panel);
    checkout->displaySprite = Engine::Handle<Engine::SpriteRenderer>(monitor->AddComponent<Engine::SpriteRenderer>());
    checkout->refList = Make(root, 2, Kind::Picture);
    checkout->itemPrefab = std::make_shared<Engine::Template>();
    // The prefab has no collider, which leaves it to the checkout to add one to each good.
    checkout->itemPrefab->data = std::make_shared<const Engine::Node>(
        Engine::ParseYaml("name: Good\ncomponents: {SpriteRenderer: {}, Draggable: {}}", "good.yaml"));
    Engine::Object* counterObject = Engine::Object::Create("Counter", root);
    counterObject->AddComponent<Engine::BoxCollider2D>();
    auto* counter = counterObject->AddComponent<Container>();
    checkout->CounterRefPoint = Engine::Handle<Container>(counter);
    // The keeper joins the monitor's picture to the counter's tag. It sits on the counter object
    // and needs both handles set before the frames run.
    auto* keeper = counterObject->AddComponent<SuperMarket::MonitorTag>();
    keeper->monitor = checkout->displaySprite;
    keeper->place = Engine::Handle<Container>(counter);
    Frames(3);

    // One good per list entry. The check is fatal because child(i) is used on the cart in the
    // loop.
    ASSERT_EQ(cart->childCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        Engine::Object* good = cart->child(i);
        auto* r = good->GetComponent<Engine::SpriteRenderer>();
        EXPECT_EQ(r->sortingLayerName, "Cart");
        EXPECT_EQ(r->sortingOrder, 3);
        EXPECT_NE(good->GetComponent<Engine::Collider2D>(), nullptr) << "the checkout gives each good a collider";
        EXPECT_NE(good->GetComponent<SuperMarket::MoveObject>(), nullptr);
        EXPECT_EQ(good->GetComponent<Draggable>()->tagToCompare, r->sprite->name());
        // A collider on the object is not enough: the Draggable must also have taken hold of it,
        // though it was added after the prefab was made.
        EXPECT_NE(good->GetComponent<Draggable>()->interactionCollider(), nullptr);
        // The panel holds its own copies in the same order, shrunk and fixed, while the cart's
        // goods can be dragged.
        Engine::Object* copy = panel->child(i);
        EXPECT_FLOAT_EQ(copy->transform().localScale().x, 0.8f);
        EXPECT_EQ(copy->GetComponent<Engine::SpriteRenderer>()->sortingOrder, 6);
        EXPECT_FALSE(copy->GetComponent<Draggable>()->isDraggable) << "the list is only looked at";
    }
    EXPECT_EQ(panel->transform().localPosition(), glm::vec3(0, -10, 0));
    // The first good of the list is asked for at the start.
    EXPECT_EQ(counter->tagToCompare, "l0");
    checkout->TweenTrollyObject(cart->child(0));
    // The counter closes as soon as a good is sent off, so nothing else can be put down while it
    // is on its way.
    EXPECT_FALSE(counter->acceptObjects);
    // Three seconds of frames, enough for the good to arrive, the monitor to move on to the second
    // good and the counter to open again.
    Frames(180);
    EXPECT_EQ(counter->tagToCompare, "l1") << "the counter follows the monitor";
    EXPECT_TRUE(counter->acceptObjects);
}

}  // namespace
