/*
 * Traces a finger over a small maze and checks which tiles are drawn, with which sprite, and which
 * events are raised. The same fixture checks the authoring side: linking and erasing tiles by
 * hand, reading the correct route and reporting broken data. SetUp gives every sprite slot its own
 * object and records events, so a test can compare pictures by identity and read the moves back in
 * order. The helpers share the finger's position, so Down must come before Through in a test. A
 * last test builds a grid of tiles from its size settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Object.h"
#include "VexoBase/GameTemplates/Maze/MazeGenerator.h"
#include "VexoBase/KitFixture.h"

namespace VexoBase::Core::GameTemplates::Maze {
namespace {

class MazeGeneratorTest : public Fixtures::KitTest {
protected:
    void SetUp() override {
        root = Load("Maze");
        maze = root->GetComponent<MazeGenerator>();
        // Named sprites, so that a tile's piece can be read back.
        for (auto* s : {&pieces.TopLeft, &pieces.TopRight, &pieces.BottomLeft, &pieces.BottomRight, &pieces.Horizontal,
                        &pieces.Vertical, &start, &end})
            *s = std::make_shared<Engine::Sprite>();
        maze->_mazeTileTextures = pieces;
        maze->_startTileTexture = start;
        maze->_endTileTexture = end;
        // Keeps the name of the tile moved onto, so steps back along the path appear in the list
        // as well.
        maze->OnTileChanged.AddListener([this](MazeTile*, MazeTile* now) { moves.push_back(now->object().name()); });
        maze->OnCorrectTileEnter.AddListener([this](MazeTile*) { ++correct; });
        maze->OnIncorrectTileEnter.AddListener([this](MazeTile*) { ++incorrect; });
        maze->OnMazeComplete.AddListener([this](MazeTile*) { ++completed; });
        Frames(1);
    }
    MazeTile& Tile(const std::string& name) { return *root->Find("Tiles/" + name)->GetComponent<MazeTile>(); }
    glm::vec2 At(const std::string& name) { return XY(Tile(name).object()); }
    /// The finger through these tiles, a few frames each.
    void Through(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            // Moves in thirds, starting from wherever the finger was left. The last step lands on
            // the tile's centre, which then becomes the start of the next stretch.
            for (int i = 1; i <= 3; ++i) MoveTo(finger + (At(n) - finger) * (float(i) / 3));
            finger = At(n);
        }
    }
    void Down(const std::string& name) {
        finger = At(name);
        Press(finger);
    }
    // Gives null for a tile that is not drawn, so comparing with a sprite checks both that the
    // tile is on and that it shows the right piece.
    std::shared_ptr<Engine::Sprite> Shown(const std::string& name) {
        MazeTile& t = Tile(name);
        return t.IsTileEnabled() ? t.spriteRenderer()->sprite : nullptr;
    }

    glm::vec2 finger{0};
    Engine::Object* root = nullptr;
    MazeGenerator* maze = nullptr;
    MazeSprites pieces;
    std::shared_ptr<Engine::Sprite> start, end;
    std::vector<std::string> moves;
    int correct = 0, incorrect = 0, completed = 0;
};

// The first digit of a tile's name is its row, counted upwards, and the second its column. The way
// to the end is T00, T01, T11, T12, and T02 is a dead end to the right of T01.
TEST_F(MazeGeneratorTest, ThePathBendsWithTheRightPiecesUndrawsGoingBackAndCompletesOnTheEnd) {
    Down("T00");
    EXPECT_EQ(Shown("T00"), start);
    Through({"T01"});
    EXPECT_EQ(Shown("T01"), pieces.Horizontal);
    // A tile's piece depends on where the path leaves it, so T01 is redrawn when the head moves
    // on: straight at first, a bend once the path turns up to T11.
    Through({"T11"});
    EXPECT_EQ(Shown("T01"), pieces.BottomRight);  // in from the left, out at the top
    EXPECT_EQ(Shown("T11"), pieces.Vertical);
    Through({"T01"});  // back: the head is un-drawn
    EXPECT_FALSE(Tile("T11").IsTileEnabled());
    Through({"T02"});  // the dead end, straight on from the left
    EXPECT_EQ(Shown("T01"), pieces.Horizontal);
    Through({"T12"});  // no link from T02 to T12: nothing
    EXPECT_FALSE(Tile("T12").IsTileEnabled());
    // The path still ends at T02, so the finger has to go back to T01 before it can continue. That
    // step un-draws the dead end.
    Through({"T01", "T11", "T12"});
    EXPECT_EQ(Shown("T12"), end);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(moves, (std::vector<std::string>{"T01", "T11", "T01", "T02", "T01", "T11", "T12"}));
    // Steps back count too. Of the seven moves, T01 was entered three times, T11 twice and T12
    // once, which makes six correct; T02 is the one incorrect entry.
    EXPECT_EQ(correct, 6);
    EXPECT_EQ(incorrect, 1);
    // Complete: nothing more happens.
    Through({"T11"});
    Release();
    Down("T12");
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Tile("T11").IsTileEnabled());
}

TEST_F(MazeGeneratorTest, OnlyTheStartOrTheHeadTakesThePathUp) {
    Down("T10");  // not the start
    Through({"T11"});
    Release();
    EXPECT_TRUE(moves.empty());
    Down("T00");
    Through({"T01", "T11"});
    Release();
    // After a release the path stays drawn, but it can be continued only from its head. T02 is
    // linked to T01, so only the wrong starting tile keeps it from being drawn here.
    Down("T01");  // the middle of the path
    Through({"T02"});
    Release();
    EXPECT_FALSE(Tile("T02").IsTileEnabled());
    Down("T11");  // the head
    // The tile where the path is taken up shows the start sprite, even though it is not the maze's
    // start tile.
    EXPECT_EQ(Shown("T11"), start);
    Through({"T12"});
    EXPECT_EQ(completed, 1);
}

TEST_F(MazeGeneratorTest, DrawModeLinksTilesOneWayAndEraseModeClearsThem) {
    // Tool 0 links the tiles the finger passes, and tool 1 clears them.
    maze->ChangeTool(0);
    Down("T10");
    Through({"T00", "T10"});  // and back over the same link: no reverse link
    Release();
    // A link is stored on both tiles: as an outlet on the one left and as an inlet on the one
    // entered.
    EXPECT_TRUE(Tile("T10").HasOutlet(&Tile("T00")));
    EXPECT_TRUE(Tile("T00").HasInlet(&Tile("T10")));
    EXPECT_FALSE(Tile("T00").HasOutlet(&Tile("T10")));
    EXPECT_EQ(Tile("T10").CurrentColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(Tile("T00").CurrentColor(), glm::vec4(1, 0, 0, 1));
    Down("T02");  // a new chain takes the next colour
    Release();
    EXPECT_EQ(Tile("T02").CurrentColor(), glm::vec4(0, 1, 0, 1));
    maze->ChangeTool(7);  // ignored
    maze->ChangeTool(1);
    Down("T10");
    Through({"T00"});
    Release();
    // Erasing must clear both ends of the link, or one tile would keep pointing at a tile that no
    // longer knows it. The colour goes back to white as well.
    EXPECT_TRUE(Tile("T10").GetOutlets().empty());
    EXPECT_TRUE(Tile("T00").GetInlets().empty() && Tile("T00").GetOutlets().empty());
    EXPECT_EQ(Tile("T10").CurrentColor(), glm::vec4(1));
}

TEST_F(MazeGeneratorTest, TheRouteRunsFromStartToEndAndBrokenDataIsReported) {
    std::vector<std::string> route;
    for (MazeTile* t : maze->GetCorrectTiles()) route.push_back(t->object().name());
    EXPECT_EQ(route, (std::vector<std::string>{"T00", "T01", "T11", "T12"}));
    EXPECT_EQ(maze->CheckRoute(), "");
    EXPECT_TRUE(errors.empty());
    // Each fault is undone before the next is made, so that every report can be traced to a single
    // cause.
    Tile("T10")._isStartTile = true;
    EXPECT_NE(maze->CheckRoute().find("one start tile"), std::string::npos);
    Tile("T10")._isStartTile = false;
    // T01 leads to both T11 and T02, so marking T02 correct gives the route two ways on from T01.
    Tile("T02")._isCorrectTile = true;  // a fork
    EXPECT_NE(maze->CheckRoute().find("forks"), std::string::npos);
    Tile("T02")._isCorrectTile = false;
    Tile("T11").AddOutlets(&Tile("T01"));  // a circle with no way to the end
    // Drops the outlet that led on towards the end, so T11 now leads back to T01. The route then
    // holds T00, T01 and T11 and stops before visiting T01 a second time.
    Tile("T11")._outlets.erase(Tile("T11")._outlets.begin());
    EXPECT_NE(maze->CheckRoute().find("circle"), std::string::npos);
    EXPECT_EQ(maze->GetCorrectTiles().size(), 3u);  // and the route stops, it does not loop
}

class MazeGridTest : public Fixtures::KitTest {};

TEST_F(MazeGridTest, TheAuthoringGridIsCentredRowByRowFromTheBottomLeftAndRefusesBadSizes) {
    Engine::Object* root = Load("MazeGrid");
    Engine::Object* refused = Load("MazeGrid");
    // Set before the first frame, since that is when the grid is built or refused. 0.4 is below
    // the 0.5 limit named in the error.
    refused->GetComponent<MazeGenerator>()->_size = 0.4f;
    Frames(1);

    auto& tiles = root->GetComponent<MazeGenerator>()->_mazeTiles;
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(root->Find("Tiles/Stale"), nullptr);
    // Three columns and two rows, 1.5 apart and centred on the origin: x is -1.5, 0 or 1.5 and y
    // is -0.75 or 0.75. The index is row * 3 + column, so tile 4 is row 1, column 1, at (0, 0.75).
    const std::vector<glm::vec2> expected{{-1.5f, -0.75f}, {0, -0.75f}, {1.5f, -0.75f},
                                          {-1.5f, 0.75f},  {0, 0.75f},  {1.5f, 0.75f}};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        ASSERT_TRUE(tiles[i]);
        EXPECT_NEAR(tiles[i]->transform().position().x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(tiles[i]->transform().position().y, expected[i].y, 1e-5f) << i;
        EXPECT_EQ(tiles[i]->transform().localScale(), glm::vec3(1.2f));
    }
    EXPECT_TRUE(refused->GetComponent<MazeGenerator>()->_mazeTiles.empty());
    // A refused grid must leave the old children alone, whereas the accepted one has removed its
    // own stale tile.
    EXPECT_EQ(refused->Find("Tiles/Stale")->name(), "Stale");
    EXPECT_EQ(errors, std::vector<std::string>{"Width and Height cannot be zero. And Size cannot be less than 0.5"});
}

}  // namespace
}  // namespace VexoBase::Core::GameTemplates::Maze
