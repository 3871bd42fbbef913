/*
 * Checks a page that is split into one paintable part per region, with the outline drawn above
 * them. Pages load over several frames, so tests wait for the loaded state before they tap, stroke
 * or save. Colours are read from a part's own layer, or from the saved PNG that joins the parts
 * again. Each test has its own data folder, where the file name comes from the sprite's name and
 * the page's id; a second page with the same two picks up the first one's save.
 */
#include "VexoBase/GameTemplates/Coloring/ColoringMultipleSprites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Painting/PaintController.h"
#include "Engine/Painting/PaintLayer.h"
#include "Engine/Painting/PaintingFixture.h"
#include "Engine/Platform/Files.h"
#include "VexoBase/GameTemplates/Coloring/ColoringPictures.h"

namespace {

using namespace VexoBase::Core::GameTemplates::Coloring;
namespace fs = std::filesystem;

// At 40 pixels a side the world origin falls on pixel (20, 20), inside the inner square.
constexpr int kSide = 40;
constexpr glm::u8vec4 kWhite{255, 255, 255, 255};
constexpr glm::u8vec4 kBlack{0, 0, 0, 255};
constexpr glm::u8vec4 kRed{255, 0, 0, 255};
constexpr glm::u8vec4 kBlue{0, 0, 255, 255};

/// A frame around the page and a square outline inside it: an outer area with a hole, and an inner area.
bool OnOutline(int x, int y) {
    if (x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1) return true;
    // The square spans 12 to 27 with its outline, leaving 12 columns on either side: 0 to 11 and
    // 28 to 39.
    const bool inSquare = x >= 12 && x <= 27 && y >= 12 && y <= 27;
    return inSquare && (x == 12 || x == 27 || y == 12 || y == 27);
}
// Strict bounds leave the outline out, so the inner area is 13 to 26, or 14 pixels a side.
bool InInner(int x, int y) { return x > 12 && x < 27 && y > 12 && y < 27; }
// Leaves out the page's frame and the whole square with its outline, which makes this a ring
// around a hole.
bool InOuter(int x, int y) { return !OnOutline(x, y) && !InInner(x, y) && !(x >= 12 && x <= 27 && y >= 12 && y <= 27); }

Engine::Image PagePicture() {
    Engine::Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) image.Set(x, kSide - 1 - y, OnOutline(x, y) ? kBlack : kWhite);
    return image;
}

