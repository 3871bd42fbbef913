/*
 * Follows the finger along the strokes of a figure and checks the cursor (geometryIndex,
 * pointIndex), the brush and the events raised. The first group calls CheckTracePath one step at a
 * time, placing cursor and brush by hand; the second sends pointer presses, moves and releases
 * through the whole input. Strokes are added before Begin, which readies the figure, and Journal
 * is called after it to record later events and progress. Strokes changed after Begin have to be
 * sampled again with UpdateSegments.
 */
#include "Ductra/TraceInput.h"

#include <gtest/gtest.h>

#include "TracingFixture.h"

namespace Ductra::Testing {
namespace {

using Strings = std::vector<std::string>;

class PathFollowing : public TracingTest {
protected:
    /// One step from the brush toward the finger, as a pointer move makes it.
    bool Step(glm::vec2 finger) {
        // Starts from the brush, keeping its depth, because CheckTracePath takes the position by
        // reference and leaves the new one in it. The return value tells whether the drag goes on
        // to a further stroke, not whether the brush moved.
        stepped = glm::vec3(BrushAt(), brush->transform().position().z);
        return input->CheckTracePath(finger, stepped);
    }
    glm::vec3 stepped{0};
};

TEST_F(PathFollowing, OneStrokeSlidesAlongItAndFinishesWithinTheRadiusOfItsEnd) {
    AddLine({0, 0}, {1, 0});
    Begin();
    Journal();
    EXPECT_EQ(BrushAt(), glm::vec2(0, 0));
    // (0.5, 0.3) projects onto the stroke at (0.5, 0).
    EXPECT_FALSE(Step({0.5f, 0.3f}));  // beside the stroke: the brush slides, the cursor stays
    EXPECT_EQ(glm::vec2(stepped), glm::vec2(0.5f, 0));
    EXPECT_EQ(input->pointIndex, 0);

    // 0.05 short of the end is within the radius, so the brush snaps to the end itself. The result
    // is false, as no stroke follows.
    EXPECT_FALSE(Step({0.95f, 0}));
    EXPECT_EQ(glm::vec2(stepped), glm::vec2(1, 0));
    EXPECT_EQ(input->pointIndex, 1);
    EXPECT_TRUE(input->finished);
    EXPECT_EQ(events, (Strings{"Finish", "All"}));
}

TEST_F(PathFollowing, TheGateIsClosedBesideAndBehindAndAtCoincidingPoints) {
    AddLine({0, 0}, {1, 0});
    Begin();
    // In turn beside the start, straight behind it, and slightly behind and to the side. None may
    // move the brush.
    for (glm::vec2 finger : {glm::vec2(0, 0.5f), glm::vec2(-0.5f, 0), glm::vec2(-0.05f, -0.2f)}) {
        EXPECT_FALSE(Step(finger));
        EXPECT_EQ(glm::vec2(stepped), glm::vec2(0, 0)) << finger.x << ", " << finger.y;
    }
    // A stroke whose two points coincide, then one that goes on: dragging cannot pass them.
    container->Objects.clear();
    AddLine({0, 0}, {0, 0});
    AddLine({0, 0}, {1, 0}, true);
    // Begin has already sampled the earlier stroke, so the new ones need an explicit sampling.
    container->UpdateSegments();
    EXPECT_FALSE(Step({0.5f, 0}));
    EXPECT_EQ(input->geometryIndex, 0);
    EXPECT_EQ(input->pointIndex, 0);
}

TEST_F(PathFollowing, BackwardReachesTheStartAndFinishesBackward) {
    AddLine({0, 0}, {1, 0});
    Begin();
    Journal();
    input->MoveDirection = TraceInput::Move::Backward;
    input->SetProgress(0, 1);
    EXPECT_TRUE(input->finished);
    // Leaving the end cancels the finish. Cancel heads the journal below, so the first jump to the
    // end set `finished` without raising an event.
    input->SetProgress(0, 0);
    EXPECT_FALSE(input->finished);
    input->SetProgress(0, 1);
    brush->transform().SetPosition(glm::vec3(1, 0, -1));
    EXPECT_FALSE(Step({2, 0}));  // behind, going backward: closed
    EXPECT_EQ(input->pointIndex, 1);
    // Going backward the start is the goal, and 0.05 from it is near enough to snap to it and
    // finish.
    EXPECT_FALSE(Step({0.05f, 0}));
    EXPECT_EQ(glm::vec2(stepped), glm::vec2(0, 0));
    EXPECT_EQ(input->pointIndex, 0);
    EXPECT_TRUE(input->finished);
    EXPECT_EQ(events, (Strings{"Cancel", "Finish", "All"}));
}

TEST_F(PathFollowing, AStrokeThatDoesNotContinueEndsTheDragAndOneThatDoesGoesOn) {
    struct Case {
        bool continues;
        bool result;
        glm::vec2 brush;
        bool dragging;
    };
    // When the next stroke doesn't continue, the brush jumps to its start at (1, 1) and the drag
    // ends; when it does, the brush stays at the shared point (1, 0) and the drag goes on.
    for (Case c : {Case{false, false, {1, 1}, false}, Case{true, true, {1, 0}, true}}) {
        container->Objects.clear();
        AddLine({0, 0}, {1, 0});
        AddLine(c.continues ? glm::vec2(1, 0) : glm::vec2(1, 1), {2, 1}, c.continues);
        container->UpdateSegments();
        // The input is reused by both cases, so the cursor, the drag flag and the brush are all
        // put back by hand.
        input->SetProgress(0, 0);
        input->dragStarted = true;
        brush->transform().SetPosition(glm::vec3(0, 0, -1));
        EXPECT_EQ(Step({0.95f, 0}), c.result);
        EXPECT_EQ(input->geometryIndex, 1);
        EXPECT_EQ(input->pointIndex, 0);
        EXPECT_EQ(glm::vec2(stepped), c.brush);
        EXPECT_EQ(input->dragStarted, c.dragging);
    }
}

TEST_F(PathFollowing, ProgressIsMeasuredAtTheBrushAgainstTheCurrentLength) {
    AddLine({0, 0}, {3, 0});
    AddLine({3, 0}, {4, 0}, true);
    Begin();
    input->SetProgress(1, 0);
    brush->transform().SetPosition(glm::vec3(3, 0, -1));
    // Eps shortens the total slightly so that rounding can't keep a completed figure just below 1;
    // at 3 of 4 units this reads a little over 0.75.
    EXPECT_FLOAT_EQ(input->GetProgress(), 3 / (4 - TraceInput::Eps));
    EXPECT_GT(input->GetProgress(), 0.75f);
    input->SetProgress(1, 1);
    brush->transform().SetPosition(glm::vec3(4, 0, -1));
    // 4 / (4 - Eps) would exceed 1, so the progress is capped at exactly 1.
    EXPECT_EQ(input->GetProgress(), 1.0f);

    // Twice the size: three units along are now three eighths of the way.
    input->SetProgress(0, 0);
    brush->transform().SetPosition(glm::vec3(3, 0, -1));
    EXPECT_NEAR(input->GetProgress(), 0.75f, 1e-5f);
    // Doubled, the figure is 8 long, and 3 / 8 is 0.375. The lengths change only with the new
    // sampling.
    container->transform().SetLocalScale(glm::vec3(2));
    container->UpdateSegments();
    brush->transform().SetPosition(glm::vec3(3, 0, -1));  // the brush is a child of the figure
    EXPECT_NEAR(input->GetProgress(), 0.375f, 1e-5f);
}

TEST_F(PathFollowing, AFigureOfNoLengthReportsNoProgress) {
    auto* dot = Add<Dot>({1, 1}, {1, 1});
    (void)dot;
    Begin();
    // Zero length gives 0, not the result of 0 / 0.
    EXPECT_EQ(input->GetProgress(), 0.0f);
}

class PointerTracing : public TracingTest {};

TEST_F(PointerTracing, AWobblingFingerThatLiftsMidStrokeStillTracesTheFigureInOrder) {
    AddLine({-2, 0}, {0, 0});
    AddLine({0, 1}, {0, -1});  // lifts and starts again at its top
    Begin();
    Journal();
    Down({-2, 0});
    DragAlong({-2, 0}, {-1, 0}, 10, 0.3f);
    Up();
    // Each step of this drag is 0.1 long, so the tolerance accepts a brush that is one step short.
    EXPECT_NEAR(BrushAt().x, -1, 0.11f);
    EXPECT_NEAR(BrushAt().y, 0, 1e-6f);
    // The second stroke cannot be taken first: a press there is beside the brush.
    Down({0, 1});
    DragAlong({0, 1}, {0, -1}, 10);
    Up();
    EXPECT_EQ(input->geometryIndex, 0);
    // Resuming takes a press on the brush, wherever the last drag left it.
    Down(BrushAt());
    DragAlong(BrushAt(), {0, 0}, 10, 0.3f);
    EXPECT_EQ(input->geometryIndex, 1);
    EXPECT_EQ(BrushAt(), glm::vec2(0, 1));  // the brush jumped to the next stroke
    Up();
    Down({0, 1});
    DragAlong({0, 1}, {0, -1}, 20, 0.3f);
    Up();
    EXPECT_TRUE(input->finished);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "All"), 1);
}

