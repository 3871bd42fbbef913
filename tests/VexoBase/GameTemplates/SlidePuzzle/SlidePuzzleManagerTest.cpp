/*
 * Plays the three-strip slide puzzle and reads the outcome after a set stretch of game time. The
 * scene starts with strips 1, 0, 2 from left to right, and 0, 1, 2 is the solved order. A move
 * comes from a simulated drag or from direct calls of the manager's pointer-down and drop
 * handlers. Occupancy() measures where the strips stand, as a check beside the manager's own
 * stripInSlot() record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Engine/Scene/Object.h"
#include "VexoBase/GameTemplates/SlidePuzzle/SlidePuzzleManager.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "VexoBase/KitFixture.h"

namespace VexoBase::Core::GameTemplates::SlidePuzzle {
namespace {

class SlidePuzzleManagerTest : public Fixtures::KitTest {
protected:
    void SetUp() override {
        root = Load("Slide");
        puzzle = root->GetComponent<SlidePuzzleManager>();
        Frames(1);
    }
    Engine::Object& Strip(int i) { return *root->Find("Strips/S" + std::to_string(i)); }
    /// How many strips stand on each slot.
    std::array<int, 3> Occupancy() {
        // A strip between two slots counts for neither and two strips on one slot count twice, so
        // {1, 1, 1} means one resting strip a slot.
        std::array<int, 3> count{};
        for (int i = 0; i < 3; ++i)
            for (int s = 0; s < 3; ++s)
                if (std::abs(Strip(i).transform().position().x - SlidePuzzleManager::_positions[std::size_t(s)].x) <
                    0.01f)
                    ++count[std::size_t(s)];
        return count;
    }

    Engine::Object* root = nullptr;
    SlidePuzzleManager* puzzle = nullptr;
};

TEST_F(SlidePuzzleManagerTest, TakingTheMiddleStripToTheLeftSolvesThePuzzle) {
    Drag(XY(Strip(0)), {-3.39f, 0});
    EXPECT_FALSE(Strip(0).GetComponent<GameUtils::Scripts::Basic::Draggable>()->isDraggable);  // while moving
    Run(0.4f);
    EXPECT_TRUE(puzzle->solved());
    EXPECT_TRUE(root->Find("Sparkle")->activeSelf());
    EXPECT_FALSE(root->Find("Final")->activeSelf());
    // The win comes in stages: 0.4 s after the drop the sparkle shows without the final object,
    // which has followed by 0.8 s.
    Run(0.4f);
    EXPECT_TRUE(root->Find("Final")->activeSelf());
    Run(0.4f);
    EXPECT_EQ(Occupancy(), (std::array<int, 3>{1, 1, 1}));  // once the strips' punch is over
}

TEST_F(SlidePuzzleManagerTest, AnUnsolvedSlideShiftsTheStripsBetweenAndLetsThemBeDraggedAgain) {
    Drag(XY(Strip(1)), {3.39f, 0});  // 1, 0, 2 -> 0, 2, 1
    Run(0.5f);
    EXPECT_EQ(puzzle->stripInSlot(), (std::array<int, 3>{0, 2, 1}));
    EXPECT_EQ(Occupancy(), (std::array<int, 3>{1, 1, 1}));
    EXPECT_FALSE(puzzle->solved());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Strip(i).GetComponent<GameUtils::Scripts::Basic::Draggable>()->isDraggable);
}

TEST_F(SlidePuzzleManagerTest, EachSlotEndsWithOneStripWhenAStripIsStillOnItsWayBack) {
    // Strip 1 is on its way back to the left slot from a refused drop, nearer the middle than its slot.
    Strip(1).transform().SetPosition({-1, 0, 0});
    // Strip 2 goes into slot 0, so 1, 0, 2 becomes 2, 1, 0. Judged by its present x of -1, strip 1
    // would pass for the middle slot's.
    puzzle->Draggable_OnPointerDown(2);
    puzzle->Container_OnHandle(0);
    Run(0.6f);
    EXPECT_EQ(Occupancy(), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(puzzle->stripInSlot(), (std::array<int, 3>{2, 1, 0}));
}

}  // namespace
}  // namespace VexoBase::Core::GameTemplates::SlidePuzzle
