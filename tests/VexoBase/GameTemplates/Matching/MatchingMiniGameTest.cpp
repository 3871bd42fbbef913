/*
 * Draws lines between the boxes of a two-column matching board and checks which drops join a pair,
 * which are refused, and when the last pair raises the end. A second fixture checks how a board
 * fills its boxes with pictures loaded through a temporary catalogue. The drawing tests count the
 * board's events and the line renderers under its root. The loading tests set the addresses first
 * and then run frames, during which a runtime hook delivers the loaded sprites.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Assets/Catalogue.h"

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Scene/Object.h"
#include "VexoBase/GameTemplates/Matching/MatchingGameTypeLoader.h"
#include "VexoBase/GameTemplates/Matching/MatchingMiniGame.h"
#include "VexoBase/KitFixture.h"

namespace VexoBase::GameTemplates::Matching::Scripts {
namespace {

class MatchingMiniGameTest : public Fixtures::KitTest {
protected:
    void SetUp() override {
        root = Load("Matching");
        board = root->GetComponent<MatchingMiniGame>();
        board->correctPairMatchedEvent.AddListener([this] { ++correct; });
        board->wrongPairMatchedEvent.AddListener([this] { ++wrong; });
        board->allPairsMatchedEvent.AddListener([this] { ++all; });
        Frames(1);
    }
    glm::vec2 At(const std::string& name) { return XY(*root->Find(name)); }
    // Moves in quarters of the way, so the board sees the finger travel and not jump. From x = -2
    // to x = 2 the stops are -1, 0, 1 and 2; the last stop is exactly the drop point, so the
    // release happens there.
    void Line(glm::vec2 from, glm::vec2 to) {
        Press(from);
        for (int i = 1; i <= 4; ++i) MoveTo(from + (to - from) * (float(i) / 4));
        Release();
    }
    // Counts the line objects that exist under the board, so a line that has shrunk to nothing
    // still counts until it is removed.
    int Lines() const { return int(root->GetComponentsInChildren<Engine::LineRenderer>().size()); }
    MatchingGameBox& Box(const std::string& name) { return *root->Find(name)->GetComponent<MatchingGameBox>(); }

    Engine::Object* root = nullptr;
    MatchingMiniGame* board = nullptr;
    int correct = 0, wrong = 0, all = 0;
};

TEST_F(MatchingMiniGameTest, AWrongDropIsRefusedAndItsLineShrinksAwayInTwelveFrames) {
    struct Case {
        const char* what;
        glm::vec2 to;
    };
    // Every case starts from L0, so the box must be free again after each refusal.
    for (Case c : {Case{"empty space", {0, 3}}, Case{"its own box", {-2, 1}},
                   Case{"a box of the same column", {-2, -1}}, Case{"a box of another id", {2, 1}}}) {
        SCOPED_TRACE(c.what);
        // The counter runs on over the cases, so each one is checked as a rise of one.
        const int before = wrong;
        Line(At("L0"), c.to);
        EXPECT_EQ(wrong, before + 1);
        EXPECT_EQ(Lines(), 1);
        Frames(12);
        EXPECT_EQ(Lines(), 1);  // the twelfth frame puts the end on the start
        Frames(2);
        EXPECT_EQ(Lines(), 0);
        EXPECT_TRUE(Box("L0").isEnabled());
    }
    EXPECT_EQ(correct, 0);
    EXPECT_TRUE(board->SelectedConnectorId.empty());
}

TEST_F(MatchingMiniGameTest, PartnersJoinOnceAndTheLastPairRaisesTheEnd) {
    Line(At("L0"), At("R0"));
    EXPECT_EQ(correct, 1);
    EXPECT_FALSE(Box("L0").isEnabled());
    EXPECT_FALSE(Box("R0").isEnabled());
    Frames(20);
    EXPECT_EQ(Lines(), 1);     // a joined line stays
    // A press on a joined box must not start a line, so this raises neither event; the count of
    // exactly one wrong drop after the next line confirms it.
    Line(At("R0"), At("L1"));  // a joined box draws nothing
    EXPECT_EQ(Lines(), 1);
    Line(At("L1"), At("R0"));  // onto a joined box of another id: wrong
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(all, 0);
    // The refused drop just before leaves L1 free, so it can still be joined. This second pair is
    // the board's last, which raises the end event.
    Line(At("R1"), At("L1"));  // from the right column too
    EXPECT_EQ(correct, 2);
    EXPECT_EQ(all, 1);
    EXPECT_EQ(board->pairsMatched(), 2);
}

/// A board whose pictures load from a small catalogue of three sprites: apple, pear and plum.
class MatchingLoaderTest : public Fixtures::KitTest {
protected:
    MatchingLoaderTest() {
        // The process id in the folder name keeps test processes that run at the same time from
        // sharing, or deleting, each other's catalogue.
        folder = std::filesystem::temp_directory_path() / ("matching-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "catalogue.json") << R"({"version": 1, "locations": [
            {"address": "pics/apple", "type": "Sprite", "labels": [], "file": "x"},
            {"address": "pics/pear", "type": "Sprite", "labels": [], "file": "x"},
            {"address": "pics/plum", "type": "Sprite", "labels": [], "file": "x"}]})";
        catalogue.Open(folder.string());
        // The loader makes an empty sprite without reading any file, which is why the entries can
        // all name the file "x". The sprites differ only by identity, and that is what the tests
        // compare.
        catalogue.RegisterLoader(
            "Sprite", [](const Engine::Location&, Engine::Catalogue&) { return std::make_shared<Engine::Sprite>(); });
        // Ties delivery to the frame loop: the answers to the board's requests arrive while Frames
        // runs.
        runtime.AddHook(Engine::Runtime::Phase::Answers, [this] { catalogue.DeliverAnswers(); });
    }
    ~MatchingLoaderTest() override { std::filesystem::remove_all(folder); }

    /// Builds the board with these addresses and lets it load.
    MatchingMiniGame& Board(std::vector<std::string> paths) {
        Engine::Object* root = Load("MatchingLoaded");
        // The addresses must be in place before the first frame runs, because the board loads
        // during the frames that follow.
        root->GetComponent<MatchingGameTypeSame>()->spritePaths = std::move(paths);
        Frames(10);
        return *root->GetComponent<MatchingMiniGame>();
    }
    std::shared_ptr<Engine::Sprite> Picture(const MatchingGameBox& box) { return box.spriteRenderer->sprite; }

    std::filesystem::path folder;
    Engine::Catalogue catalogue;
};

TEST_F(MatchingLoaderTest, EachPairShowsItsOwnPictureOnBothBoxesWithTheRowAsId) {
    // The checks leave open which of the three pictures a row gets, so several fresh boards are
    // tried. What must hold is that a row's two boxes agree and that the two rows differ.
    for (int run = 0; run < 4; ++run) {
        MatchingMiniGame& board = Board({"pics/apple", "pics/pear", "pics/plum"});
        ASSERT_TRUE(board.AllDataLoaded);
        for (int i = 0; i < 2; ++i) {
            const MatchingGameBox &left = *board.LeftColumnBoxes[std::size_t(i)],
                                  &right = *board.RightColumnBoxes[std::size_t(i)];
            // Stops the test on a missing picture; otherwise two null sprites would pass the
            // equality check below.
            ASSERT_TRUE(Picture(left));
            EXPECT_EQ(Picture(left), Picture(right));
            EXPECT_EQ(left.id, std::to_string(i));
            EXPECT_EQ(right.id, std::to_string(i));
        }
        EXPECT_NE(Picture(*board.LeftColumnBoxes[0]), Picture(*board.LeftColumnBoxes[1]));
        // Removes the board and lets a frame pass before the next one is loaded, so that the
        // rounds do not overlap.
        Engine::Object::Destroy(&board.object());
        Frames(1);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(MatchingLoaderTest, TooFewOrMissingPicturesStopTheLoadingAndTheBoardStaysHidden) {
    struct Case {
        std::vector<std::string> paths;
        std::string error;
    };
    // The first case has one address for two rows. The second has enough addresses, but pics/fig
    // is not in the catalogue.
    for (const Case& c : {Case{{"pics/apple"}, "Count is greater than the number of sprites"},
                          Case{{"pics/apple", "pics/fig"}, "Failed to load sprite"}}) {
        // The list is compared as a whole below, so errors left from the previous case would break
        // the match.
        errors.clear();
        MatchingMiniGame& board = Board(c.paths);
        EXPECT_FALSE(board.AllDataLoaded) << c.error;
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
        Engine::Object::Destroy(&board.object());
        Frames(1);
    }
}

}  // namespace
}  // namespace VexoBase::GameTemplates::Matching::Scripts
