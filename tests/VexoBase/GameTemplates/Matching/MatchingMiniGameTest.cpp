#include <gtest/gtest.h>

#include <string>

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Scene/Object.h"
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
    void Line(glm::vec2 from, glm::vec2 to) {
        Press(from);
        for (int i = 1; i <= 4; ++i) MoveTo(from + (to - from) * (float(i) / 4));
        Release();
    }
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
    for (Case c : {Case{"empty space", {0, 3}}, Case{"its own box", {-2, 1}},
                   Case{"a box of the same column", {-2, -1}}, Case{"a box of another id", {2, 1}}}) {
        SCOPED_TRACE(c.what);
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
    Line(At("R0"), At("L1"));  // a joined box draws nothing
    EXPECT_EQ(Lines(), 1);
    Line(At("L1"), At("R0"));  // onto a joined box of another id: wrong
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(all, 0);
    Line(At("R1"), At("L1"));  // from the right column too
    EXPECT_EQ(correct, 2);
    EXPECT_EQ(all, 1);
    EXPECT_EQ(board->pairsMatched(), 2);
}

}  // namespace
}  // namespace VexoBase::GameTemplates::Matching::Scripts
