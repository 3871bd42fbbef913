/*
 * Checks the mask that a painter lays over a red picture, by reading its pixels back from the
 * render texture. A frame has to run first, as it sets the figure and the texture up. After that a
 * test paints by dragging the pointer, by queueing lines or by calling the brush renderer
 * directly, then takes a new copy of the mask, where 255 is revealed and 0 hidden.
 */
#include "Ductra/TracePainter.h"

#include <gtest/gtest.h>

#include "Engine/Graphics/ScenePainter.h"
#include "TracingFixture.h"

namespace Ductra::Testing {
namespace {

class MaskPainting : public TracingTest {
protected:
    // A snapshot, so a test has to call it again after more painting.
    Engine::Image Mask() { return painter->RenderTexture->ReadPixels(); }
};

TEST_F(MaskPainting, TheBrushRevealsThePictureWhereItPassedAndNothingElsewhere) {
    AddLine({-1.5f, 0}, {1.5f, 0});
    Begin();
    Engine::Image mask = Mask();
    EXPECT_EQ(MaskAt(mask, {-1.5f, 0}), 0);  // hidden from the first frame

    Down({-1.5f, 0});
    DragAlong({-1.5f, 0}, {0, 0}, 15, 0.3f);
    Up();
    mask = Mask();
    for (float x : {-1.4f, -1.0f, -0.5f, -0.1f}) EXPECT_EQ(MaskAt(mask, {x, 0}), 255) << x;
    // The drag swings 0.3 units to either side and the pointer itself passes through (-1, 0.3),
    // yet nothing is revealed there: the stamps follow the stroke, not the finger.
    for (glm::vec2 p : {glm::vec2(0.5f, 0), glm::vec2(1.4f, 0), glm::vec2(-1, 0.3f), glm::vec2(-1, -0.5f)})
        EXPECT_EQ(MaskAt(mask, p), 0) << p.x << ", " << p.y;

    // On screen the picture shows through the mask there, and the background elsewhere.
    Engine::RenderTarget screen(kScreen.x, kScreen.y);
    Engine::ScenePainter scene;
    screen.Clear(Engine::ScenePainter::BackgroundColor());
    screen.Bind();
    scene.Paint(kScreen);
    screen.Unbind();
    Engine::Image shot = screen.ReadPixels();
    auto at = [&](glm::vec2 world) {
        glm::vec2 pixel = camera->WorldToScreenPoint(glm::vec3(world, 0), kScreen);
        return shot.At(int(pixel.x), int(pixel.y));
    };
    EXPECT_EQ(at({-1, 0}), glm::u8vec4(255, 0, 0, 255));
    // Both points lie inside the 4 x 4 picture, so it is the mask that keeps its red from showing.
    EXPECT_NE(at({1, 0}).r, 255);
    EXPECT_NE(at({-1, 1}).r, 255);
}

TEST_F(MaskPainting, StampsFollowTheMaskResolutionAndManyGoInSeveralDraws) {
    struct Case {
        TracePainter::Quality quality;
        int maskWidth;
        float pixels;
        int stamps;
        int draws;
    };
    // The picture is 400 pixels wide and a line gets one stamp per mask pixel: at Medium, 100
    // picture pixels become 100 x 200 / 400 = 50 stamps, at Low 25.
    for (Case c :
         {Case{TracePainter::Quality::Medium, 200, 100, 50, 1}, Case{TracePainter::Quality::Low, 100, 100, 25, 1},
          Case{TracePainter::Quality::High, 400, 40000, 40000, 3}}) {
        auto* other = root->AddComponent<TracePainter>();
        other->RenderTextureQuality = c.quality;
        other->TraceObject = picture;
        other->BrushObject = brush;
        other->BrushTexture = painter->BrushTexture;
        Frames(1);
        ASSERT_TRUE(other->RenderTexture);
        EXPECT_EQ(other->RenderTexture->width(), c.maskWidth);
        TraceBrushRenderer& stamps = other->brushRenderer();
        // Taking a count also resets it, so these two calls throw away whatever was counted
        // before.
        stamps.TakeStampCount();
        stamps.TakeDrawCount();
        stamps.DrawLine({0, 0}, {c.pixels, 0});
        EXPECT_EQ(stamps.TakeStampCount(), c.stamps);
        EXPECT_EQ(stamps.TakeDrawCount(), c.draws);
        const glm::vec2 same[] = {{5, 5}, {5, 5}};
        stamps.DrawLines(same);  // even two equal points get one
        EXPECT_EQ(stamps.TakeStampCount(), 1);
        other->SetEnabled(false);
    }
}

TEST_F(MaskPainting, WorldPositionsBecomePicturePixels) {
    auto big = SolidSprite(1024);
    big->pixelsPerUnit = 512;  // 2 x 2 units
    picture->GetComponent<Engine::SpriteRenderer>()->sprite = big;
    Begin();
    // The picture spans -1 to 1, so (0.5 + 1) x 512 = 768, counted from the lower left corner.
    EXPECT_EQ(painter->GetDrawPosition({0.5f, 0.5f}), glm::vec2(768, 768));
    EXPECT_EQ(painter->GetDrawPosition({-1, -1}), glm::vec2(0, 0));
    EXPECT_EQ(painter->imageSize(), glm::vec2(1024, 1024));
}

TEST_F(MaskPainting, FillShowsAllAtOnceAndClearHidesItAtTheNextPass) {
    Begin();
    painter->Fill();
    EXPECT_EQ(MaskAt(Mask(), {1, 1}), 255);
    painter->Clear();
    EXPECT_EQ(MaskAt(Mask(), {1, 1}), 255);
    Frames(1);
    EXPECT_EQ(MaskAt(Mask(), {1, 1}), 0);
}

TEST_F(MaskPainting, WhilePaintingIsOffQueuedLinesWaitAndOneShotsStampOnce) {
    Begin();
    painter->SetCanDraw(false);
    painter->AddToRenderQueue({{-1, 1}, {1, 1}});
    painter->AddToRenderQueue({{0, 0}});  // a single point is dropped
    Frames(2);
    EXPECT_EQ(MaskAt(Mask(), {0, 1}), 0);
    painter->SetCanDraw(true);
    Frames(1);
    EXPECT_EQ(MaskAt(Mask(), {0, 1}), 255);
    EXPECT_EQ(MaskAt(Mask(), {0, 0}), 0);

    // A still brush with a one-shot request right after a reset: a single stamp at the brush.
    painter->SetCanDraw(false);
    painter->SetCanDraw(true);
    // Drops the stamps of the queued line from the count, so that the one-shot's single stamp
    // stands alone.
    painter->brushRenderer().TakeStampCount();
    painter->UpdateOnce = true;
    Frames(1);
    EXPECT_EQ(painter->brushRenderer().TakeStampCount(), 1);
    EXPECT_FALSE(painter->UpdateOnce);
    EXPECT_EQ(MaskAt(Mask(), BrushAt()), 255);
}

}  // namespace
}  // namespace Ductra::Testing
