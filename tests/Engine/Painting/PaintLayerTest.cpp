#include "Engine/Painting/PaintLayer.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/RenderTarget.h"
#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Painting/PaintController.h"
#include "Engine/Painting/PaintingFixture.h"

namespace {

using namespace Engine;

constexpr glm::u8vec4 kWhite{255, 255, 255, 255};
constexpr glm::u8vec4 kRed{255, 0, 0, 255};

class PaintLayerTest : public Fixtures::PaintingTest {
protected:
    /// A white page of `side` pixels with a layer painting it red with its own brush.
    PaintLayer* MakeLayer(int side = 64, float radius = 0.03f) {
        Object* o = Object::Create("Page");
        o->AddComponent<SpriteRenderer>()->sprite = SpriteOf(White(side));
        PaintLayer* layer = o->AddComponent<PaintLayer>();
        layer->useSharedSettings = false;
        layer->brush.color = {1, 0, 0, 1};
        layer->brush.size = radius;
        Frames(1);
        return layer;
    }
    static Image White(int side) {
        Image image(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) image.Set(x, y, kWhite);
        return image;
    }
    /// Pixel (x, y) of a result, row 0 at the bottom.
    static glm::u8vec4 At(const Image& image, int x, int y) { return image.At(x, image.height() - 1 - y); }
    /// The layer's sprite drawn over a square target of `side` pixels that spans 0.32 world units.
    static Image Drawn(PaintLayer& layer, int side) {
        RenderTarget target(side, side);
        Renderer2D renderer;
        target.Bind();
        renderer.Begin(glm::ortho(-0.16f, 0.16f, -0.16f, 0.16f, -1.0f, 1.0f), {side, side});
        layer.object().GetComponent<SpriteRenderer>()->Draw(renderer);
        renderer.End();
        target.Unbind();
        return target.ReadPixels();
    }
    void Stroke(PaintLayer& layer, glm::vec2 from, glm::vec2 to) {
        layer.DrawPoint(from);
        layer.DrawPoint(to);
        layer.FinishPainting();
    }
};

TEST_F(PaintLayerTest, InitialisesOnItsFirstFrameWithTheSpritesPicture) {
    Object* o = Object::Create("Page");
    o->AddComponent<SpriteRenderer>()->sprite = SpriteOf(White(16));
    PaintLayer* layer = o->AddComponent<PaintLayer>();
    EXPECT_FALSE(layer->initialized());
    Frames(1);
    ASSERT_TRUE(layer->initialized());
    EXPECT_EQ(layer->size(), glm::ivec2(16));
    EXPECT_EQ(At(layer->GetResultTexture(), 3, 3), kWhite);
    EXPECT_FALSE(layer->CanUndo());
}

TEST_F(PaintLayerTest, InitialisingAgainShowsTheSpritesPictureAsItIsThen) {
    PaintLayer* layer = MakeLayer(16, 1.0f);  // the brush covers the page
    SpriteRenderer& renderer = *layer->object().GetComponent<SpriteRenderer>();
    const std::shared_ptr<Sprite> page = SpriteOf(White(16));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        if (round == 2) {
            Image blue(1, 1);
            blue.Set(0, 0, {0, 0, 255, 255});
            page->texture->Update({3, 12, 1, 1}, blue);  // picture pixel (3, 3)
        }
        if (round != 1) {
            layer->DrawPoint({8, 8});
            layer->FinishPainting();
            ASSERT_EQ(At(layer->GetResultTexture(), 3, 3), kRed);
        }
        renderer.sprite = page;
        layer->Init();
        EXPECT_EQ(At(layer->GetResultTexture(), 3, 3), round == 2 ? glm::u8vec4(0, 0, 255, 255) : kWhite);
        EXPECT_EQ(At(layer->GetResultTexture(), 8, 8), kWhite);
        EXPECT_FALSE(layer->CanUndo());
    }
}

