/*
 * Paints a small two-area page through simulated presses and reads the colours back from the
 * engine's picture. The page is an object with a sprite, a collider and the engine, plus a child
 * board that carries the paint layer. A press selects the mask under it; a bucket fill or brush
 * stroke then reaches the picture within that mask only. Pixel positions count rows from the
 * bottom, and the read helper turns them over to match the image.
 */
#include "VexoBase/GameTemplates/Coloring/ColoringManager.h"

#include <gtest/gtest.h>

#include "Engine/Painting/PaintLayer.h"
#include "Engine/Painting/PaintingFixture.h"
#include "Engine/Physics/Collider2D.h"

namespace {

using namespace VexoBase::Core::GameTemplates::Coloring;

constexpr int kSide = 32;
constexpr glm::u8vec4 kWhite{255, 255, 255, 255};
constexpr glm::u8vec4 kBlack{0, 0, 0, 255};

/// Two areas side by side, split by an outline down the middle.
Engine::Image TwoAreas() {
    Engine::Image image(kSide, kSide);
    // Column 16 is the outline, which leaves columns 0 to 15 as the left area and 17 to 31 as the
    // right one.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) image.Set(x, y, x == 16 ? kBlack : kWhite);
    return image;
}

class ColoringManagerTest : public Fixtures::PaintingTest {
protected:
    ColoringManager* MakePage() {
        Engine::Object* o = Engine::Object::Create("Picture");
        o->AddComponent<Engine::SpriteRenderer>()->sprite = SpriteOf(TwoAreas());
        // 32 / 100 = 0.32 units a side, the picture's size at 100 pixels a unit, so a tap on any
        // pixel lands on the collider.
        o->AddComponent<Engine::BoxCollider2D>()->size = glm::vec2(kSide / 100.0f);
        auto* engine = o->AddComponent<ColoringManager>();
        Engine::Object* board = Engine::Object::Create("PaintBoard", o);
        board->AddComponent<Engine::SpriteRenderer>()->sortingOrder = 1;
        board->AddComponent<Engine::PaintLayer>();
        // The frames run once the board is in place, so the engine has both it and the sprite when
        // it starts.
        Frames(2);
        return engine;
    }
    // Press and release fall in separate frames, so the engine gets to see the button held down.
    void Tap(glm::ivec2 pixel) {
        Engine::Input::Get().PushDown(ScreenOfPixel(pixel, {kSide, kSide}));
        Frames(1);
        Engine::Input::Get().PushUp();
        Frames(1);
    }
    // Row 0 is the bottom one here but the top one in the image: y = 5 reads image row 32 - 1 - 5
    // = 26.
    static glm::u8vec4 At(const ColoringManager& engine, int x, int y) { return engine.picture().At(x, kSide - 1 - y); }
};

TEST_F(ColoringManagerTest, ABucketTapFillsTheRegionUnderItIntoThePicture) {
    ColoringManager* engine = MakePage();
    ASSERT_EQ(engine->masks().size(), 2u);
    EXPECT_EQ(engine->GetMaskIndex(), -1);
    int completed = 0;
    engine->OnBucketFillComplete.AddListener([&] { ++completed; });
    engine->SetIsBucketColoring(true);
    engine->CurrentBrushData.BrushColor = {0, 1, 0, 1};
    Tap({3, 28});
    Frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine->GetMaskIndex(), 0);
    // Two opposite corners of the left area and the tapped pixel: the fill must reach the area's
    // limits, not just the surroundings of the tap.
    for (glm::ivec2 p : {glm::ivec2(0, 0), glm::ivec2(15, 31), glm::ivec2(3, 28)}) {
        EXPECT_EQ(At(*engine, p.x, p.y), glm::u8vec4(0, 255, 0, 255)) << p.x << ", " << p.y;
    }
    EXPECT_EQ(At(*engine, 16, 5), kBlack);
    EXPECT_EQ(At(*engine, 20, 5), kWhite);
    EXPECT_EQ(engine->object().childCount(), 1u) << "the fill's copy of the board is gone";

    // The other region's fill covers the whole picture from its tap, but its mask no longer holds the first.
    engine->CurrentBrushData.BrushColor = {0, 0, 1, 1};
    Tap({20, 5});
    Frames(3);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(engine->GetMaskIndex(), 1);
    EXPECT_EQ(At(*engine, 31, 31), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(At(*engine, 3, 28), glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(At(*engine, 16, 5), kBlack);
}

TEST_F(ColoringManagerTest, ABrushStrokeIsCommittedInsideTheSelectedRegionOnRelease) {
    ColoringManager* engine = MakePage();
    engine->CurrentBrushData.BrushColor = {1, 0, 0, 1};
    engine->CurrentBrushData.BrushSize = 0.03f;
    Engine::Input::Get().PushDown(ScreenOfPixel({20, 10}, {kSide, kSide}));
    Frames(1);
    // The move crosses the outline at column 16 into the left area, while the mask chosen at the
    // press, index 1, stays in force.
    Engine::Input::Get().PushMove(ScreenOfPixel({5, 10}, {kSide, kSide}));
    Frames(1);
    Engine::Input::Get().PushUp();
    Frames(1);
    EXPECT_EQ(engine->GetMaskIndex(), 1);
    EXPECT_EQ(At(*engine, 20, 10), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(At(*engine, 5, 10), kWhite) << "the stroke stays in the region it began in";
}

// Needs no scene: the engine is a plain local that just holds the brush data. Index 2 gives blue
// and 3 is the first index refused.
TEST(ColoringTestButtons, ChangeColorRefusesAnUnknownColour) {
    ColoringTest buttons;
    ColoringManager engine;
    buttons.ColoringManager = &engine;
    buttons.ChangeColor(2);
    EXPECT_EQ(engine.CurrentBrushData.BrushColor, glm::vec4(0, 0, 1, 1));
    EXPECT_THROW(buttons.ChangeColor(3), std::out_of_range);
}

}  // namespace
