/*
 * Tests the pixels that text, rounded shapes and soft shadows leave in an off-screen render
 * target. Each test puts rectangles on a canvas, calls Paint to run layout and draw the scene over
 * a black background, and then checks colours in the picture read back. No frames run here, so
 * Paint has to call the layout pass itself.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/FontAsset.h"
#include "Engine/Graphics/GraphicsFixture.h"
#include "Engine/Graphics/ScenePainter.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Shape.h"
#include "Engine/UI/SoftShadow.h"
#include "Engine/UI/Text.h"

namespace Engine::Testing {
namespace {

constexpr glm::ivec2 kScreen{192, 108};
// The text test loads this font from the system's font folder, so it has to be installed there.
constexpr const char* kFontPath = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

class UIDrawing : public GraphicsTest {
protected:
    void SetUp() override {
        Screen::SetSize(kScreen);
        Object::Create("Camera")->AddComponent<Camera>()->backgroundColor = Color(0, 0, 0, 1);
        canvas = Object::Create("Canvas");
        canvas->AddComponent<Canvas>();  // one unit a screen pixel
        target = std::make_unique<RenderTarget>(kScreen.x, kScreen.y, RenderTargetOptions{.stencil = true});
    }
    void TearDown() override { Screen::SetSize({1280, 720}); }
    RectTransform* Rect(Object* parent, glm::vec2 position, glm::vec2 size) {
        auto* rt = Object::Create("Rect", parent)->AddComponent<RectTransform>();
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        return rt;
    }
    Image Paint() {
        RectTransform::LayoutAll();
        target->Clear(ScenePainter::BackgroundColor());
        target->Bind();
        painter.Paint(kScreen);
        target->Unbind();
        return target->ReadPixels();
    }
    // The pixel at canvas units from the centre (y up), in a picture read back top row first.
    static glm::u8vec4 At(const Image& image, glm::vec2 p) { return image.At(int(96 + p.x), int(54 - p.y)); }

    // Declared first, so it is constructed before the painter and the target and destroyed after
    // them.
    Runtime runtime;
    ScenePainter painter;
    Object* canvas = nullptr;
    std::unique_ptr<RenderTarget> target;
};

TEST_F(UIDrawing, ATextDrawsInItsColourInsideItsRectangle) {
    auto* rt = Rect(canvas, {0, 0}, {160, 60});
    auto* text = rt->object().AddComponent<Text>();
    auto font = std::make_shared<FontAsset>();
    font->font = std::make_shared<Font>(kFontPath);
    text->font = font;
    text->text = "Hello";
    text->fontSize = 40;
    text->color = Color(1, 0.8f, 0, 1);
    text->alignment = TextAnchor::MiddleCenter;
    Image image = Paint();
    int lit = 0, outside = 0;
    for (int y = 0; y < kScreen.y; ++y)
        for (int x = 0; x < kScreen.x; ++x) {
            glm::u8vec4 c = image.At(x, y);
            // The background is black, so red of at least 128 marks a glyph pixel and skips the
            // faintest edges.
            if (c.r < 128) continue;
            // The 160 x 60 rectangle around the centre covers x 16 to 176 and y 24 to 84.
            bool inside = x >= 96 - 80 && x < 96 + 80 && y >= 54 - 30 && y < 54 + 30;
            (inside ? lit : outside)++;
            // The label's yellow, faded at the glyphs' edges.
            EXPECT_NEAR(c.g, c.r * 0.8, 3);
            EXPECT_EQ(c.b, 0);
        }
    EXPECT_GT(lit, 200);
    EXPECT_EQ(outside, 0);
    // Best fit shrinks a long line into the rectangle.
    text->text = "A rather long label";
    text->bestFit = true;
    text->minSize = 5;
    text->maxSize = 40;
    image = Paint();
    // The bounds below are the same rectangle with one pixel of slack on each side.
    outside = 0;
    for (int y = 0; y < kScreen.y; ++y)
        for (int x = 0; x < kScreen.x; ++x)
            if (image.At(x, y).r >= 128 && !(x >= 15 && x < 177 && y >= 23 && y < 85)) ++outside;
    EXPECT_EQ(outside, 0);
}

TEST_F(UIDrawing, AShapeHasRoundCornersAndASoftShadowBelow) {
    // The shape covers x -40 to 40 and y -10 to 30.
    auto* rt = Rect(canvas, {0, 10}, {80, 40});
    auto* shape = rt->object().AddComponent<Shape>();
    shape->color = Color(1, 1, 1, 1);
    // The top left corner's arc is centred at (-25, 15), so the corner pixel at (-39.5, 29.5) is
    // about 20.5 away, outside the radius.
    shape->radius = 15;
    auto* shadow = rt->object().AddComponent<SoftShadow>();
    shadow->color = Color(0, 0, 1, 1);
    shadow->distance = 10;
    shadow->size = 6;
    Image image = Paint();
    EXPECT_TRUE(Near(At(image, {0, 10}), {255, 255, 255, 255}, 2));
    // The very corner is cut off; just inside the edge is filled.
    EXPECT_LT(At(image, {-39.5f, 29.5f}).r, 40);
    EXPECT_TRUE(Near(At(image, {0, 28.5f}), {255, 255, 255, 255}, 4));
    // Below the shape, where only the shadow reaches.
    glm::u8vec4 below = At(image, {0, -16});
    // The shape ends at y = -10 and the shadow, 10 lower, at about -20, so y = -16 shows blue
    // without the shape's white.
    EXPECT_GT(below.b, 100);
    EXPECT_LT(below.r, 10);
}

}  // namespace
}  // namespace Engine::Testing