class ColoringMultipleSpritesTest : public Fixtures::PaintingTest {
protected:
    ColoringMultipleSpritesTest() {
        // The running test's name goes into the path, so tests in this suite don't read each
        // other's saves.
        folder_ = fs::temp_directory_path() /
                  ("colouring-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an interrupted earlier run may have left; a stale save would be loaded in
        // place of a white page.
        fs::remove_all(folder_);
        SaveFiles::SetDataFolder(folder_);
    }
    ~ColoringMultipleSpritesTest() override {
        fs::remove_all(folder_);
        SaveFiles::SetDataFolder({});
    }

    // The sprite name "house" and the id together decide the save path. Pass start = false to set
    // listeners or seed points first, then call Initialize and WaitUntilLoaded yourself.
    ColoringMultipleSprites* MakePage(const std::string& id = "first", bool start = true) {
        Engine::Object* o = Engine::Object::Create("Picture");
        o->AddComponent<Engine::SpriteRenderer>()->sprite = SpriteOf(PagePicture(), "house");
        auto* engine = o->AddComponent<ColoringMultipleSprites>();
        engine->UniqueId = id;
        engine->InitializeOnStart = start;
        if (start) WaitUntilLoaded(*engine);
        return engine;
    }
    void WaitUntilLoaded(ColoringMultipleSprites& engine) {
        // Stops after 30 frames, so a load that never ends fails the test rather than hanging it.
        // The fatal assert leaves just this helper; the calling test carries on.
        for (int i = 0; i < 30 && !engine.Loaded(); ++i) Frames(1);
        ASSERT_TRUE(engine.Loaded());
    }
    fs::path SaveFile(const std::string& id = "first") const { return folder_ / "SaveFiles" / "house" / (id + ".png"); }

    /// The colour that part `part` shows at picture pixel (x, y).
    static glm::u8vec4 PartColour(const ColoringMultipleSprites& engine, int part, int x, int y) {
        const Engine::PaintLayer& layer = *engine.paintLayers()[std::size_t(part)];
        Engine::Image result = layer.GetResultTexture();
        // A part's texture covers a patch of the picture and the padding is where that patch
        // begins. With a padding of (10, 10), picture pixel (20, 20) is column 10 of the patch and
        // row 10 from its bottom, which At needs counted from the top.
        glm::ivec2 pad = engine.paddings()[std::size_t(part)];
        return result.At(x - pad.x, result.height() - 1 - (y - pad.y));
    }
    /// Whether every pixel of the area shows `colour`.
    static ::testing::AssertionResult Filled(const ColoringMultipleSprites& engine, int part, bool (*area)(int, int),
                                             glm::u8vec4 colour) {
        const Engine::PaintLayer& layer = *engine.paintLayers()[std::size_t(part)];
        Engine::Image result = layer.GetResultTexture();
        glm::ivec2 pad = engine.paddings()[std::size_t(part)];
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // Pixels outside the area are skipped, so a pass says nothing about paint that
                // spilled over them; tests check the other area separately.
                if (!area(x, y)) continue;
                glm::u8vec4 c = result.At(x - pad.x, result.height() - 1 - (y - pad.y));
                // Stops at the first mismatch. The channels are cast to int because bytes would
                // print as characters.
                if (c != colour)
                    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << int(c.r) << ","
                                                         << int(c.g) << "," << int(c.b) << "," << int(c.a);
            }
        return ::testing::AssertionSuccess();
    }
    void Tap(glm::ivec2 pixel) {
        Engine::Input::Get().PushDown(ScreenOfPixel(pixel, {kSide, kSide}));
        Frames(1);
        Engine::Input::Get().PushUp();
        Frames(1);
    }
    // Looks through ordinary and error output alike. A test that must tell an error from a plain
    // message reads errors itself.
    bool Logged(const std::string& text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        for (const auto& l : errors)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    fs::path folder_;
};

TEST_F(ColoringMultipleSpritesTest, BuildsAPartForEachRegionAndABorderAboveThem) {
    int completions = 0;
    ColoringMultipleSprites* engine = MakePage("first", false);
    // The listener has to be in place before Initialize, which is why this page is made without
    // starting itself.
    engine->OnLoadingComplete.AddListener([&] { ++completions; });
    engine->Initialize();
    WaitUntilLoaded(*engine);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Logged("Save file not found"));
    Engine::Object& picture = engine->object();
    ASSERT_EQ(picture.childCount(), 3u);
    EXPECT_EQ(picture.child(0)->name(), "Part_0");
    EXPECT_EQ(picture.child(1)->name(), "Part_1");
    EXPECT_EQ(picture.child(2)->name(), "Border");
    EXPECT_EQ(picture.child(0)->GetComponent<Engine::SpriteRenderer>()->sortingOrder, 1);
    EXPECT_EQ(picture.child(2)->GetComponent<Engine::SpriteRenderer>()->sortingOrder, 3);
    // Parts start white inside their region and clear outside it.
    EXPECT_TRUE(Filled(*engine, 0, InOuter, kWhite));
    EXPECT_TRUE(Filled(*engine, 1, InInner, kWhite));
    // Pixel (12, 20) is on the square's outline: it belongs to no region, so the inner part is
    // clear there and the border supplies the black.
    EXPECT_EQ(PartColour(*engine, 1, 12, 20), glm::u8vec4(0));
    EXPECT_EQ(ColoringMultipleSprites::WorldToTexture({0, 0}, *picture.GetComponent<Engine::SpriteRenderer>()),
              glm::ivec2(kSide / 2));

    // A second initialisation replaces the parts.
    engine->Initialize();
    Frames(1);
    WaitUntilLoaded(*engine);
    // Two parts and a border again, not six children: the first set was removed.
    EXPECT_EQ(picture.childCount(), 3u);
    EXPECT_EQ(engine->regionCount(), 2);
}

