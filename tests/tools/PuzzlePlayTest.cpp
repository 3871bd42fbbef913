/*
 * Plays the puzzle sequences from the menus to their end and checks that the games come in the
 * expected order. PlaySequence wants an exact list of games, while PlayGroups wants one game out
 * of a group at each position. Both build a driver of their own, ask for the current game, play it
 * and at last expect none. The plain tests pair each screen shape with its own seed; the
 * parameterised ones run one seed through all three shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Driver.h"
#include "PlayFixture.h"

namespace {

using json = nlohmann::json;

// The helpers return void because ASSERT macros need it. A failed ASSERT leaves only the helper,
// so the test still goes on to its next shape.
class PuzzlePlayTest : public ::testing::Test, protected PlayFixture {
protected:
    using PlayFixture::Run;  // not the test's own

    /// Opens the sequence from the menus and plays its games one after another, which must be `games`.
    void PlaySequence(const std::string& sequence, const std::vector<std::string>& games, int seed, glm::ivec2 size) {
        SCOPED_TRACE(sequence + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
        Driver::Driver driver(Options(seed, size));
        json opened = Run(driver, "open " + sequence);
        ASSERT_TRUE(opened["ok"]) << opened["error"];
        for (std::size_t i = 0; i < games.size(); ++i) {
            // A step of no time is used just for its answer, which names the game that is on
            // before it is played.
            json current = Run(driver, "step 0");
            EXPECT_EQ(current["game"], games[i]);
            json played = Run(driver, "play");
            // If the sequence has fewer games than the list, the surplus play command finds no
            // game and fails here.
            ASSERT_TRUE(played["ok"]) << played["error"];
        }
        // Catches the opposite case, a sequence that still has a game after the whole list was
        // played.
        EXPECT_TRUE(Run(driver, "step 0")["game"].is_null());
    }

    /// Opens the random-groups sequence and plays its games, each of which must come from its position's group.
    void PlayGroups(const std::string& sequence, const std::vector<std::vector<std::string>>& groups, int seed,
                    glm::ivec2 size) {
        SCOPED_TRACE(sequence + " on seed " + std::to_string(seed) + " at " + std::to_string(size.x) + "x" +
                     std::to_string(size.y));
        Driver::Driver driver(Options(seed, size));
        json opened = Run(driver, "open " + sequence);
        ASSERT_TRUE(opened["ok"]) << opened["error"];
        for (const auto& group : groups) {
            // The conversion to a string throws when the game is null, so a sequence that ends too
            // early stops the test here instead of at the expectation below.
            const std::string game = Run(driver, "step 0")["game"];
            // Membership is enough, as the pick within the group may differ from seed to seed.
            EXPECT_NE(std::find(group.begin(), group.end(), game), group.end()) << game;
            json played = Run(driver, "play");
            ASSERT_TRUE(played["ok"]) << played["error"];
        }
        EXPECT_TRUE(Run(driver, "step 0")["game"].is_null());
    }
};

TEST_F(PuzzlePlayTest, EveryDotPictureIsConnectedToTheEndAtEachShape) {
    const std::vector<std::string> pictures{"DotsStar", "DotsHouse", "DotsFish"};
    PlaySequence("Sequence_DotToDot", pictures, 1, {1440, 1080});
    PlaySequence("Sequence_DotToDot", pictures, 2, {1920, 1080});
    PlaySequence("Sequence_DotToDot", pictures, 3, {2520, 1080});
}

TEST_F(PuzzlePlayTest, EveryMazeIsWalkedToTheEndAtEachShape) {
    const std::vector<std::string> mazes{"MazeShop", "MazePark", "MazeWalk"};
    PlaySequence("Sequence_Mazes", mazes, 1, {1440, 1080});
    PlaySequence("Sequence_Mazes", mazes, 2, {1920, 1080});
    PlaySequence("Sequence_Mazes", mazes, 3, {2520, 1080});
}

TEST_F(PuzzlePlayTest, EveryMatchingBoardIsJoinedToTheEndAfterAWrongLineAtEachShape) {
    const std::vector<std::string> boards{"MatchFruits", "MatchToys", "MatchGoTogether"};
    PlaySequence("Sequence_Matching", boards, 1, {1440, 1080});
    PlaySequence("Sequence_Matching", boards, 2, {1920, 1080});
    PlaySequence("Sequence_Matching", boards, 3, {2520, 1080});
}

TEST_F(PuzzlePlayTest, EverySlidePuzzleIsPutInOrderAtEachShape) {
    const std::vector<std::string> puzzles{"SlideShop", "SlideFish"};
    PlaySequence("Sequence_SlidePuzzles", puzzles, 1, {1440, 1080});
    PlaySequence("Sequence_SlidePuzzles", puzzles, 2, {1920, 1080});
    PlaySequence("Sequence_SlidePuzzles", puzzles, 3, {2520, 1080});
}

/// The jigsaws and the puzzle mix on one seed at each shape: a test for each seed, so that they run side by side.
class PuzzleSeedPlayTest : public PuzzlePlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(PuzzleSeedPlayTest, EveryJigsawIsFinishedAfterAWrongDropAtEachShape) {
    const std::vector<std::string> jigsaws{"JigsawFarm", "JigsawCake", "JigsawPark", "JigsawBoat"};
    for (glm::ivec2 size : {glm::ivec2(1440, 1080), glm::ivec2(1920, 1080), glm::ivec2(2520, 1080)})
        PlaySequence("Sequence_Jigsaws", jigsaws, GetParam(), size);
}

// The order of the groups is the order of play: the first game must be one of the three dot
// pictures, the second one of the four jigsaws, and so on through five games.
TEST_P(PuzzleSeedPlayTest, ThePuzzleMixPlaysOneOfEachGroupAtEachShape) {
    const std::vector<std::vector<std::string>> groups{{"DotsStar", "DotsHouse", "DotsFish"},
                                                       {"JigsawFarm", "JigsawPark", "JigsawCake", "JigsawBoat"},
                                                       {"MazeShop", "MazePark", "MazeWalk"},
                                                       {"SlideShop", "SlideFish"},
                                                       {"MatchFruits", "MatchToys", "MatchGoTogether"}};
    for (glm::ivec2 size : {glm::ivec2(1440, 1080), glm::ivec2(1920, 1080), glm::ivec2(2520, 1080)})
        PlayGroups("Sequence_PuzzleMix", groups, GetParam(), size);
}

// Three seeds times two tests make six tests, and each of them goes through three shapes.
INSTANTIATE_TEST_SUITE_P(Seeds, PuzzleSeedPlayTest, ::testing::Values(1, 7, 23));

}  // namespace
