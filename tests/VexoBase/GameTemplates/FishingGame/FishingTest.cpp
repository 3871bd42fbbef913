/*
 * Casts a fishing line at fish and reels them in, frame by frame, checking the rope's shape, the
 * pull and the refusal of overlapping catches. The fixture hangs a four-point rope from a rod,
 * ties a spline, a line and a hook to it, and calls Reset to lay it at rest. CatchFish then begins
 * a cast towards the fish, and reeling follows until the fish is near the tip and the success
 * event records it in caught. Reset comes between two catches, while the pull factor carries over
 * from one to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Animation/Spline.h"
#include "VexoBase/Core/Scripts/EventSequence.h"
#include "VexoBase/GameTemplates/FishingGame/FishingGameManager.h"
#include "VexoBase/KitFixture.h"

namespace {

using VexoBase::GameTemplates::FishingGame::FishingGameManager;

// Sideways push on the rope's middle points during a cast: the first goes this far left, the
// second this far right.
constexpr float kSway = 0.5f;

/// A rod whose tip is at (0, 4), its rope at rest, and fish down in the water.
class FishingTest : public Fixtures::KitTest {
protected:
    FishingTest() {
        auto* rod = Engine::Object::Create("Rod");
        rod->transform().SetPosition({0, 4, 0});
        manager = rod->AddComponent<FishingGameManager>();
        auto* rope = Engine::Object::Create("Rope", rod);
        Engine::Object* points[4];
        for (int i = 0; i < 4; ++i) points[i] = Engine::Object::Create("P" + std::to_string(i), rope);
        auto* line = Engine::Object::Create("Line", rope);
        auto* spline = line->AddComponent<Engine::Spline>();
        // The order sets the curve's course, from P0 at the tip to P3 at the hook's end.
        for (auto* p : points) spline->points.emplace_back(p);
        line->AddComponent<Engine::LineRenderer>();
        line->AddComponent<Engine::SplineLineOutput>()->spline = Engine::Handle<Engine::Spline>(spline);
        auto* hook = Engine::Object::Create("Hook", rope)->AddComponent<Engine::SplineFollower>();
        hook->spline = Engine::Handle<Engine::Spline>(spline);
        hook->speed = 20;
        manager->_firstPoint = points[0];
        manager->_splinePoints = {Engine::Handle<Engine::Object>(points[1]), Engine::Handle<Engine::Object>(points[2])};
        manager->_lastPoint = points[3];
        manager->_lineRenderer = line->GetComponent<Engine::LineRenderer>();
        manager->_hookController = hook;
        manager->_lineAndHook = rope;
        manager->_sway = kSway;
        manager->OnFishCatchSuccess.AddListener([this](Engine::Object* fish) { caught.push_back(fish); });
        // Comes last because it lays out the rope through the references assigned above.
        manager->Reset();
    }
    Engine::Object* Fish(glm::vec3 at) {
        auto* fish = Engine::Object::Create("Fish");
        fish->transform().SetPosition(at);
        return fish;
    }
    /// Runs frames until the catch is over, answering the seconds it took.
    float RunUntilCaught(float limit = 30) {
        // A catch that doesn't end is given up after this many seconds of game time instead of
        // hanging the test; the caller's check of caught then fails.
        float t = 0;
        while (manager->IsCatching() && t < limit) {
            Frames(1, kFrame);
            t += kFrame;
        }
        return t;
    }

    FishingGameManager* manager = nullptr;
    std::vector<Engine::Object*> caught;
};

TEST_F(FishingTest, TheRopeRestsStraightDownWithTheHookAtItsEnd) {
    Run(0.1f);
    EXPECT_EQ(manager->_firstPointPosition, glm::vec3(0, 4, 0));
    // The rope hangs 2 units, so its middle points rest at thirds, -2 / 3 and -4 / 3, and the hook
    // at its end has a world y of 4 - 2 = 2.
    EXPECT_NEAR(manager->_splinePoints[0]->transform().localPosition().y, -0.667f, 1e-3);
    EXPECT_NEAR(manager->_splinePoints[1]->transform().localPosition().y, -1.333f, 1e-3);
    EXPECT_EQ(manager->_lastPoint->transform().localPosition(), glm::vec3(0, -2, 0));
    EXPECT_NEAR(manager->_hookController->transform().position().y, 2, 1e-3);
    EXPECT_FALSE(manager->_hookController->following);
}

TEST_F(FishingTest, TheCastPutsTheMiddlePointsAt70And85PercentPushedBySway) {
    Run(0.1f);
    manager->_hookController->speed = 0.001f;  // keeps the catch in its cast
    manager->CatchFish(Fish({8, -4, 0}));
    Run(0.375f + 1.5f);
    glm::vec3 f(0, 4, 0), l(8, -4, 0);
    // From tip to fish is (8, -8): 70 % of it gives (5.6, -1.6), which sway moves to (5.1, -1.6);
    // 85 % gives (6.8, -2.8), moved to (7.3, -2.8).
    glm::vec3 first = f + (l - f) * 0.7f + glm::vec3(-kSway, 0, 0);
    glm::vec3 second = f + (l - f) * 0.85f + glm::vec3(kSway, 0, 0);
    EXPECT_NEAR(glm::distance(manager->_splinePoints[0]->transform().position(), first), 0, 1e-3);
    EXPECT_NEAR(glm::distance(manager->_splinePoints[1]->transform().position(), second), 0, 1e-3);
    EXPECT_EQ(manager->_lastPoint->transform().position(), l);
    EXPECT_FALSE(manager->_reelIn);
}

TEST_F(FishingTest, AFishIsPulledInUntilWithin2OfTheTipAndTheNextCatchPullsFaster) {
    Run(0.1f);
    Engine::Object* fish = Fish({8, -4, 0});
    fish->AddComponent<VexoBase::Core::Scripts::EventSequence>()->sequenceEvents.resize(1);
    int invoked = 0;
    fish->GetComponent<VexoBase::Core::Scripts::EventSequence>()->sequenceEvents[0].AddListener([&] { ++invoked; });
    manager->CatchFish(fish);
    float first = RunUntilCaught();
    ASSERT_EQ(caught, std::vector<Engine::Object*>{fish});
    EXPECT_EQ(invoked, 1);
    EXPECT_LT(glm::distance(glm::vec2(fish->transform().position()), glm::vec2(0, 4)), 2);
    // The fish starts about 11.3 units away; the lower bound shows that the catch ended on
    // crossing 2, not at the tip itself.
    EXPECT_GT(glm::distance(glm::vec2(fish->transform().position()), glm::vec2(0, 4)), 1.5f);  // the first frame in
    // The pull factor grows by _reelSpeed / 100 a second and is never reset.
    float pull = manager->_timeElapsed;
    EXPECT_GT(pull, 0);
    Frames(60, kFrame);
    EXPECT_FLOAT_EQ(manager->_timeElapsed, pull);  // only while reeling
    // Readies the rope for another cast but keeps _timeElapsed, so the second fish, from the same
    // spot, starts with the pull already gained and arrives sooner.
    manager->Reset();
    Engine::Object* second = Fish({8, -4, 0});
    manager->CatchFish(second);
    float again = RunUntilCaught();
    EXPECT_EQ(caught.back(), second);
    EXPECT_LT(again, first);
    EXPECT_GT(manager->_timeElapsed, pull);
}

TEST_F(FishingTest, PullFactorGrowsByReelSpeedHundredthsASecond) {
    Run(0.1f);
    // Sets the reeling state by hand to skip the cast. The fish is over 70 units from the tip, too
    // far to arrive and end the reeling within the second measured.
    manager->_reelIn = true;
    manager->_fishTransform = Fish({50, -50, 0});
    manager->_splinePoints.clear();
    Run(1);
    // 0.05 after one second matches a _reelSpeed of 5; the tolerance equals 0.04 seconds of
    // growth, which allows for frame rounding.
    EXPECT_NEAR(manager->_timeElapsed, 0.05f, 2e-3);
}

TEST_F(FishingTest, ACatchFishDuringACatchIsIgnoredUntilThatCatchIsOver) {
    Run(0.1f);
    Engine::Object* first = Fish({8, -4, 0});
    Engine::Object* other = Fish({-8, -4, 0});
    manager->CatchFish(first);
    Run(0.2f);
    manager->CatchFish(other);  // swinging
    // Brings the catch to 1.7 seconds, past the swing, so that the second refusal is tested in the
    // other phase: a guard on the swing alone would let it through.
    Run(1.5f);
    manager->CatchFish(other);  // reeling
    EXPECT_EQ(manager->_fishTransform.get(), first);
    RunUntilCaught();
    ASSERT_EQ(caught, std::vector<Engine::Object*>{first});
    // The refused fish must also stay where it was, not merely be missing from caught.
    EXPECT_EQ(other->transform().position(), glm::vec3(-8, -4, 0));
    manager->Reset();
    manager->CatchFish(other);  // over: the next catch may begin
    EXPECT_TRUE(manager->IsCatching());
    EXPECT_EQ(manager->_fishTransform.get(), other);
}

}  // namespace
