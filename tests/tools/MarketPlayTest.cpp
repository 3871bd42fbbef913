#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Driver.h"
#include "PlayFixture.h"

namespace {

using json = nlohmann::json;

/// The market dash, the produce games and the older collect flow, opened from the menus and won by pointer alone.
class MarketPlayTest : public ::testing::Test, protected PlayFixture {
protected:
    using PlayFixture::Run;  // not the test's own
    /// Opens the sequence and plays it to its end, expecting its games in this order.
    void PlayThrough(const std::string& sequence, const std::vector<std::string>& games) {
        struct Screen {
            int seed;
            glm::ivec2 size;
        };
        for (auto [seed, size] : {Screen{1, {1440, 1080}}, Screen{7, {1920, 1080}}, Screen{23, {2520, 1080}}}) {
            SCOPED_TRACE(sequence + " seed " + std::to_string(seed) + " at " + std::to_string(size.x) + "x" +
                         std::to_string(size.y));
            Driver::Driver driver(Options(seed, size));
            json answer = Run(driver, "open " + sequence);
            ASSERT_TRUE(answer["ok"]) << answer["error"];
            for (size_t i = 0; i < games.size(); ++i) {
                EXPECT_EQ(answer["game"], games[i]);
                answer = Run(driver, "play");
                ASSERT_TRUE(answer["ok"]) << answer["error"];
            }
            EXPECT_TRUE(answer["game"].is_null()) << "the sequence is over";
        }
    }
};

TEST_F(MarketPlayTest, TheMarketDashPlaysToTheEndTakingAGoodBackOutAndPressingTheHurryButton) {
    PlayThrough("Sequence_MarketDash", {"ScrollingMarket", "CashDrawer"});
}

TEST_F(MarketPlayTest, TheFruitTileLeadsStraightToTheProduceGamesAndThePicksJoinTheList) {
    PlayThrough("Sequence_Produce", {"FruitPicking", "FruitPacking", "FruitSorting", "FruitWeighing", "EggCrate"});
}

TEST_F(MarketPlayTest, TheMarketDashAlsoEndsWhenItsMinuteIsUp) {
    Driver::Driver driver(Options(5, {1920, 1080}));
    ASSERT_TRUE(Run(driver, "open Sequence_MarketDash")["ok"]);
    json answer = Run(driver, "step 50");
    EXPECT_EQ(answer["game"], "ScrollingMarket");
    answer = Run(driver, "step 25");
    EXPECT_EQ(answer["game"], "CashDrawer") << "the counter came at the end of the minute and ended the game";
}

}  // namespace