TEST_F(ColoringMultipleSpritesTest, ABucketFillCoversItsRegionFromAnyTapAndOneUndoTakesItBack) {
    ColoringMultipleSprites* engine = MakePage();
    engine->SetIsBucketColoring(true);
    // Bucket mode switches the shared paint controller off, so a tap isn't also painted as a brush
    // stroke. Leaving the mode, at the end of this test, switches it back on.
    EXPECT_FALSE(Engine::PaintController::Get().enabled);
    engine->CurrentBrushData.BrushColor = {1, 0, 0, 1};
    // Three corners and an edge of the ring. From (1, 1) the fill has to get past the hole as far
    // as (38, 38), so its reach must be measured from the tap and not from the centre.
    for (glm::ivec2 tap : {glm::ivec2(1, 1), glm::ivec2(38, 38), glm::ivec2(1, 38), glm::ivec2(20, 5)}) {
        SCOPED_TRACE(testing::Message() << "tap at " << tap.x << ", " << tap.y);
        Tap(tap);  // no duration: the fill completes at once
        EXPECT_FALSE(engine->IsFilling(0));
        EXPECT_TRUE(Filled(*engine, 0, InOuter, kRed));
        EXPECT_TRUE(Filled(*engine, 1, InInner, kWhite)) << "the inner area takes its own taps";
        engine->paintLayers()[0]->Undo();
        EXPECT_TRUE(Filled(*engine, 0, InOuter, kWhite));
        // Nothing is left to undo after one step, so the fill was recorded as a single entry.
        EXPECT_FALSE(engine->paintLayers()[0]->CanUndo());
    }

    // A fill with a duration grows over frames and still ends full, as one undo step.
    engine->FillDuration = 0.3f;
    engine->CurrentBrushData.BrushColor = {0, 0, 1, 1};
    Tap({20, 20});
    // Tap itself ran two frames, and the fill must still be under way after them.
    EXPECT_TRUE(engine->IsFilling(1));
    Frames(30);
    EXPECT_FALSE(engine->IsFilling(1));
    EXPECT_TRUE(Filled(*engine, 1, InInner, kBlue));
    engine->paintLayers()[1]->Undo();
    EXPECT_TRUE(Filled(*engine, 1, InInner, kWhite));
    EXPECT_FALSE(engine->paintLayers()[1]->CanUndo());

    // By speed, the fill lasts until the dab reaches past the mask's farthest corner from the tap: the inner
    // mask is 16 pixels a side and (20, 20) is its pixel (10, 10), so the reach is 10 pixels.
    engine->UseSpeed = true;
    engine->FillSpeed = 5;
    Tap({20, 20});
    const float onePixel = 1.414f / 100 / engine->FillSpeed;
    // Works out as (0.5 + 0.1414) / 5, about 0.128, which replaces the 0.3 set earlier. The
    // tolerance is one pixel of reach, 0.01414 / 5 or about 0.003.
    EXPECT_NEAR(engine->FillDuration, (0.5f + 10 / 100.0f * 1.414f) / 5, onePixel);
    Frames(30);
    EXPECT_FALSE(engine->IsFilling(1));

    engine->SetIsBucketColoring(false);
    EXPECT_TRUE(Engine::PaintController::Get().enabled);
}

TEST_F(ColoringMultipleSpritesTest, BrushStrokesStayInTheirRegionAndTheSaveKeepsThem) {
    ColoringMultipleSprites* engine = MakePage();
    engine->SetIsBucketColoring(false);
    engine->CurrentBrushData.BrushColor = {0, 0, 1, 1};
    engine->CurrentBrushData.BrushSize = 0.03f;
    // From the outer area across the inner one and back out.
    Engine::Input::Get().PushDown(ScreenOfPixel({4, 20}, {kSide, kSide}));
    Frames(1);
    // Along row 20 the stroke passes over outer, inner and outer pixels again. The press chose
    // part 0, so part 1 must not even gain an undo step.
    Engine::Input::Get().PushMove(ScreenOfPixel({35, 20}, {kSide, kSide}));
    Frames(1);
    Engine::Input::Get().PushUp();
    Frames(1);
    EXPECT_TRUE(engine->paintLayers()[0]->CanUndo());
    EXPECT_FALSE(engine->paintLayers()[1]->CanUndo());

    engine->SaveTexture();
    // Saving goes on over frames; the wait is capped so that a save that doesn't finish fails the
    // check below.
    for (int i = 0; i < 5 && engine->Saving(); ++i) Frames(1);
    EXPECT_FALSE(engine->Saving());
    EXPECT_TRUE(Logged("File saved at: " + SaveFile().string()));
    std::vector<glm::u8vec4> saved = BottomUp(Engine::Image::Load(SaveFile().string()));
    // Rows run from the bottom after BottomUp, so (5, 5) is entry 5 + 5 * 40 = 205.
    auto at = [&](int x, int y) { return saved[std::size_t(x + y * kSide)]; };
    for (int x = 2; x <= 10; ++x) EXPECT_EQ(at(x, 20), kBlue) << x;
    for (int x = 13; x <= 26; ++x) EXPECT_EQ(at(x, 20), kWhite) << x;
    // Neither part holds the outline, so black here shows that the border was merged into the
    // file.
    EXPECT_EQ(at(12, 20), kBlack);
    EXPECT_EQ(at(0, 0), kBlack);
    EXPECT_EQ(at(5, 5), kWhite);
}