TEST_F(PointerTracing, BreakRangeEndsTheDragWhenTheFingerRunsAway) {
    AddLine({0, 0}, {2, 0});
    input->BreakRange = 0.5f;
    Begin();
    Journal();
    Down({0, 0});
    // The finger is 0.6 off the stroke, more than the range of 0.5. The drag ends before the brush
    // is moved, so it is still at the start below.
    MoveTo({0.6f, 0.6f});
    EXPECT_EQ(events, (Strings{"Start", "Brake"}));
    EXPECT_FALSE(input->dragStarted);
    // Returning to the stroke doesn't resume the drag; that would take a new press.
    MoveTo({1, 0});
    EXPECT_EQ(BrushAt(), glm::vec2(0, 0));
}

TEST_F(PointerTracing, APressOnADotCompletesIt) {
    AddLine({0, 0}, {0, -1});
    Add<Dot>({0, 0.5f}, {0, 0.5f});
    input->BrushMover = root->AddComponent<TraceBrushMover>();
    Begin();
    Journal();
    input->SetProgress(1, 0);
    // SetProgress moves only the cursor, so the brush has to be brought to the dot before it can
    // be pressed.
    input->SetBrushPosition();
    Down({0, 0.5f});
    // The press alone starts and finishes the dot, with no move or release, and leaves no drag
    // open.
    EXPECT_EQ(events, (Strings{"Start", "Finish", "All"}));
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_FALSE(input->dragStarted);
}