TEST_F(PaintLayerTest, AFastStrokeLeavesNoGaps) {
    PaintLayer* layer = MakeLayer(256, 0.02f);  // a radius of two pixels
    // Three points far apart, as a finger that crosses the page between two frames.
    layer->DrawPoint({10, 10});
    layer->DrawPoint({245, 128});
    layer->DrawPoint({10, 245});
    layer->FinishPainting();
    Image result = layer->GetResultTexture();
    // The smoothed path runs from the first point through the middles to the last: sample it.
    auto onPath = [](float t, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c;
    };
    const glm::vec2 first(10, 10), bend(245, 128), last(10, 245), mid1 = (first + bend) * 0.5f,
                                                                  mid2 = (bend + last) * 0.5f;
    for (int i = 0; i <= 100; ++i) {
        float t = float(i) / 100;
        for (glm::vec2 p : {glm::mix(first, mid1, t), onPath(t, mid1, bend, mid2), glm::mix(mid2, last, t)}) {
            ASSERT_EQ(At(result, int(p.x), int(p.y)), kRed) << "gap at " << p.x << ", " << p.y;
        }
    }
    EXPECT_EQ(At(result, 128, 20), kWhite);
}

TEST_F(PaintLayerTest, StrokesFromTheControllerFollowTheFingerOnScreen) {
    PaintLayer* layer = MakeLayer(64);
    PaintController::Get().enabled = true;
    layer->useSharedSettings = true;
    PaintController::Get().brush = {{0, 0, 1, 1}, 0.02f, nullptr};
    Input::Get().PushDown(ScreenOfPixel({5, 5}, {64, 64}));
    Frames(1);
    Input::Get().PushMove(ScreenOfPixel({58, 5}, {64, 64}));
    Frames(1);
    Input::Get().PushUp();
    Frames(1);
    Image result = layer->GetResultTexture();
    for (int x = 5; x <= 58; ++x) ASSERT_EQ(At(result, x, 5), glm::u8vec4(0, 0, 255, 255)) << x;
    EXPECT_EQ(At(result, 30, 40), kWhite);
    EXPECT_TRUE(layer->CanUndo());

    // Switched off, the controller paints nothing.
    PaintController::Get().enabled = false;
    Input::Get().PushDown(ScreenOfPixel({30, 40}, {64, 64}));
    Frames(1);
    Input::Get().PushUp();
    Frames(1);
    EXPECT_EQ(At(layer->GetResultTexture(), 30, 40), kWhite);
    PaintController::Get().enabled = true;
}

TEST_F(PaintLayerTest, DabsGrowingAtOnePlacePaintAsIfEachWereDrawnWhole) {
    // A draws a bucket's dabs as they come, only the rims that change; B forgets what it drew after each dab
    // (an undo and a redo), so that every dab is drawn whole. The pictures must be the same pixel for pixel.
    PaintLayer* a = MakeLayer(128);
    PaintLayer* b = MakeLayer(128);
    a->SetRecording(false);
    b->maxRecordedStates = 64;
    const glm::vec2 at(60.3f, 64.7f);
    struct Step {
        float size;
        glm::vec4 color;
    };
    const glm::vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const std::vector<Step> steps = {{0.05f, red}, {0.12f, red}, {0.2f, red},  {0.15f, blue}, {0.22f, red},
                                     {0.3f, red},  {0.5f, red},  {0.45f, red}, {0.9f, red}};
    for (const Step& step : steps) {
        for (PaintLayer* layer : {a, b}) {
            layer->brush.size = step.size;
            layer->brush.color = step.color;
            layer->DrawPoint(at, 1, 1);
            layer->FinishPainting(1);
        }
        ASSERT_TRUE(b->CanUndo());
        b->Undo();
        b->Redo();
    }
    const Image painted = a->GetResultTexture();
    EXPECT_EQ(painted, b->GetResultTexture());
    EXPECT_EQ(At(painted, 60, 64), kRed);
    EXPECT_EQ(At(painted, 120, 100), kRed);
}

