/*
 * Plays whole shopping trips through the driver and looks into the live game objects between the
 * commands. The first play command wins the thought bubble, whose chosen goods are then read from
 * GameDataManager. For each later game the test makes one wrong drop if it can, checks that the
 * bubble's goods are shown, and plays on. The free functions choose a good and a wrong place and
 * take snapshots that DropWrongly and the test compare.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Driver.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "PlayFixture.h"
#include "Road.h"
#include "VexoBase/Core/GameSequenceHandler.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace {

using json = nlohmann::json;
using VexoBase::Core::Scripts::GameSequenceHandler;
using VexoBase::Core::Scripts::MiniGame;
using VexoBase::GameUtils::Scripts::Counter;
using VexoBase::GameUtils::Scripts::Basic::Container;
using VexoBase::GameUtils::Scripts::Basic::Draggable;

struct Trip {
    const char* sequence;
    // Counts the thought bubble too, so a trip of 4 has three games after it.
    size_t games;
    std::set<std::string> dropGames;  // the games that have goods to drop
};
void PrintTo(const Trip& t, std::ostream* os) { *os << t.sequence; }

// Gives null before a runner exists and once the sequence is over, so callers must test the
// result.
MiniGame* CurrentGame() {
    GameSequenceHandler* runner = GameSequenceHandler::Instance();
    return runner && !runner->sequenceOver() ? runner->currentGame() : nullptr;
}

// The screen rectangle is part of the condition, which is what lets WrongPair and DropWrongly
// dereference it without another test.
bool Takeable(Draggable& d) {
    auto* box = d.object().GetComponent<Engine::Collider2D>();
    return d.object().activeInHierarchy() && d.isDraggable && box && box->enabled() && Driver::ScreenRect(d.object());
}

// Places with an empty tag are left out, since WrongPair tells right from wrong by comparing tags.
bool Open(Container& c) {
    auto* box = c.object().GetComponent<Engine::Collider2D>();
    return c.object().activeInHierarchy() && c.acceptObjects && !c.tagToCompare.empty() && box && box->enabled() &&
           Driver::ScreenRect(c.object());
}

// Rectangles hold x, y, width and height: (10, 20, 100, 40) has its middle at (60, 40).
glm::vec2 Middle(const glm::vec4& r) { return {r.x + r.z / 2, r.y + r.w / 2}; }

// The comparisons are strict, so rectangles that only share an edge do not meet: one from x 0 to
// 10 and one from 10 to 15 are apart.
bool Meet(const glm::vec4& a, const glm::vec4& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

/// A good and an open place that does not want it, far from every place that would.
std::optional<std::pair<Draggable*, Container*>> WrongPair(MiniGame& game) {
    std::vector<Container*> open;
    for (Container* c : game.object().GetComponentsInChildren<Container>())
        if (Open(*c)) open.push_back(c);
    for (Draggable* d : game.object().GetComponentsInChildren<Draggable>()) {
        if (!Takeable(*d) || d->isHover) continue;
        for (Container* place : open) {
            if (place->tagToCompare == d->tagToCompare) continue;
            // The good, held over the place, must meet no place that would take it.
            glm::vec4 good = *Driver::ScreenRect(d->object()), at = *Driver::ScreenRect(place->object());
            // Twice the good's size around the middle of the place, which covers the good wherever
            // on it the finger holds. A 50 by 40 good over a place at (100, 100) sized 80 by 60
            // gives (90, 90, 100, 80).
            glm::vec4 reach(at.x + at.z / 2 - good.z, at.y + at.w / 2 - good.w, 2 * good.z, 2 * good.w);
            bool clear = true;
            for (Container* other : open)
                if (other->tagToCompare == d->tagToCompare && Meet(*Driver::ScreenRect(other->object()), reach))
                    clear = false;
            if (clear) return std::make_pair(d, place);
        }
    }
    return std::nullopt;
}

/// The addresses of the theme goods that the game shows now.
std::set<std::string> GoodsShown(MiniGame& game) {
    // A set, so a good that is drawn several times counts once.
    std::set<std::string> shown;
    for (auto* r : game.object().GetComponentsInChildren<Engine::SpriteRenderer>())
        if (r->object().activeInHierarchy() && r->enabled() && r->sprite &&
            r->sprite->address.find("AllSpriteAtlas/") != std::string::npos)
            shown.insert(r->sprite->address);
    return shown;
}

// Keyed by address, so comparing two snapshots also notices a counter that came or went, not just
// a changed value.
std::map<const Counter*, int> Counts(MiniGame& game) {
    std::map<const Counter*, int> counts;
    for (const Counter* c : game.object().GetComponentsInChildren<Counter>()) counts[c] = c->currValue;
    return counts;
}

/// The shopping trips from the menus to their end by pointer alone, on several seeds and screens: in every game a
/// good dropped on a place that wants another comes back and counts nothing, and the goods that the thought bubble
/// chose are the ones that every later game shows.
class ShoppingTripTest : public ::testing::TestWithParam<Trip>, protected PlayFixture {
protected:
    using PlayFixture::Run;  // not the test's own

    static std::string Pixels(glm::vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

    /// Waits for the game to let a good be taken, then drops one on a wrong place and checks that nothing came of
    /// it. Games without goods to drag are left alone.
    void DropWrongly(Driver::Driver& driver) {
        std::optional<std::pair<Draggable*, Container*>> pair;
        // Up to 24 looks, a quarter of a second apart. The game is fetched anew on each look
        // because it may change while time runs.
        for (int i = 0; i < 24 && !pair; ++i) {
            MiniGame* game = CurrentGame();
            if (game && game->hasBegun() && !Driver::TouchBlocked()) pair = WrongPair(*game);
            if (!pair) Run(driver, "step 0.25");
        }
        // Finding no pair is no failure here; the test compares wrongDrops with the trip's list at
        // the end.
        if (!pair) return;
        auto [good, place] = *pair;
        MiniGame& game = *CurrentGame();
        // The steps below may destroy the good, so the handle is checked before the raw pointer is
        // used again.
        Engine::Handle<Draggable> taken(good);
        const glm::vec3 before = good->transform().position();
        Engine::Object* parent = good->object().parent();
        std::map<const Counter*, int> counts = Counts(game);
        glm::vec2 from = Middle(*Driver::ScreenRect(good->object()));
        glm::vec2 to = Middle(*Driver::ScreenRect(place->object()));
        Run(driver, "down " + Pixels(from));
        // Twenty equal moves, the last one exactly on the target: a way of 200 pixels goes 10 at a
        // time.
        for (int i = 1; i <= 20; ++i) Run(driver, "move " + Pixels(from + (to - from) * (float(i) / 20)));
        // Holds the good still over the place before letting go.
        for (int i = 0; i < 15; ++i) Run(driver, "move " + Pixels(to));
        Run(driver, "up");
        // Gives the good time to travel back before its position is compared.
        Run(driver, "step 1.5");
        ASSERT_TRUE(taken) << game.object().name();
        // Only x and y are compared; a change in depth is let through.
        EXPECT_LT(glm::distance(glm::vec2(good->transform().position()), glm::vec2(before)), 0.05f)
            << game.object().name() << ": the good is back";
        EXPECT_EQ(good->object().parent(), parent) << game.object().name();
        EXPECT_TRUE(good->isDraggable) << game.object().name() << ": and can be taken again";
        EXPECT_TRUE(place->acceptObjects) << game.object().name() << ": the place is still open";
        EXPECT_EQ(Counts(game), counts) << game.object().name() << ": nothing counted";
        wrongDrops.insert(game.object().name());
    }

    std::set<std::string> wrongDrops;  // the games where a wrong drop was made
};

TEST_P(ShoppingTripTest, EveryGameIsWonAWrongDropCountsNothingAndTheBubblesGoodsTravelToTheEnd) {
    struct Screen {
        int seed;
        glm::ivec2 size;
    };
    for (auto [seed, size] : {Screen{1, {1440, 1080}}, Screen{7, {1920, 1080}}, Screen{23, {2520, 1080}}}) {
        SCOPED_TRACE(std::string(GetParam().sequence) + " seed " + std::to_string(seed) + " at " +
                     std::to_string(size.x) + "x" + std::to_string(size.y));
        Driver::Driver driver(Options(seed, size));
        // The set belongs to the fixture, so drops from the previous screen would otherwise count
        // for this one.
        wrongDrops.clear();
        json answer = Run(driver, std::string("open ") + GetParam().sequence);
        ASSERT_TRUE(answer["ok"]) << answer["error"];
        answer = Run(driver, "play");  // the thought bubble chooses the goods
        ASSERT_TRUE(answer["ok"]) << answer["error"];
        std::set<std::string> bubble;
        for (const auto& good : SuperMarket::GameDataManager::listItemSprites) bubble.insert(good->address);
        ASSERT_FALSE(bubble.empty());
        size_t games = 1;
        while (!answer["game"].is_null()) {
            ++games;
            // Bounds the loop: a sequence that goes on past its expected length fails here instead
            // of running on.
            ASSERT_LE(games, GetParam().games) << answer["game"];
            DropWrongly(driver);
            if (MiniGame* game = CurrentGame()) {
                std::set<std::string> shown = GoodsShown(*game);
                // A game that shows no theme goods is passed over. Otherwise all of the bubble's
                // goods must be there, though others may be shown beside them.
                if (!shown.empty()) {
                    for (const std::string& good : bubble)
                        EXPECT_TRUE(shown.count(good)) << game->object().name() << " lacks " << good;
                }
            }
            answer = Run(driver, "play");
            ASSERT_TRUE(answer["ok"]) << answer["error"];
        }
        EXPECT_EQ(games, GetParam().games);
        // The sets must be equal, so both a missing wrong drop and an unlisted one fail.
        EXPECT_EQ(wrongDrops, GetParam().dropGames);
    }
}

// Five games, which with the thought bubble make the 6 of each big shop trip, so every game after
// the bubble must get its wrong drop.
const std::set<std::string> kBigShopDrops = {"ListShelf", "Checkout_Billing", "CashDrawer", "BagPacking",
                                             "PuttingAway"};

INSTANTIATE_TEST_SUITE_P(Trips, ShoppingTripTest,
                         ::testing::Values(Trip{"Sequence_QuickShop", 4, {"Checkout_Quick", "SortByKind"}},
                                           Trip{"Sequence_BigShopFruits", 6, kBigShopDrops},
                                           Trip{"Sequence_BigShopBakery", 6, kBigShopDrops},
                                           Trip{"Sequence_BigShopToys", 6, kBigShopDrops}),
                         [](const auto& test) { return std::string(test.param.sequence).substr(9); });

}  // namespace
