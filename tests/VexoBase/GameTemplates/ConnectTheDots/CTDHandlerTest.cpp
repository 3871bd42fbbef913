/*
 * Plays a five-dot board loaded as "ConnectTheDots" through simulated presses, drags and taps,
 * then checks which dot is next, how many connections were announced and which points the
 * completed line holds. SetUp subscribes two counters and runs past the intro, so a test begins
 * with the pen ready to move. Dot 0 is the starting point, so the first dot to connect is index 1.
 * The shine test leaves the board's progress alone and calls the pen directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Scene/Object.h"
#include "VexoBase/GameTemplates/ConnectTheDots/CTDHandler.h"
#include "VexoBase/GameUtils/Scripts/Basic/Tappable.h"
#include "VexoBase/KitFixture.h"

namespace VexoBase::GameTemplates::ConnectTheDots::Scripts {
namespace {

using GameUtils::Connect_The_Dots::Scripts::CTDPen;

class CTDHandlerTest : public Fixtures::KitTest {
protected:
    static constexpr float kIntro = 0.5f + 5 * 0.15f;  // seconds before the pen may move, for five dots

    void SetUp() override {
        root = Load("ConnectTheDots");
        board = root->GetComponent<CTDHandler>();
        board->onDotConnected.AddListener([this] { ++connected; });
        board->onAllDotsConnected.AddListener([this] { ++completed; });
        // 1.25 seconds of intro plus 1.5 of margin; input sent sooner could meet a pen that may
        // not move yet.
        Run(kIntro + 1.5f);
    }
    glm::vec2 Dot(int k) const { return XY(*board->dots()[std::size_t(k)]); }
    /// Drags the pen from where it is onto dot `k`, rests there and lets go.
    void PenTo(int k) {
        const glm::vec2 from = XY(board->pen()->object());
        Press(from);
        // Six even steps: float(i) keeps the division fractional, and i = 6 ends on the dot.
        for (int i = 1; i <= 6; ++i) MoveTo(from + (Dot(k) - from) * (float(i) / 6));
        // The pointer stays down while the pen catches up; letting go sooner could end the drag
        // short of the dot.
        Run(kFollowTime);
        Release();
        Run(0.2f);
    }
    void Tap(int k) {
        Press(Dot(k));
        Release();
        Run(0.7f);
    }

    Engine::Object* root = nullptr;
    CTDHandler* board = nullptr;
    int connected = 0, completed = 0;
};

TEST_F(CTDHandlerTest, DotsAreNamedAndThePenAlwaysNamesTheNextDot) {
    ASSERT_EQ(board->dotsCount(), 5);
    for (int k = 0; k < 5; ++k) {
        auto* dot = board->dots()[std::size_t(k)].get();
        EXPECT_EQ(dot->name(), "DOT " + std::to_string(k + 1));
        EXPECT_EQ(dot->GetComponent<GameUtils::Scripts::Tappable>()->GetTagToCompare(), dot->name());
    }
    // The completed line starts with the last dot, then the first.
    ASSERT_EQ(board->pen()->completedPositions.size(), 2u);
    EXPECT_EQ(glm::vec2(board->pen()->completedPositions[0]), Dot(4));
    EXPECT_EQ(glm::vec2(board->pen()->completedPositions[1]), Dot(0));
    std::vector<std::string> tags{board->pen()->GetTagToCompare()};
    for (int k = 1; k < 5; ++k) {
        PenTo(k);
        tags.push_back(board->pen()->GetTagToCompare());
    }
    // One tag from before the first drag and one after each of the four drags; no dot follows the
    // fifth, so its tag stays.
    EXPECT_EQ(tags, (std::vector<std::string>{"DOT 2", "DOT 3", "DOT 4", "DOT 5", "DOT 5"}));
    EXPECT_EQ(board->currentDotIndex(), 5);
    EXPECT_EQ(connected, 3);  // the last dot raises completion instead
    Run(1.5f);
    EXPECT_EQ(completed, 1);
    // The two starting points plus one for each of the four connections.
    EXPECT_EQ(board->pen()->completedPositions.size(), 6u);
}

TEST_F(CTDHandlerTest, TappingOnlyTheNextDotConnectsIt) {
    // Dot 3 lies too far ahead and dot 0 is already the start, so the index stays at 1.
    Tap(3);
    Tap(0);
    EXPECT_EQ(board->currentDotIndex(), 1);
    Tap(1);
    EXPECT_EQ(board->currentDotIndex(), 2);
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(XY(board->pen()->object()), Dot(1));  // the pen went to the dot tapped
    PenTo(2);
    EXPECT_EQ(board->currentDotIndex(), 3);
}

TEST_F(CTDHandlerTest, ConnectingAgainAfterTheLastDotIsIgnored) {
    for (int k = 1; k < 5; ++k) Tap(k);
    Run(1.5f);
    ASSERT_EQ(completed, 1);
    // Taken after the completion wait, so a point added late by the last connection can't pass for
    // an effect of the repeat.
    const auto points = board->pen()->completedPositions.size();
    board->OnPenHover();
    Tap(4);
    Run(1.5f);
    EXPECT_EQ(board->currentDotIndex(), 5);
    EXPECT_EQ(board->pen()->completedPositions.size(), points);
    EXPECT_EQ(connected, 3);
    EXPECT_EQ(completed, 1);
}

TEST_F(CTDHandlerTest, ShinesCoverTheMiddleOfEachNewSegmentByItsLength) {
    CTDPen& pen = *board->pen();
    pen._shineForLinerendererLst = {std::dynamic_pointer_cast<Engine::Template>(env.loadAsset("Template", "Sparkle"))};
    Engine::Object& parent = *pen.object().parent();
    auto shines = [&] {
        std::vector<float> xs;
        for (auto& child : parent.children())
            if (child->name() == "Sparkle") xs.push_back(child->transform().position().x);
        return xs;
    };
    const auto before = shines().size();
    struct Case {
        float length;
        std::size_t count;
    };
    // The shines lie on the middle 40 %: one at random up to 4 units of it, else one every 2.5 units.
    for (Case c : {Case{1, 0}, Case{5, 1}, Case{15, 2}}) {
        // Counted anew for each case: entries of xs from this index on are the new shines,
        // provided children are appended at the end.
        const std::size_t had = shines().size();
        // The newer dot comes first, the older second. For length 15 the middle part is 6 units: 6
        // / 2.5 rounds down to 2 shines, set 6 / 2 = 3 apart, at 10.5 and 7.5.
        pen.AddShineBetweenPositions({c.length, 20, 0}, {0, 20, 0});
        const auto xs = shines();
        ASSERT_EQ(xs.size() - had, c.count) << "a segment of length " << c.length;
        for (std::size_t i = had; i < xs.size(); ++i) {
            EXPECT_GE(xs[i], 0.3f * c.length - 1e-4f);
            EXPECT_LE(xs[i], 0.7f * c.length + 1e-4f);
        }
        if (c.length == 15) {
            EXPECT_NEAR(xs[had], 10.5f, 1e-4f);  // 70 % of the way from the older dot
            EXPECT_NEAR(xs[had + 1], 7.5f, 1e-4f);
        }
    }
    EXPECT_EQ(shines().size() - before, 3u);
}

}  // namespace
}  // namespace VexoBase::GameTemplates::ConnectTheDots::Scripts