TEST_F(PaintLayerTest, UndoAndRedoWalkTheRecordedStates) {
    PaintLayer* layer = MakeLayer();
    Stroke(*layer, {5, 5}, {20, 5});
    Stroke(*layer, {5, 40}, {20, 40});
    ASSERT_EQ(At(layer->GetResultTexture(), 10, 40), kRed);
    layer->Undo();
    EXPECT_EQ(At(layer->GetResultTexture(), 10, 40), kWhite);
    EXPECT_EQ(At(layer->GetResultTexture(), 10, 5), kRed);
    layer->Undo();
    EXPECT_EQ(At(layer->GetResultTexture(), 10, 5), kWhite);
    EXPECT_FALSE(layer->CanUndo());
    layer->Redo();
    layer->Redo();
    EXPECT_FALSE(layer->CanRedo());
    EXPECT_EQ(At(layer->GetResultTexture(), 10, 40), kRed);

    // Paint made while recording is off joins the next recorded state: one undo takes it all back.
    layer->SetRecording(false);
    Stroke(*layer, {40, 5}, {40, 20});
    Stroke(*layer, {50, 5}, {50, 20});
    layer->SetRecording(true);
    Stroke(*layer, {60, 5}, {60, 20});
    layer->Undo();
    Image back = layer->GetResultTexture();
    for (int x : {40, 50, 60}) EXPECT_EQ(At(back, x, 10), kWhite) << x;
    EXPECT_EQ(At(back, 10, 40), kRed);
}

TEST_F(PaintLayerTest, UndoMemoryIsBounded) {
    PaintLayer* layer = MakeLayer();
    layer->maxRecordedStates = 3;
    for (int i = 0; i < 10; ++i) Stroke(*layer, {5.0f + i * 5, 5}, {5.0f + i * 5, 30});
    int undos = 0;
    while (layer->CanUndo()) {
        layer->Undo();
        ++undos;
    }
    EXPECT_EQ(undos, 3);
    Object::DestroyImmediate(&layer->object());
    EXPECT_EQ(PaintLayer::HistoryBytes(), 0u);

    // All layers together stay within the budget, the oldest states going first: each layer keeps its newest
    // steps, and the layers painted in turn keep as many as each other, give or take one.
    const std::size_t saved = PaintLayer::historyBudgetBytes;
    PaintLayer::historyBudgetBytes = 64 * 64 * 4;  // one whole picture: less than the strokes below need
    std::vector<PaintLayer*> layers = {MakeLayer(), MakeLayer(), MakeLayer()};
    constexpr int kStrokes = 12;
    for (int i = 0; i < kStrokes; ++i)
        for (PaintLayer* l : layers) Stroke(*l, {5.0f + i * 5, 5}, {5.0f + i * 5, 30});
    EXPECT_LE(PaintLayer::HistoryBytes(), PaintLayer::historyBudgetBytes);
    std::vector<int> kept;
    for (PaintLayer* l : layers) {
        const Image newest = l->GetResultTexture();
        int steps = 0;
        for (; l->CanUndo(); ++steps) l->Undo();
        kept.push_back(steps);
        // What is left to undo is the newest strokes: the oldest stays painted.
        EXPECT_EQ(At(l->GetResultTexture(), 5, 20), kRed);
        while (l->CanRedo()) l->Redo();
        EXPECT_EQ(l->GetResultTexture(), newest);
    }
    for (int steps : kept) {
        EXPECT_GE(steps, 1);
        EXPECT_LT(steps, kStrokes);
        EXPECT_LE(std::abs(steps - kept[0]), 1);
    }
    PaintLayer::historyBudgetBytes = saved;
}