TEST_F(ColoringMultipleSpritesTest, APageReopenedShowsTheSavedColours) {
    ColoringMultipleSprites* engine = MakePage();
    engine->SetIsBucketColoring(true);
    engine->CurrentBrushData.BrushColor = {1, 0, 0, 1};
    Tap({20, 20});
    // Leaving the game while the save runs: it is finished before the engine goes.
    engine->SaveTexture();
    // No wait for the save before this: destroying the engine must itself see the file written.
    Engine::Object::Destroy(&engine->object());
    Frames(1);
    ASSERT_TRUE(fs::exists(SaveFile()));

    // Same sprite name and id, hence the same file. The saved picture has to be split back into
    // the right parts, red inside and white outside.
    ColoringMultipleSprites* again = MakePage();
    EXPECT_TRUE(Logged("Save file found at " + SaveFile().string()));
    EXPECT_TRUE(Filled(*again, 1, InInner, kRed));
    EXPECT_TRUE(Filled(*again, 0, InOuter, kWhite));
}

TEST_F(ColoringMultipleSpritesTest, DamagedOrWrongSizeSaveFilesLeaveThePageWhite) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> write;
    };
    const std::vector<Case> cases = {
        {"damaged", [](const fs::path& p) { Engine::Files::WriteFileAtomically(p, "not a picture"); }},
        {"wrong size",
         [](const fs::path& p) {
             // A valid picture of the wrong size. Its red pixel would show up in the white checks
             // if the file were used anyway.
             Engine::Image small(8, 8);
             small.Set(1, 1, {255, 0, 0, 255});
             small.Save(p.string());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No page has saved yet in this test's folder, so the directory has to be made by hand.
        fs::create_directories(SaveFile().parent_path());
        c.write(SaveFile());
        ColoringMultipleSprites* engine = MakePage();
        EXPECT_TRUE(Logged("the page starts white"));
        EXPECT_TRUE(Filled(*engine, 0, InOuter, kWhite));
        EXPECT_TRUE(Filled(*engine, 1, InInner, kWhite));
        // Takes the page away at once, so the next case doesn't run beside another page with the
        // same save path.
        Engine::Object::DestroyImmediate(&engine->object());
        lines.clear();
    }
}

TEST_F(ColoringMultipleSpritesTest, AnIdThatLeadsOutOfSaveFilesIsRefused) {
    // The first id climbs from SaveFiles/house to the data folder itself; the other two carry a
    // forward slash and a backslash, which are refused even though they don't climb.
    for (const char* id : {"../../escape", "a/b", "x\\y"}) {
        SCOPED_TRACE(id);
        // An error left by the previous id must not satisfy this pass's check.
        errors.clear();
        ColoringMultipleSprites* engine = MakePage(id);
        engine->SaveTexture();
        // Gives a save time to run, so that the missing "File saved at" line means something.
        Frames(5);
        EXPECT_TRUE(Logged("Refused a save file outside SaveFiles"));
        EXPECT_FALSE(Logged("File saved at: "));
        Engine::Object::DestroyImmediate(&engine->object());
    }
    EXPECT_FALSE(fs::exists(folder_ / "escape.png"));
    EXPECT_FALSE(fs::exists(folder_ / "SaveFiles" / "escape.png"));
}

TEST_F(ColoringMultipleSpritesTest, AFailedSaveIsAnErrorNotASuccess) {
    fs::create_directories(folder_);
    // A plain file takes the folder's name, so the save directory can't be created. The temporary
    // stream closes at the end of the statement, before the page is made.
    std::ofstream(folder_ / "SaveFiles") << "a file where the folder should be";
    ColoringMultipleSprites* engine = MakePage();
    engine->SaveTexture();
    // Completes the save without running frames, so its outcome is known on the next line.
    engine->FinishSaving();
    EXPECT_FALSE(Logged("File saved at: "));
    bool reported = false;
    for (const auto& e : errors) reported |= e.find("could not be saved") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(ColoringMultipleSpritesTest, ASeedOutsideThePictureGivesAnEmptyRegionAndLaterKeysKeepTheirNumbers) {
    ColoringMultipleSprites* engine = MakePage("first", false);
    engine->UseFixedPoints = true;
    // At 100 pixels a unit from the centre (20, 20), the seeds fall on (5, 5) in the outer area,
    // (320, 320) far off the page, and (20, 20) in the inner one.
    engine->Points = {{-0.15f, -0.15f}, {3, 3}, {0, 0}};
    engine->Initialize();
    WaitUntilLoaded(*engine);
    ASSERT_EQ(engine->regionCount(), 3);
    EXPECT_TRUE(Logged("lies outside the picture"));
    EXPECT_TRUE(Filled(*engine, 0, InOuter, kWhite));
    EXPECT_TRUE(Filled(*engine, 2, InInner, kWhite));
    // The empty region keeps its place, so the third seed is still part 2 and its number matches
    // its index in Points.
    EXPECT_EQ(engine->object().child(2)->name(), "Part_2");
}

}  // namespace
