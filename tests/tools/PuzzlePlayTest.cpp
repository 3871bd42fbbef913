#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Driver.h"
#include "Engine/Platform/TempFolder.h"

namespace {

using json = nlohmann::json;

class PuzzlePlayTest : public ::testing::Test {
protected:
    App::Options Options(int seed, glm::ivec2 size) {
        App::Options options;
        options.contentDir = SUPERMARKET_CONTENT_DIR;
        options.dataDir = (data / "data").string();
        options.seed = seed;
        options.size = size;
        return options;
    }
    static json Run(Driver::Driver& driver, const std::string& command) {
        json answer = json::parse(driver.Execute(command));
        for (const json& line : answer["log"]) EXPECT_NE(line["level"], "error") << command << ": " << line["text"];
        return answer;
    }
    /// Opens the sequence from the menus and plays its games one after another, which must be `games`.
    void PlaySequence(const std::string& sequence, const std::vector<std::string>& games, int seed, glm::ivec2 size) {
        SCOPED_TRACE(sequence + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
        Driver::Driver driver(Options(seed, size));
        json opened = Run(driver, "open " + sequence);
        ASSERT_TRUE(opened["ok"]) << opened["error"];
        for (std::size_t i = 0; i < games.size(); ++i) {
            json current = Run(driver, "step 0");
            EXPECT_EQ(current["game"], games[i]);
            json played = Run(driver, "play");
            ASSERT_TRUE(played["ok"]) << played["error"];
        }
        EXPECT_TRUE(Run(driver, "step 0")["game"].is_null());
    }

    Engine::Testing::TempFolder data;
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

}  // namespace
