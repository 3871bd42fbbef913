/*
 * Plays the collect flow through the driver's text commands and reads the JSON answers to see
 * which game and scene are up. One test plays the three games in order at several screen shapes;
 * the other walks back and forth between the flow's scenes and the menus. Commands act on the
 * state the previous one left, so their order within a test matters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Driver.h"
#include "PlayFixture.h"

namespace {

using json = nlohmann::json;

/// The older collect flow, reached by the Collect button and played on its own three scenes by pointer alone.
class CollectPlayTest : public ::testing::Test, protected PlayFixture {
protected:
    using PlayFixture::Run;  // not the test's own
    /// Presses the middle of the named active object and waits for the switch it starts.
    static json Press(Driver::Driver& driver, const std::string& name) {
        // The tree is read anew for each press, because rects belong to the scene on screen at
        // that moment. A rect is x, y, width, height, so the middle is x plus half the width.
        json tree = Run(driver, "tree");
        for (const json& o : tree["objects"])
            if (o["name"] == name && o["rect"].is_array()) {
                float x = o["rect"][0].get<float>() + o["rect"][2].get<float>() / 2;
                float y = o["rect"][1].get<float>() + o["rect"][3].get<float>() / 2;
                Run(driver, "down " + std::to_string(x) + " " + std::to_string(y));
                Run(driver, "up");
                // Three seconds give the scene switch time to finish, so the returned answer names
                // the scene arrived at.
                return Run(driver, "step 3");
            }
        // This marks the test as failed but does not stop it. The tree is returned so that the
        // caller still has a scene to compare.
        ADD_FAILURE() << "no " << name << " on screen in " << tree["scene"];
        return tree;
    }
};

TEST_F(CollectPlayTest, TheCollectButtonLeadsToTheFlowWhoseThreeGamesArePlayedToTheEnd) {
    struct Screen {
        int seed;
        glm::ivec2 size;
    };
    // The widths span 4:3, 16:9 and 21:9 at one height, each with another seed, so the flow has to
    // be playable whatever the layout and the random choices.
    for (auto [seed, size] : {Screen{1, {1440, 1080}}, Screen{7, {1920, 1080}}, Screen{23, {2520, 1080}}}) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
        Driver::Driver driver(Options(seed, size));
        bool listed = false;
        json list = Run(driver, "list");
        for (const json& s : list["sequences"])
            if (s["name"] == "Sequence_Collect") {
                listed = true;
                EXPECT_EQ(s["games"], json({"CollectThought", "CollectIntro", "CollectAisle"}));
            }
        EXPECT_TRUE(listed) << "the menus reach the flow";
        json answer = Run(driver, "open Sequence_Collect");
        ASSERT_TRUE(answer["ok"]) << answer["error"];
        // An answer names the game now waiting, so the check comes before the play: open gives the
        // first game, and each play gives the one after it. After the third there is none left,
        // hence the null.
        for (const char* game : {"CollectThought", "CollectIntro", "CollectAisle"}) {
            EXPECT_EQ(answer["game"], game);
            answer = Run(driver, "play");
            ASSERT_TRUE(answer["ok"]) << answer["error"];
        }
        EXPECT_TRUE(answer["game"].is_null()) << "the flow is over";
        EXPECT_EQ(answer["scene"], "SelectionScene") << "the flow ends on its theme choice";
    }
}

TEST_F(CollectPlayTest, TheBackButtonOfEachOfTheFlowsScenesReturnsToTheMenus) {
    Driver::Driver driver(Options(3, {1920, 1080}));
    ASSERT_TRUE(Run(driver, "open Sequence_Collect")["ok"]);
    // One driver makes the whole walk, and each press starts from the scene the last one reached.
    // Back leads to SubSelection from all three scenes, also from SelectionScene, which was
    // entered through HomeScene.
    EXPECT_EQ(Press(driver, "BackButton")["scene"], "SubSelection");
    EXPECT_EQ(Press(driver, "Sequence_Collect")["scene"], "HomeScene");
    EXPECT_EQ(Press(driver, "BackButton")["scene"], "SubSelection");
    EXPECT_EQ(Press(driver, "Sequence_Collect")["scene"], "HomeScene");
    EXPECT_EQ(Press(driver, "PlayButton")["scene"], "SelectionScene");
    EXPECT_EQ(Press(driver, "BackButton")["scene"], "SubSelection");
    // Entered again, the flow starts over from its first game.
    json answer = Run(driver, "open Sequence_Collect");
    ASSERT_TRUE(answer["ok"]) << answer["error"];
    EXPECT_EQ(answer["game"], "CollectThought");
}

}  // namespace
