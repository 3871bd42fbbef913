/*
 * Replays a figure without a finger: TraceFiller moves the brush to a fraction of the figure's
 * length, or to the start of a stroke, and paints what lies before it. The tests call it directly,
 * run a frame so that the painting reaches the mask, then check the brush, the mask and the
 * reported cursor. The last test has the canvas scaler drive the filler and the sampling together.
 */
#include "Ductra/TraceFiller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Ductra/TraceCanvasScaler.h"
#include "TracingFixture.h"

namespace Ductra::Testing {
namespace {

class Replay : public TracingTest {
protected:
    Replay() {
        filler = root->AddComponent<TraceFiller>();
        filler->TracePainter = painter;
        filler->GeometryContainer = container;
    }
    // Shows what frames have painted so far, so run one after moving the progress and before
    // reading.
    Engine::Image Mask() { return painter->RenderTexture->ReadPixels(); }
    TraceFiller* filler = nullptr;
};

TEST_F(Replay, RedrawsTheFigureUpToAFractionOfItsLength) {
    AddLine({-2, 0}, {1, 0});       // 3 long
    AddLine({1, 0}, {2, 0}, true);  // 1 long, going on
    Begin();
    int geometry = -1, point = -1;
    // Half of the whole length of 4 is 2 units, which on the stroke from -2 to 1 ends at x = 0,
    // still in its first segment.
    filler->UpdateProgress(0.5f, geometry, point);
    EXPECT_EQ(geometry, 0);
    EXPECT_EQ(point, 0);
    EXPECT_EQ(BrushAt(), glm::vec2(0, 0));
    Frames(1);
    Engine::Image mask = Mask();
    EXPECT_EQ(MaskAt(mask, {-1, 0}), 255);
    EXPECT_EQ(MaskAt(mask, {0.5f, 0}), 0);
    EXPECT_EQ(input->geometryIndex, 0);  // the tracing's own cursor is left alone
    EXPECT_EQ(input->pointIndex, 0);

    filler->UpdateProgress(3, geometry, point);  // beyond 1 is 1
    EXPECT_EQ(geometry, 1);
    EXPECT_EQ(BrushAt(), glm::vec2(2, 0));
    Frames(1);
    EXPECT_EQ(MaskAt(Mask(), {1.5f, 0}), 255);

    filler->UpdateProgress(-1);  // below 0 is 0: all hidden, the brush on the first point
    Frames(1);
    EXPECT_EQ(BrushAt(), glm::vec2(-2, 0));
    EXPECT_EQ(MaskAt(Mask(), {-1, 0}), 0);
}

TEST_F(Replay, ToAStrokeStartDrawsTheStrokesBefore) {
    AddLine({-2, 0}, {0, 0});
    AddLine({1, 1}, {1, -1});
    Begin();
    filler->UpdateGeometryProgress(1);
    Frames(1);
    EXPECT_EQ(BrushAt(), glm::vec2(1, 1));
    Engine::Image mask = Mask();
    EXPECT_EQ(MaskAt(mask, {-1, 0}), 255);
    // This point is on the second stroke, whose start the brush has reached but of which nothing
    // is drawn.
    EXPECT_EQ(MaskAt(mask, {1, 0}), 0);
}

TEST_F(Replay, SkipsSegmentsOfNoLengthAndAnEmptyFigureReplaysNothing) {
    Begin();
    // Parked away from the origin, so that a brush moved by mistake would show.
    brush->transform().SetPosition(glm::vec3(1, 1, -1));
    filler->UpdateProgress(0.5f);
    EXPECT_EQ(BrushAt(), glm::vec2(1, 1));
    EXPECT_TRUE(errors.empty());

    // A stroke whose middle points coincide (points sampled in advance may).
    auto* line = AddLine({-1, 0}, {1, 0});
    container->SegmentsData = {GeometryData{line, {{-1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}}}};
    // The points were replaced by hand after Begin, so the filler is initialised again before it
    // measures them.
    filler->Init();
    int geometry = -1, point = -1;
    filler->UpdateProgress(0.501f, geometry, point);
    // The length is 2, so 0.501 of it is 1.002 units, or x = 0.002. The segment from point 1 to
    // point 2 has no length and is passed over, which leaves point 2 as the cursor and avoids
    // dividing by zero.
    EXPECT_EQ(point, 2);
    EXPECT_TRUE(std::isfinite(BrushAt().x));
    EXPECT_NEAR(BrushAt().x, 0.002f, 1e-5f);
}

TEST_F(Replay, TheCanvasScalerRescalesAndResamplesOnTheSameFrame) {
    Engine::Object* canvas = Engine::Object::Create("Canvas");
    Engine::Object* holder = Engine::Object::Create("Holder", canvas);
    auto* scaler = holder->AddComponent<TraceCanvasScaler>();
    scaler->Canvas = canvas;
    scaler->Container = container;
    scaler->Input = input;
    scaler->Filler = filler;
    AddLine({0, 0}, {1, 0});
    Begin();
    EXPECT_EQ(holder->transform().localScale(), glm::vec3(100));
    const int sampled = container->sampling();
    canvas->transform().SetLocalScale(glm::vec3(0.5f));
    Frames(1);
    // The holder's scale follows the canvas's: 100 at scale 1, 50 at 0.5.
    EXPECT_EQ(holder->transform().localScale(), glm::vec3(50));
    // One more sampling, not two, and within the frame that saw the change.
    EXPECT_EQ(container->sampling(), sampled + 1);

    // Without a filler the scaler logs a message but still has the moved figure sampled again.
    scaler->Filler = nullptr;
    root->transform().SetLocalPosition({1, 0, 0});  // the figure moved
    Frames(1);
    EXPECT_EQ(container->SegmentsData[0].Points[0], glm::vec3(1, 0, 0));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Can't find TraceFiller Component!"), lines.end());
}

}  // namespace
}  // namespace Ductra::Testing
