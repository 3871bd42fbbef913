/*
 * Opens each listed sequence in a new driver at three pairs of seed and screen size, wins its one
 * game with a single play command and expects no game to be left. The cases at the end feed the
 * one parameterised test, while PlayFixture supplies the run options and fails the test on logged
 * errors.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "Driver.h"
#include "PlayFixture.h"

namespace {

using json = nlohmann::json;

struct Case {
    const char* sequence;
    const char* game;
};
// GoogleTest finds this by argument-dependent lookup and names a failing case by its sequence;
// without it the parameter would print as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.sequence; }

/// The tapping, dressing, fishing and driving games, opened from the menus and won by pointer alone.
class PlayGamesTest : public ::testing::TestWithParam<Case>, protected PlayFixture {
protected:
    using PlayFixture::Run;  // not the test's own
};

TEST_P(PlayGamesTest, OpenAndPlayWinOnSeveralSeedsAndScreens) {
    struct Screen {
        int seed;
        glm::ivec2 size;
    };
    for (auto [seed, size] : {Screen{1, {1440, 1080}}, Screen{7, {1920, 1080}}, Screen{23, {2520, 1080}}}) {
        SCOPED_TRACE(std::string(GetParam().sequence) + " seed " + std::to_string(seed) + " at " +
                     std::to_string(size.x) + "x" + std::to_string(size.y));
        Driver::Driver driver(Options(seed, size));
        json opened = Run(driver, std::string("open ") + GetParam().sequence);
        // A failed ASSERT leaves the whole test, so the later screens are not tried.
        ASSERT_TRUE(opened["ok"]) << opened["error"];
        EXPECT_EQ(opened["game"], GetParam().game);
        json played = Run(driver, "play");
        ASSERT_TRUE(played["ok"]) << played["error"];
        EXPECT_TRUE(played["game"].is_null());
    }
}

// Tests are named after the game, so no two cases may share one.
INSTANTIATE_TEST_SUITE_P(
    Games, PlayGamesTest,
    ::testing::Values(Case{"Sequence_WhackAMole", "FruitCrates"}, Case{"Sequence_Popping", "PopBubbles"},
                      Case{"Sequence_SingleLane", "HillyRoad"}, Case{"Sequence_TwoLanes", "VanLanes"},
                      Case{"Sequence_HoldToClimb", "PlaneFlight"}, Case{"Sequence_DressUp", "DressingRoom"},
                      Case{"Sequence_Fishing", "FishingPond"}),
    [](const auto& test) { return std::string(test.param.game); });

}  // namespace
