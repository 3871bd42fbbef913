/*
 * Builds a rope from child objects and checks the curve through them, a follower that moves along
 * it and the line drawn from it. Positions on the curve are distances in world units, not
 * fractions. The tests move a point object and expect the curve to change with no refresh call,
 * while the line output is told to rewrite its points.
 */
#include "Engine/Animation/Spline.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Animation/SplineFollower.h"
#include "Engine/Animation/SplineLineOutput.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Scene/Fixtures.h"

using namespace Engine;

namespace {

class SplineTest : public Fixtures::RuntimeTest {
protected:
    /// A spline through points at these world positions.
    Spline* Make(std::vector<glm::vec3> at) {
        // Each point is a child object, so moving its transform reshapes the curve. The result is
        // kept in the fixture too.
        auto* root = Object::Create("Rope");
        spline = root->AddComponent<Spline>();
        for (size_t i = 0; i < at.size(); ++i) {
            auto* p = Object::Create("P" + std::to_string(i), root);
            p->transform().SetPosition(at[i]);
            spline->points.emplace_back(p);
        }
        return spline;
    }
    Spline* spline = nullptr;
};

TEST_F(SplineTest, ACurveThroughItsPointsStartsAndEndsOnThemAndClampsDistances) {
    Make({{0, 0, 0}, {0, -1, 0}, {0, -2, 0}});
    EXPECT_NEAR(spline->Length(), 2, 1e-4);
    EXPECT_NEAR(glm::distance(spline->Evaluate(0), glm::vec3(0)), 0, 1e-5);
    EXPECT_NEAR(spline->Evaluate(1.5f).y, -1.5f, 1e-3);
    EXPECT_NEAR(glm::distance(spline->Evaluate(9), glm::vec3(0, -2, 0)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(spline->Evaluate(-1), glm::vec3(0)), 0, 1e-5);
    spline->points[1]->transform().SetPosition({1, -1, 0});  // bent: longer, and through the moved point
    // Two straight pieces of sqrt(2) already make 2.83, and a curve through the same points cannot
    // be shorter.
    EXPECT_GT(spline->Length(), 2.8f);
    std::vector<glm::vec3> line = spline->Sample();
    EXPECT_NE(std::find(line.begin(), line.end(), glm::vec3(1, -1, 0)), line.end());
}

TEST_F(SplineTest, AFollowerRunsToTheEndAndStaysThereAsTheSplineChanges) {
    Make({{0, 0, 0}, {0, -1, 0}, {0, -2, 0}});
    auto* hook = Object::Create("Hook")->AddComponent<SplineFollower>();
    hook->spline = Handle<Spline>(spline);
    hook->speed = 4;
    hook->SetPosition(1);
    Frames(30, 1.0f / 60);  // stopped: holds its distance
    EXPECT_NEAR(hook->transform().position().y, -1, 1e-3);
    hook->StartFollowing();
    Frames(15, 1.0f / 60);
    EXPECT_NEAR(hook->GetPosition(), 2, 1e-4);  // 1 + 4 x 0.25, no farther than the end
    spline->points[2]->transform().SetPosition({3, -2, 0});
    // Two seconds at speed 4 allow 8 units, well over the 4.2 or so that the new straight legs
    // measure.
    Frames(120, 1.0f / 60);
    EXPECT_NEAR(glm::distance(hook->transform().position(), glm::vec3(3, -2, 0)), 0, 1e-3);
    EXPECT_NEAR(hook->GetPosition(), spline->Length(), 1e-4);
}

TEST_F(SplineTest, TheLineOutputWritesTheCurveInWorldUnits) {
    Make({{0, 0, 0}, {2, 0, 0}});
    auto* line = spline->object().AddComponent<LineRenderer>();
    // Starts false so that the check below proves the output turned it on.
    line->useWorldSpace = false;
    auto* output = spline->object().AddComponent<SplineLineOutput>();
    output->spline = Handle<Spline>(spline);
    output->RefreshPoints();
    EXPECT_TRUE(line->useWorldSpace);
    // One span cut into n steps has n + 1 ends.
    ASSERT_EQ(line->positionCount(), spline->samplesPerSpan + 1);
    EXPECT_EQ(line->GetPosition(line->positionCount() - 1), glm::vec3(2, 0, 0));
}

}  // namespace
