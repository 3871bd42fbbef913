/*
 * Renders text with a real font and checks the images, the cache and the error for a missing file.
 * The first test draws the text tinted red into a target and reads the pixels back, as colour and
 * alpha can only be judged after drawing. The others look at sizes, the number of cached texts and
 * the message thrown.
 */
#include "Engine/Graphics/Font.h"

#include "Engine/Graphics/GraphicsError.h"
#include "Engine/Graphics/GraphicsFixture.h"
#include "Engine/Graphics/Texture.h"

namespace Engine::Testing {
namespace {

// The bake copies this file into the content; the system package is the same font.
constexpr const char* kFontPath = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

using FontTest = GraphicsTest;

TEST_F(FontTest, RendersTintableTextAndCachesIt) {
    Font font(kFontPath);
    const TextImage text = font.Render("Épicerie 7", 32);
    ASSERT_TRUE(text.texture);
    EXPECT_GT(text.size.x, text.size.y);
    EXPECT_EQ(text.texture->size(), text.size);
    // The same text and size share one texture, while another size gets its own.
    EXPECT_EQ(font.Render("Épicerie 7", 32).texture, text.texture);
    EXPECT_NE(font.Render("Épicerie 7", 24).texture, text.texture);
    EXPECT_FALSE(font.Render("", 24).texture);

    RenderTarget target(text.size.x, text.size.y);
    target.Clear();
    target.Bind();
    Renderer2D renderer;
    // The projection and the target both have the text's size, so one texel falls on one pixel.
    renderer.Begin(PixelProjection(text.size), text.size);
    renderer.DrawQuad(Rect(0, 0, float(text.size.x), float(text.size.y)), kFullUv, {1, 0, 0, 1},
                      {.texture = text.texture.get()});
    renderer.End();
    target.Unbind();
    const Image image = target.ReadPixels();
    int solid = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const glm::u8vec4 c = image.At(x, y);
            ASSERT_EQ(c.g, 0);
            ASSERT_EQ(c.b, 0);
            ASSERT_NEAR(c.r, c.a, 1);  // red, premultiplied
            // Counts fully opaque pixels, because the checks above would also pass on an empty
            // image.
            solid += c.a == 255;
        }
    }
    EXPECT_GT(solid, 50);
}

TEST_F(FontTest, WrapsAtTheWidthAndBoundsTheCache) {
    // A cache of two entries: the third text rendered below has to push one out.
    Font font(kFontPath, 2);
    const TextImage line = font.Render("one two three four", 20);
    const TextImage wrapped = font.Render("one two three four", 20, line.size.x / 2, TextAlignment::Center);
    EXPECT_LE(wrapped.size.x, line.size.x / 2);
    // At half its width the line needs at least two rows.
    EXPECT_GE(wrapped.size.y, 2 * line.size.y);
    font.Render("third", 20);
    EXPECT_EQ(font.cachedCount(), 2u);
    EXPECT_EQ(font.Measure("one two three four", 20), line.size);
}

TEST_F(FontTest, AMissingFileNamesItself) {
    try {
        Font font("/nonexistent/Font.ttf");
        FAIL() << "opened a missing font";
    } catch (const GraphicsError& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/Font.ttf"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace Engine::Testing
