/*
 * Plays two screens built on the multi-part colouring engine: the undo and redo buttons, and
 * colour by number. Both use one strip of three areas and press parts directly on the engine, not
 * through simulated input. The undo manager keeps a bounded stack of the layers that were pressed.
 * The number manager gives the engine its seed points, so a part's index is also the index of its
 * area across the colour list, and it judges each press against the selected colour.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Node.h"
#include "Engine/Painting/PaintLayer.h"
#include "Engine/Painting/PaintingFixture.h"
#include "Engine/Scene/Loader.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Shape.h"
#include "Engine/UI/Text.h"
#include "VexoBase/GameTemplates/ColorByNumber/ColorByNumberManager.h"
#include "VexoBase/GameTemplates/Coloring/ColoringGameManager.h"
#include "VexoBase/GameTemplates/Coloring/ColoringMultipleSprites.h"
#include "VexoBase/GameTemplates/Coloring/ColoringPictures.h"

namespace {

using namespace VexoBase::Core::GameTemplates::Coloring;
using VexoBase::GameTemplates::ColorByNumber::ColorByNumberManager;

class ColoringScreensTest : public Fixtures::PaintingTest {
protected:
    ColoringScreensTest() {
        // The page in the colour by number test names its components as text, so these types must
        // be registered under the same strings before it is instantiated.
        Engine::RegisterType<Engine::Button>("Button");
        Engine::RegisterType<Engine::Shape>("Shape");
        Engine::RegisterType<Engine::Text>("Text");
        Engine::RegisterType<ColoringMultipleSprites>("VexoBase.Core.GameTemplates.Coloring.ColoringMultipleSprites");
        Engine::RegisterType<ColorByNumberManager>("VexoBase.GameTemplates.ColorByNumber.ColorByNumberManager");
        SaveFiles::SetDataFolder(std::filesystem::temp_directory_path() / "colouring-screens");
    }
    ~ColoringScreensTest() override { SaveFiles::SetDataFolder({}); }
    /// Three areas side by side: columns 0-8, 10-18 and 20-29, split by outlines.
    static Engine::Image Strip() {
        // 9 + 1 + 9 + 1 + 10 = 30 columns, repeated for 10 rows.
        std::string row = std::string(9, '.') + "#" + std::string(9, '.') + "#" + std::string(10, '.');
        return Picture(std::vector<std::string>(10, row));
    }
    void Loaded(ColoringMultipleSprites& engine) {
        // Waits at most 30 frames, so a load that never completes ends in a failure.
        for (int i = 0; i < 30 && !engine.Loaded(); ++i) Frames(1);
        ASSERT_TRUE(engine.Loaded());
    }
    // Callers pass column 4 + 10 * part, so parts 0, 1 and 2 are pressed at columns 4, 14 and 24,
    // well inside their areas.
    glm::vec2 AreaScreen(int column) const { return ScreenOfPixel({column, 5}, {30, 10}); }
};

TEST_F(ColoringScreensTest, UndoKeepsTheLastNineLayersAndRedoTakesThemBack) {
    Engine::Object* picture = Engine::Object::Create("Picture");
    picture->AddComponent<Engine::SpriteRenderer>()->sprite = SpriteOf(Strip(), "strip");
    auto* engine = picture->AddComponent<ColoringMultipleSprites>();
    Engine::Object* screen = Engine::Object::Create("Screen");
    auto* manager = screen->AddComponent<ColoringGameManager>();
    // Linked before the first frame runs, so the manager has its engine when it starts.
    manager->_coloringManger = engine;
    Loaded(*engine);
    ASSERT_EQ(engine->regionCount(), 3);
    engine->SetIsBucketColoring(true);
    engine->CurrentBrushData.BrushColor = {1, 0, 0, 1};

    manager->OnUndoButtonClick();  // nothing to undo
    EXPECT_TRUE(manager->redoStack().empty());
    for (int i = 0; i < 10; ++i) {
        // Ten presses visit parts 0, 1, 2 and so on, ending on 0. The stack holds nine, so the
        // first entry, part 0, drops out: part 1 is now at the front and part 0 at the back.
        const int part = i % 3;
        engine->PressPart(part, AreaScreen(4 + 10 * part));
        engine->ReleasePart(part);
        Frames(1);
    }
    ASSERT_EQ(manager->undoStack().size(), ColoringGameManager::kMaxUndoLayers);
    EXPECT_EQ(manager->undoStack().front().get(), engine->paintLayers()[1].get());  // the first press is gone
    EXPECT_EQ(manager->undoStack().back().get(), engine->paintLayers()[0].get());

    // The stack holds layers, not strokes, so the same layer can appear several times. Undo moves
    // the back entry to the redo stack (9 to 8, 0 to 1) and redo moves that same layer back.
    Engine::PaintLayer* last = manager->undoStack().back().get();
    ASSERT_TRUE(last->CanUndo());
    manager->OnUndoButtonClick();
    EXPECT_EQ(manager->undoStack().size(), 8u);
    ASSERT_EQ(manager->redoStack().size(), 1u);
    EXPECT_EQ(manager->redoStack().back().get(), last);
    manager->OnRedoButtonClick();
    EXPECT_TRUE(manager->redoStack().empty());
    EXPECT_EQ(manager->undoStack().size(), 9u);
    EXPECT_EQ(manager->undoStack().back().get(), last);
}

TEST_F(ColoringScreensTest, ColourByNumberFillsOnlyTheRightAreasAndCompletesOnce) {
    Engine::LoadEnvironment env;
    // The markers stand on the areas: at 100 pixels a unit from the centre column 15, x = -0.105
    // gives 15 - 10.5 = 4.5, so column 4; B gives column 14 and C column 24. The listed order A,
    // B, C makes them parts 0, 1 and 2.
    Engine::Object* page = Engine::Loader::Instantiate(Engine::ParseYaml(R"(
name: Page
components:
  VexoBase.GameTemplates.ColorByNumber.ColorByNumberManager:
    _button: Button
    _buttonParent: Buttons
    _colorData:
      - {Color: "#F2594B", Number: "1", ColorAreas: [Markers/A, Markers/B]}
      - {Color: "#3FA7E0", Number: "2", ColorAreas: [Markers/C]}
children:
  - name: Picture
    components:
      VexoBase.Core.GameTemplates.Coloring.ColoringMultipleSprites: {UseSpeed: true, FillSpeed: 1000}
  - name: Markers
    children:
      - {name: A, position: [-0.105, 0]}
      - {name: B, position: [-0.005, 0]}
      - {name: C, position: [0.095, 0]}
  - name: Buttons
  - name: Button
    active: false
    components: {Shape: {}, Button: {}}
    children:
      - {name: Highlight, components: {Shape: {}}}
      - {name: Label, components: {Text: {}}}
)",
                                                                         "page.yaml"),
                                                       nullptr, env);
    Engine::Object* picture = page->Find("Picture");
    // The sprite is made in code and has to be there before Loaded runs the first frames.
    picture->AddComponent<Engine::SpriteRenderer>()->sprite = SpriteOf(Strip(), "strip");
    auto* engine = picture->GetComponent<ColoringMultipleSprites>();
    auto* manager = page->GetComponent<ColorByNumberManager>();
    // Holds before any frame has run: the manager sets the fixed points while the page is being
    // instantiated, ahead of the engine's start.
    EXPECT_TRUE(engine->UseFixedPoints);
    ASSERT_EQ(engine->Points.size(), 3u);
    Loaded(*engine);
    engine->SetIsBucketColoring(true);
    ASSERT_EQ(manager->_colorData[1].Address, 2);
    // One button per colour, copied from the inactive template.
    ASSERT_EQ(manager->buttons().size(), 2u);
    EXPECT_EQ(manager->buttons()[1]->GetComponentInChildren<Engine::Text>()->text, "2");

    int correct = 0, incorrect = 0, complete = 0;
    manager->OnCorrectColor.AddListener([&] { ++correct; });
    manager->OnIncorrectColor.AddListener([&] { ++incorrect; });
    manager->OnGameComplete.AddListener([&] { ++complete; });
    auto tap = [&](int part) {
        engine->PressPart(part, AreaScreen(4 + 10 * part));
        // The frames between press and release let the fill run; the page's high fill speed keeps
        // it short.
        Frames(2);
        engine->ReleasePart(part);
    };

    tap(2);  // colour 1 is not selected: the area stays white
    EXPECT_EQ(incorrect, 1);
    EXPECT_EQ(engine->FillSpeed, ColorByNumberManager::kIncorrectFillSpeed);
    // A wrong area is still filled, but in white, so it looks untouched while the speed changes to
    // the incorrect one.
    EXPECT_EQ(engine->CurrentBrushData.BrushColor, glm::vec4(1));
    tap(0);
    tap(0);  // again: counted once
    // The event fires for both taps, but the count of coloured areas below stays at 1, so a
    // repeated tap can't finish a colour early.
    EXPECT_EQ(correct, 2);
    EXPECT_EQ(engine->FillSpeed, ColorByNumberManager::kCorrectFillSpeed);
    EXPECT_FALSE(page->Find("Markers/A")->activeSelf());
    EXPECT_EQ(manager->areasColored()[0], 1);
    tap(1);
    // Areas 0 and 1 are all that the first colour has. Area 2 is still open, so the game isn't
    // complete yet.
    EXPECT_FALSE(manager->buttons()[0]->activeSelf());  // all its areas are done
    EXPECT_EQ(complete, 0);
    manager->SelectColor(1);
    tap(2);
    EXPECT_EQ(complete, 1);
    // The last area again: completion must not be announced a second time.
    tap(2);
    EXPECT_EQ(complete, 1);
}

}  // namespace
