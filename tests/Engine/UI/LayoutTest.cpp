/*
 * Tests where the layout pass puts rectangles and how large it makes them, for anchors, canvas
 * scaling, row, column and grid groups, size fitting and the safe area. Each test sets up a
 * canvas, runs frames so that the layout hook does its work, and compares sizes, positions or
 * anchors with values worked out by hand. Canvas units have y going up while pixels have y going
 * down from the top left, so a bottom edge that is low in units is high in pixels.
 */
#include <gtest/gtest.h>

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/SafeArea.h"
#include "Engine/UI/UIFixture.h"
#include "Engine/UI/VerticalLayoutGroup.h"

using namespace Engine;

namespace {

class Layout : public Fixtures::UITest {};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
}

// Anchors and pivots put children at the screen's corners and edges whatever its shape.
TEST_F(Layout, AnchorsAndPivotPlaceChildrenAtEveryAspect) {
    for (glm::ivec2 screen : {glm::ivec2(1440, 1080), glm::ivec2(1920, 1080), glm::ivec2(2520, 1080)}) {
        SCOPED_TRACE(screen.x);
        Screen::SetSize(screen);
        Object* canvas = MakeCanvas();
        // Top-right corner, 20 units in; a bar stretched along the bottom, 40 in from each side; the centre.
        auto* corner = MakeRect("Corner", canvas, {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50});
        // The anchors span the canvas width and -80 is added to it: on a 1440 wide screen the bar
        // is 1360 wide.
        auto* bar = MakeRect("Bar", canvas, {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-80, 60});
        auto* middle = MakeRect("Middle", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
        Frames(1);
        // One canvas unit is one pixel at this height.
        ExpectNear(PixelOf(corner->object(), corner->rect().max()), {screen.x - 20.0f, 20.0f}, 0.1f);
        ExpectNear(corner->rect().size, {100, 50});
        ExpectNear(PixelOf(bar->object(), bar->rect().min), {40.0f, screen.y - 30.0f}, 0.1f);
        ExpectNear(bar->rect().size, {screen.x - 80.0f, 60});
        ExpectNear(PixelOf(middle->object()), glm::vec2(screen) / 2.0f, 0.1f);
        Object::DestroyImmediate(canvas);
    }
}

TEST_F(Layout, ScalerMatchesHeightOrWidth) {
    Screen::SetSize({1280, 720});
    Object* canvas = MakeCanvas();
    auto* rt = canvas->GetComponent<RectTransform>();
    Frames(1);
    // Matching height: always 1080 units tall; the width follows the screen's shape.
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), 720.0f / 1080, 1e-4);
    ExpectNear(rt->rect().size, {1920, 1080}, 0.05f);
    Screen::SetSize({1440, 1080});
    Frames(1);
    ExpectNear(rt->rect().size, {1440, 1080}, 0.05f);
    // Matching width instead: 1920 units wide.
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0;
    Frames(1);
    // The scale is now 1440 / 1920 = 0.75, so 1080 pixels make 1440 units of height.
    ExpectNear(rt->rect().size, {1920, 1440}, 0.05f);
    // The canvas covers exactly what the camera shows.
    ExpectNear(PixelOf(*canvas, rt->rect().min), {0, 1080}, 0.1f);

    // Expanding shows the whole reference on any shape; shrinking fills the screen with it.
    struct Case {
        ScreenMatchMode mode;
        glm::ivec2 screen;
        glm::vec2 units;
    };
    // Expand uses the smaller of the width and height ratios and Shrink the larger. At 2520 x 1080
    // these are 1.3125 and 1: Expand keeps 1080 units of height, Shrink gives 1080 / 1.3125 =
    // 822.86.
    for (const Case& c : {Case{ScreenMatchMode::Expand, {1440, 1080}, {1920, 1440}},
                          Case{ScreenMatchMode::Expand, {2520, 1080}, {2520, 1080}},
                          Case{ScreenMatchMode::Shrink, {1440, 1080}, {1440, 1080}},
                          Case{ScreenMatchMode::Shrink, {2520, 1080}, {1920, 822.86f}}}) {
        canvas->GetComponent<CanvasScaler>()->screenMatchMode = c.mode;
        Screen::SetSize(c.screen);
        Frames(1);
        ExpectNear(rt->rect().size, c.units, 0.05f);
    }
}

