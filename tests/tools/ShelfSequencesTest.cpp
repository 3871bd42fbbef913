/*
 * Wins every game of the listed sequences one by one, at three pairs of seed and screen size, and
 * checks that the games come in exactly the listed order. One JSON answer carries the control: the
 * open command names the first game, and each play command names the one that follows.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "Driver.h"
#include "PlayFixture.h"

namespace {

using json = nlohmann::json;

struct Case {
    const char* sequence;
    std::vector<std::string> games;
};
// Lets GoogleTest print a failing case by its sequence. It must stay in the namespace of Case to
// be found.
void PrintTo(const Case& c, std::ostream* os) { *os << c.sequence; }

/// The shelf sequences and the shopping trips whose shelves they share, opened from the menus and won game by game
/// by pointer alone, with nothing logged as an error.
class ShelfSequencesTest : public ::testing::TestWithParam<Case>, protected PlayFixture {
protected:
    using PlayFixture::Run;  // not the test's own
};

TEST_P(ShelfSequencesTest, EveryGameIsWonOnSeveralSeedsAndScreens) {
    struct Screen {
        int seed;
        glm::ivec2 size;
    };
    for (auto [seed, size] : {Screen{2, {1440, 1080}}, Screen{13, {1920, 1080}}, Screen{31, {2520, 1080}}}) {
        SCOPED_TRACE(std::string(GetParam().sequence) + " seed " + std::to_string(seed) + " at " +
                     std::to_string(size.x) + "x" + std::to_string(size.y));
        Driver::Driver driver(Options(seed, size));
        json answer = Run(driver, std::string("open ") + GetParam().sequence);
        ASSERT_TRUE(answer["ok"]) << answer["error"];
        for (const std::string& game : GetParam().games) {
            // This is an ASSERT because after one wrong game the rest of the list would be out of
            // step.
            ASSERT_EQ(answer["game"], game);
            // The answer is overwritten on purpose: its game is compared on the next round, or
            // must be null once the list is done.
            answer = Run(driver, "play");
            ASSERT_TRUE(answer["ok"]) << answer["error"];
        }
        EXPECT_TRUE(answer["game"].is_null()) << "the sequence is over";
    }
}

// The test name drops the nine characters of "Sequence_", so "Sequence_Cleaning" gives "Cleaning".
INSTANTIATE_TEST_SUITE_P(
    Shelves, ShelfSequencesTest,
    ::testing::Values(Case{"Sequence_OddOneOut", {"OddOutShelves", "Scanning", "CashPayment"}},
                      Case{"Sequence_Cleaning", {"CleanTheShelf", "StockTheShelf"}},
                      Case{"Sequence_ShelfHelper", {"FillTheBaskets", "ArrangeTheShelf", "SortByColour", "SortBySize"}},
                      Case{"Sequence_QuickShop", {"QuickList_Thought", "Checkout_Quick", "CardPayment", "SortByKind"}},
                      Case{"Sequence_BigShopToys",
                           {"ShoppingList_Thought", "ListShelf", "Checkout_Billing", "CashDrawer", "BagPacking",
                            "PuttingAway"}}),
    [](const auto& test) { return std::string(test.param.sequence).substr(9); });

}  // namespace