TEST_F(PointerTracing, TheMoverGlidesToAStrokeThatDoesNotContinueWithPaintingOff) {
    AddLine({0, 0}, {1, 0});
    AddLine({1, 1}, {2, 1});
    auto* mover = root->AddComponent<TraceBrushMover>();
    // The gap from (1, 0) to (1, 1) is one unit, so at this speed the glide lasts half a second.
    mover->Speed = 2;
    input->BrushMover = mover;
    Begin();
    Down({0, 0});
    MoveTo({0.95f, 0});
    EXPECT_TRUE(mover->IsBusy());
    EXPECT_EQ(BrushAt(), glm::vec2(1, 0));
    Frames(2);
    // Painting is off during the glide, or the brush would reveal a streak between the two
    // strokes.
    EXPECT_FALSE(painter->CanDraw());
    MoveTo({2, 2});  // ignored while gliding
    Frames(27);      // half a second at 60 frames a second
    EXPECT_FALSE(mover->IsBusy());
    EXPECT_TRUE(painter->CanDraw());
    EXPECT_EQ(BrushAt(), glm::vec2(1, 1));
    EXPECT_EQ(input->geometryIndex, 1);
}

TEST_F(PointerTracing, AGlideOfNoLengthEndsOnItsFirstStepWithAValidRotation) {
    auto* mover = root->AddComponent<TraceBrushMover>();
    mover->Init(brush->transform());
    mover->EnableFollowingPath(90);
    GeometryData none;
    // Both ends are the same point, so there is neither a distance to divide by nor a direction to
    // turn to.
    mover->StartMove(none, {1, 1, 0}, none, {1, 1, 0});
    mover->Move();
    EXPECT_FALSE(mover->IsBusy());
    // The rotation falls back to the offset of 90 degrees instead of becoming NaN.
    EXPECT_NEAR(brush->transform().localEulerAngles().z, 90, 1e-3f);
}

TEST_F(PointerTracing, SwitchingToBackwardAfterFinishingLowersTheProgress) {
    AddLine({0, 0}, {2, 0});
    Begin();
    Journal();
    Down({0, 0});
    DragAlong({0, 0}, {2, 0}, 20);
    Up();
    ASSERT_TRUE(input->finished);
    input->MoveDirection = TraceInput::Move::Backward;
    // The input notices the new direction during a frame, so one has to run before `finished` is
    // read.
    Frames(1);
    EXPECT_FALSE(input->finished);
    Down({2, 0});
    DragAlong({2, 0}, {1, 0}, 10);
    // Back at x = 1 of 2 the progress is near 0.5; the bounds leave room for a step of 0.1 units,
    // which is 0.05 of the way.
    EXPECT_LT(progress.back(), 0.6f);
    EXPECT_GT(progress.back(), 0.4f);
}

TEST_F(PointerTracing, WithNoStrokesAPressWarnsAndDoesNothing) {
    Begin();
    Journal();
    Down({0, 0});
    Up();
    EXPECT_TRUE(events.empty());
    // The press is reported in the log and raises no event.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Can't find segments data!"), lines.end());
}

}  // namespace
}  // namespace Ductra::Testing