TEST_F(PaintLayerTest, UndoAndRedoGiveBackExactlyThePicturesRecorded) {
    // Every recorded picture is read back whole as it is recorded; walking the history must show each again,
    // pixel for pixel, whatever its steps painted: strokes, one across the edge, a blended colour, a pattern, a
    // fill grown over frames with recording off, a stroke that lies wholly outside the page.
    // A page of several bands of the rows that undo pixels are packed in, drawn at six times the sizes. States are
    // packed over the frames after they are recorded: the history is walked before, after and in the middle.
    constexpr float k = 6;
    PaintLayer* layer = MakeLayer(288, k * 0.03f);
    layer->maxRecordedStates = 64;
    std::vector<Image> recorded = {layer->GetResultTexture()};
    auto record = [&] { recorded.push_back(layer->GetResultTexture()); };
    auto walk = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int i = int(recorded.size()) - 1; i > 0; --i) {
            ASSERT_TRUE(layer->CanUndo()) << i;
            layer->Undo();
            ASSERT_EQ(layer->GetResultTexture(), recorded[std::size_t(i - 1)]) << "undone to " << i - 1;
        }
        EXPECT_FALSE(layer->CanUndo());
        for (std::size_t i = 1; i < recorded.size(); ++i) {
            ASSERT_TRUE(layer->CanRedo()) << i;
            layer->Redo();
            ASSERT_EQ(layer->GetResultTexture(), recorded[i]) << "redone to " << i;
        }
        EXPECT_FALSE(layer->CanRedo());
    };
    Stroke(*layer, k * glm::vec2(5, 5), k * glm::vec2(30, 12));
    record();
    layer->brush.color = {0, 0, 1, 1};
    layer->brush.size = k * 0.06f;
    Stroke(*layer, k * glm::vec2(20, 2), k * glm::vec2(47, 40));  // over the right edge
    record();
    layer->paintMode = PaintMode::Additive;
    layer->brush.color = {0, 1, 0, 0.5f};
    Stroke(*layer, k * glm::vec2(10, 30), k * glm::vec2(40, 30));
    record();
    Image tile(2, 1);
    tile.Set(0, 0, {0, 255, 0, 255});
    tile.Set(1, 0, {0, 0, 255, 255});
    layer->brush.color = {1, 1, 1, 1};
    layer->pattern = {true, SpriteOf(tile), glm::vec2(1)};
    Stroke(*layer, k * glm::vec2(30, 10), k * glm::vec2(30, 40));  // no two pixels alike in a row
    record();
    layer->pattern = {};
    layer->paintMode = PaintMode::Default;
    layer->SetRecording(false);
    for (float size : {0.02f, 0.05f, 0.1f, 0.16f}) {
        layer->brush.size = k * size;
        layer->DrawPoint(k * glm::vec2(24, 24), 1, 1);
        layer->FinishPainting(1);
    }
    layer->SetRecording(true);
    layer->FinishPainting();
    record();
    Stroke(*layer, k * glm::vec2(-40, -40), k * glm::vec2(-20, -30));
    record();
    Frames(1);
    walk("after painting");

    // Undone, then painted over: the steps undone are gone, and the new one takes their place.
    layer->Undo();
    layer->Undo();
    recorded.resize(recorded.size() - 2);
    layer->brush.color = {1, 1, 0, 1};
    Stroke(*layer, k * glm::vec2(2, 40), k * glm::vec2(46, 44));
    record();
    EXPECT_FALSE(layer->CanRedo());
    walk("after painting over an undo");

    // Paint not yet recorded goes with an undo, as with a redo: the canvas shows the state it steps to.
    layer->Undo();
    layer->SetRecording(false);
    Stroke(*layer, k * glm::vec2(5, 45), k * glm::vec2(45, 45));
    layer->Redo();
    EXPECT_EQ(layer->GetResultTexture(), recorded.back());
    Stroke(*layer, k * glm::vec2(5, 20), k * glm::vec2(45, 20));
    layer->Undo();
    EXPECT_EQ(layer->GetResultTexture(), recorded[recorded.size() - 2]);
    layer->SetRecording(true);
    layer->Redo();
    walk("after unrecorded paint");

    // The oldest steps go first, and those left still give back their pictures.
    layer->maxRecordedStates = 2;
    Stroke(*layer, k * glm::vec2(40, 2), k * glm::vec2(40, 46));
    record();
    Frames(1);  // the rows of the stroke down the page take more than a frame
    recorded.erase(recorded.begin(), recorded.end() - 3);
    walk("after the oldest went");

    // A step too large to be packed in one frame, undone and redone halfway.
    PaintLayer* large = MakeLayer(640, 4.0f);
    const Image white = large->GetResultTexture();
    large->DrawPoint({320, 320});
    large->FinishPainting();
    const Image painted = large->GetResultTexture();
    Frames(1);
    large->Undo();
    EXPECT_EQ(large->GetResultTexture(), white);
    large->Redo();
    EXPECT_EQ(large->GetResultTexture(), painted);
}

