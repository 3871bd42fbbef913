/*
 * Plays two jigsaw boards through simulated presses and drags and checks what right and wrong
 * drops do to the pieces, the counters and the end of the game. Each board is loaded in SetUp and
 * given one frame before a test looks at it. A test then starts the game through MiniGame, waits
 * until the pieces have come in, and drags from a piece's current position to a target's. Because
 * positions are read live and the animations take time, the order of Run calls and position reads
 * matters throughout.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Object.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/GameTemplates/JigsawPuzzleParts/JigsawPuzzlePartsManager.h"
#include "VexoBase/GameTemplates/JigsawPuzzleRandom/JigsawRandomGameManager.h"
#include "VexoBase/GameTemplates/JigsawPuzzleSimple/ApplySprites.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "VexoBase/KitFixture.h"

namespace VexoBase::Core::GameTemplates {
namespace {

using GameUtils::Scripts::Counter;
using GameUtils::Scripts::Basic::Container;
using GameUtils::Scripts::Basic::Draggable;
using JigsawPuzzleParts::JigsawPuzzlePartsManager;
using JigsawPuzzleRandom::JigsawRandomGameManager;

constexpr float kEntered = 3;  // seconds after the game's start by which every piece has come in

class JigsawRandomTest : public Fixtures::KitTest {
protected:
    void SetUp() override {
        root = Load("Jigsaw");
        jigsaw = root->GetComponent<JigsawRandomGameManager>();
        Frames(1);
    }
    // The path leads through the piece's waiting place, so it serves while the piece still hangs
    // there. Find gives null for a missing path and the result is dereferenced unchecked, so the
    // asset must keep these names.
    Engine::Object& Piece(int i) { return *root->Find("Pieces/Place" + std::to_string(i) + "/P" + std::to_string(i)); }
    Engine::Object& Target(int i) { return *root->Find("Targets/T" + std::to_string(i)); }
    // Brings the board to the state in which pieces can be dragged. Tests that drag need this
    // first, as the pieces are still at the hidden position before InitGame.
    void Begin() {
        Run(0.2f);
        root->GetComponent<Scripts::MiniGame>()->InitGame();
        Run(kEntered);
    }
    int Placed() { return root->GetComponent<Counter>()->currValue; }

    Engine::Object* root = nullptr;
    JigsawRandomGameManager* jigsaw = nullptr;
};

TEST_F(JigsawRandomTest, PiecesWaitAsideThenSlideInAndTheirOutlineShowsWhileHeld) {
    EXPECT_EQ(root->GetComponent<Counter>()->targetValue, 4);
    Run(0.2f);
    // The game has not been started yet, so 0.2 s of running must leave the piece at its hidden
    // position.
    EXPECT_FLOAT_EQ(Piece(2).transform().localPosition().x, JigsawRandomGameManager::kHiddenX);
    root->GetComponent<Scripts::MiniGame>()->InitGame();
    Run(kEntered);
    // The position is local to the piece's own waiting place, so 0 means the piece has arrived
    // there, wherever that place is on the board.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Piece(i).transform().localPosition().x, 0, 1e-3f);
    // The outline belongs to the target with the same number as the held piece, not to the piece
    // itself.
    auto* outline = Target(1).GetComponent<Engine::SpriteRenderer>();
    Press(XY(Piece(1)));
    EXPECT_TRUE(outline->enabled());
    Release();
    EXPECT_FALSE(outline->enabled());
}

TEST_F(JigsawRandomTest, AWrongDropGoesBackAndEveryPieceOnItsOwnPlaceFinishesThePicture) {
    Begin();
    // Taken before the drag, because XY reads the current position and the piece must later be
    // compared with where it started.
    const glm::vec2 waiting = XY(Piece(0));
    Drag(waiting, XY(Target(1)));
    Run(0.5f);
    EXPECT_EQ(Placed(), 0);
    EXPECT_NEAR(glm::distance(XY(Piece(0)), waiting), 0, 1e-3f);
    // Piece 0 is dragged again here, which also shows that a refused piece can still be picked up.
    for (int i = 0; i < 4; ++i) {
        Drag(XY(Piece(i)), XY(Target(i)));
        Run(0.5f);
    }
    EXPECT_TRUE(jigsaw->complete());
    for (const auto& piece : jigsaw->pieces()) EXPECT_FALSE(piece->object().activeSelf());
    EXPECT_EQ(root->GetComponent<Engine::SpriteRenderer>()->color, Engine::Color(1.0f));
    auto* game = root->GetComponent<Scripts::MiniGame>();
    // About 0.7 s plus 1.0 s makes 1.7 s, still short of the 2 s; the further 0.5 s below makes
    // 2.2 s, which is past it.
    Run(1.0f);  // the last drop was about 0.7 s ago: the game ends 2 s after it
    EXPECT_FALSE(game->hasEnded());
    Run(0.5f);
    EXPECT_TRUE(game->hasEnded());
}

TEST_F(JigsawRandomTest, APlacedPieceStaysAndItsPlaceTakesNoOther) {
    Begin();
    Drag(XY(Piece(0)), XY(Target(0)));
    Run(0.5f);
    EXPECT_EQ(Placed(), 1);
    EXPECT_FALSE(Target(0).GetComponent<Container>()->acceptObjects);
    // Dragging the placed piece away does nothing.
    Engine::Object* placed = Target(0).children().back().get();
    // The drag starts on the piece where it now lies, in the target, so the press does hit it; the
    // unchanged position and count show that it no longer follows the finger.
    Drag(XY(*placed), {4.5f, 0});
    Run(0.5f);
    EXPECT_NEAR(glm::distance(XY(*placed), XY(Target(0))), 0, 1e-3f);
    EXPECT_EQ(Placed(), 1);
}

class JigsawPartsTest : public Fixtures::KitTest {
protected:
    void SetUp() override {
        root = Load("JigsawParts");
        jigsaw = root->GetComponent<JigsawPuzzlePartsManager>();
        // The listeners are added before the first frame, so an event raised as early as that
        // would be counted too.
        jigsaw->OnGameOver.AddListener([this] { ++gameOver; });
        jigsaw->OnIncorrectPlacement.AddListener([this] { ++wrong; });
        jigsaw->OnCorrectPlacement.AddListener([this] { ++right; });
        Frames(1);
    }
    Engine::Object& Part(int i) { return *jigsaw->_parts[std::size_t(i)]; }
    Engine::Object& Slot(int i) { return *root->Find("SplitArea/Slot" + std::to_string(i)); }

    Engine::Object* root = nullptr;
    JigsawPuzzlePartsManager* jigsaw = nullptr;
    int gameOver = 0, wrong = 0, right = 0;
};

// Runs on the four-piece board without starting the game, since the tool is called directly. The
// sprite is a fresh one, so finding it on the targets proves that this call put it there.
TEST_F(JigsawRandomTest, TheAuthoringToolPutsThePictureOnEveryPiece) {
    auto* apply = root->GetComponent<JigsawPuzzleSimple::Scripts::ApplySprites>();
    ASSERT_EQ(apply->puzzlePieces.size(), 4u);
    apply->puzzleSprite = std::make_shared<Engine::Sprite>();
    apply->AddSpritesOnObjects();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Target(i).GetComponent<Engine::SpriteRenderer>()->sprite, apply->puzzleSprite);
}

TEST_F(JigsawPartsTest, PartsPopInOneAfterAnotherTaggedByTheirPlace) {
    ASSERT_EQ(jigsaw->_parts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Tags go up in steps of two: parts 0, 1 and 2 carry Part_0, Part_2 and Part_4, and the
        // slot with the same index carries the same tag.
        EXPECT_EQ(Part(i).GetComponent<Draggable>()->tagToCompare, "Part_" + std::to_string(2 * i));
        EXPECT_EQ(Slot(i).GetComponent<Container>()->tagToCompare, "Part_" + std::to_string(2 * i));
    }
    root->GetComponent<Scripts::MiniGame>()->InitGame();
    Run(0.3f);  // the first has begun to grow, the others wait their turn
    EXPECT_GT(Part(0).transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(Part(1).transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(Part(2).transform().localScale().x, 0);
    Run(1.2f);
    // Waiting parts rest at 0.6 of full size; they grow to 1 only once they lie in their slot.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Part(i).transform().localScale().x, 0.6f, 1e-3f);
    EXPECT_NEAR(Part(1).transform().localPosition().x, 0, 1e-3f);
}

TEST_F(JigsawPartsTest, APartFitsOnlyItsOwnSlotAndAllPlacedShowTheFinalPicture) {
    root->GetComponent<Scripts::MiniGame>()->InitGame();
    Run(1.5f);
    const glm::vec2 waiting = XY(Part(0));
    Drag(waiting, XY(Slot(1)));
    Run(0.5f);
    EXPECT_EQ(wrong, 1);
    EXPECT_NEAR(glm::distance(XY(Part(0)), waiting), 0, 1e-3f);
    for (int i = 0; i < 3; ++i) {
        Drag(XY(Part(i)), XY(Slot(i)));
        Run(0.6f);
        // A placed part becomes a child of its slot, so its scale of 1 below is measured relative
        // to the slot.
        EXPECT_EQ(Part(i).parent(), &Slot(i));
        EXPECT_NEAR(Part(i).transform().localScale().x, 1, 1e-3f);
        EXPECT_FALSE(Slot(i).GetComponent<Container>()->acceptObjects);
    }
    EXPECT_EQ(right, 3);
    // The end comes in steps after the last drop: at about 0.6 s no game over yet, at about 0.9 s
    // the final picture has replaced the marks, and at about 1.5 s the event has been raised
    // exactly once.
    EXPECT_EQ(gameOver, 0);
    Run(0.3f);
    EXPECT_TRUE(root->Find("Dotted/Final")->activeSelf());
    EXPECT_FALSE(root->Find("Dotted/Marks")->activeSelf());
    EXPECT_FALSE(root->Find("Dotted")->GetComponent<Engine::SpriteRenderer>()->enabled());
    Run(0.6f);
    EXPECT_EQ(gameOver, 1);
    EXPECT_TRUE(jigsaw->finished());
}

}  // namespace
}  // namespace VexoBase::Core::GameTemplates