TEST_F(Layout, AMovedLocalPositionBecomesTheAnchoredPosition) {
    Object* canvas = MakeCanvas();
    auto* rt = MakeRect("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {100, 100});
    Frames(1);
    // The next layout pass has to take this over rather than put the panel back at (10, 0).
    // Anchors and pivot are centred, so both positions have the same numbers.
    rt->transform().SetLocalPosition(glm::vec2(50, 60));
    Frames(1);
    ExpectNear(rt->anchoredPosition, {50, 60});
    ExpectNear(glm::vec2(rt->transform().localPosition()), {50, 60});
}

TEST_F(Layout, HorizontalAndVerticalGroupsPlaceTheirChildren) {
    Object* canvas = MakeCanvas();
    auto* row = MakeRect("Row", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {1000, 200});
    auto* h = row->object().AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 10, 20, 20};
    h->spacing = 5;
    // Without forced expansion, the spare width of the 1000 unit row is not shared out and the
    // items stay packed to the left.
    h->childForceExpandWidth = h->childForceExpandHeight = false;
    h->childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> items;
    for (float w : {100.0f, 50.0f, 80.0f})
        items.push_back(MakeRect("Item", &row->object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {w, 40}));
    auto* skipped = MakeRect("Skipped", &row->object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {7, 7}, {9, 9});
    skipped->object().AddComponent<LayoutElement>()->ignoreLayout = true;
    Frames(1);
    // Left edges at 10, 115, 170 from the row's left; tops 20 below its top.
    float lefts[] = {10, 115, 170};
    // Each left edge is the one before plus that item's width and the spacing: 10 + 100 + 5 = 115,
    // then 115 + 50 + 5 = 170.
    for (int i = 0; i < 3; ++i) {
        // The local position is the item's pivot; adding the rectangle's minimum gives its bottom
        // left corner, and the height then its top left.
        glm::vec2 local = glm::vec2(items[i]->transform().localPosition()) + items[i]->rect().min;
        ExpectNear(local + glm::vec2(0, items[i]->rect().size.y), {lefts[i], -20});
    }
    ExpectNear(skipped->anchoredPosition, {7, 7});

    // A column that sizes its children to its width and shares its height among them.
    auto* column = MakeRect("Column", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 310});
    auto* v = column->object().AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    v->childControlWidth = v->childControlHeight = true;
    auto* a = MakeRect("A", &column->object(), {}, {}, {0.5f, 0.5f}, {}, {10, 10});
    auto* b = MakeRect("B", &column->object(), {}, {}, {0.5f, 0.5f}, {}, {10, 10});
    Frames(1);
    // Each child gets (310 - 10) / 2 = 150 of the height, with its centre 155 - 75 = 80 above or
    // below the middle.
    ExpectNear(a->rect().size, {300, 150});
    ExpectNear(b->rect().size, {300, 150});
    ExpectNear(glm::vec2(a->transform().localPosition()), {0, 80});
    ExpectNear(glm::vec2(b->transform().localPosition()), {0, -80});
}

TEST_F(Layout, GridFillsRowsAndAFitterSizesToIt) {
    Object* canvas = MakeCanvas();
    auto* grid = MakeRect("Grid", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {10, 10});
    auto* g = grid->object().AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    g->constraint = GridConstraint::FixedColumnCount;
    g->constraintCount = 3;
    auto* fitter = grid->object().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell", &grid->object(), {}, {}, {0.5f, 0.5f}, {}, {1, 1}));
    Frames(1);
    // Three columns take 3 x 100 + 2 x 10 = 320 and two rows 2 x 50 + 5 = 105, in place of the 10
    // x 10 set at first.
    ExpectNear(grid->rect().size, {320, 105});
    ExpectNear(cells[4]->rect().size, {100, 50});
    // The fifth cell: second row, second column.
    ExpectNear(glm::vec2(cells[4]->transform().localPosition()), {110 + 50, -(55 + 25)});
}

TEST_F(Layout, SafeAreaFitsTheAnchorsOnceForEachChange) {
    Screen::SetSize({1080, 2340});
    Screen::SetSafeInsets({0, 90, 0, 90});
    Object* canvas = MakeCanvas();
    auto* panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    panel->object().AddComponent<SafeArea>();
    Frames(3);
    // 90 of 2340 pixels is 0.0385 of the height, cut from the bottom here and from the top in the
    // line below.
    ExpectNear(panel->anchorMin, {0, 0.0385f}, 1e-4f);
    ExpectNear(panel->anchorMax, {1, 0.9615f}, 1e-4f);
    // Three frames ran with the same insets, so a second log line would mean the area was applied
    // again without a change.
    auto applied = std::count_if(lines.begin(), lines.end(),
                                 [](auto& l) { return l.find("New safe area applied to Panel") != std::string::npos; });
    EXPECT_EQ(applied, 1);
}

}  // namespace