TEST_F(PaintLayerTest, TheAlphaMaskShowsPaintOnlyInsideTheMask) {
    // The left half of the mask is opaque, in any colour; the right half is clear.
    Image maskPixels(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x) maskPixels.Set(x, y, {0, 0, 0, 255});
    auto mask = Texture::Create(maskPixels, {.filter = TextureFilter::Nearest});
    PaintLayer* layer = MakeLayer(32, 1.0f);  // the brush covers the page
    auto material = std::make_shared<Material>(PaintController::Get().FindShader("Painting/AlphaMask"));
    material->SetTexture("_MaskTex", mask);
    layer->material = material;
    layer->Init();
    layer->DrawPoint({16, 16});
    layer->FinishPainting();
    Image shown = Drawn(*layer, 32);
    EXPECT_EQ(shown.At(4, 16), kRed);
    EXPECT_EQ(shown.At(28, 16), glm::u8vec4(0));
}

TEST_F(PaintLayerTest, ARegionMaskClipsExactlyAsTheWholePictureMaskItStandsFor) {
    // A ragged blob inside the window x 5..20, y 7..26 (top row first) of a 32 x 32 page; one pixel of the
    // window is the region's but hidden.
    constexpr int kSide = 32, kLeft = 5, kTop = 7, kWidth = 16, kHeight = 20;
    Image whole(kSide, kSide);
    Image window(kWidth, kHeight, PixelFormat::R8);
    for (int y = kTop; y < kTop + kHeight; ++y)
        for (int x = kLeft; x < kLeft + kWidth; ++x) {
            if ((x * 7 + y * 3) % 5 == 0) continue;
            const bool hidden = x == 9 && y == 12;
            whole.Set(x, y, {0, 0, 0, std::uint8_t(hidden ? 0 : 255)});
            window.Set(x - kLeft, y - kTop, glm::u8vec4(hidden ? 1 : 255));
        }
    auto draw = [&](const std::shared_ptr<Material>& material) {
        PaintLayer* layer = MakeLayer(kSide, 1.0f);  // the brush covers the page
        layer->material = material;
        layer->Init();
        layer->DrawPoint({16, 16});
        layer->FinishPainting();
        // Drawn larger than its pixels, so that fragments fall all over the mask's texels.
        Image shown = Drawn(*layer, 45);
        Object::DestroyImmediate(&layer->object());
        return shown;
    };
    auto byAlpha = std::make_shared<Material>(PaintController::Get().alphaMaskShader());
    byAlpha->SetTexture("_MaskTex", Texture::Create(whole, {.filter = TextureFilter::Nearest}));
    auto byRegion = std::make_shared<Material>(PaintController::Get().regionMaskShader());
    byRegion->SetTexture("_MaskTex", Texture::Create(window, {.filter = TextureFilter::Nearest}));
    byRegion->SetVector("_MaskRect", {kLeft, kSide - kTop - kHeight, kSide, kSide});
    const Image expected = draw(byAlpha);
    const Image shown = draw(byRegion);
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            ASSERT_EQ(shown.At(x, y), expected.At(x, y)) << x << ", " << y;
            red += shown.At(x, y) == kRed;
        }
    EXPECT_GT(red, 0);
}

TEST_F(PaintLayerTest, APatternIsTiledInTheLayersPixels) {
    Image tile(2, 1);
    tile.Set(0, 0, {0, 255, 0, 255});
    tile.Set(1, 0, {0, 0, 255, 255});
    PaintLayer* layer = MakeLayer(32, 1.0f);
    layer->brush.color = {1, 1, 1, 1};
    layer->paintMode = PaintMode::Additive;
    layer->pattern = {true, SpriteOf(tile), glm::vec2(1)};
    layer->DrawPoint({16, 16});
    layer->FinishPainting();
    Image result = layer->GetResultTexture();
    EXPECT_EQ(At(result, 10, 10), glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(At(result, 11, 10), glm::u8vec4(0, 0, 255, 255));
}

}  // namespace
