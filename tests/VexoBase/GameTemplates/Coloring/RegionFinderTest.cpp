#include "VexoBase/GameTemplates/Coloring/RegionFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Graphics/Image.h"
#include "VexoBase/GameTemplates/Coloring/FilterTexture.h"

namespace {

using namespace VexoBase::Core::GameTemplates::Coloring;

/// Rows of text, the top row first: '.' a cell (opaque white), '#' an outline (opaque black).
Engine::Image Page(const std::vector<std::string>& rows) {
    Engine::Image image(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.Set(x, y, rows[std::size_t(y)][std::size_t(x)] == '.' ? glm::u8vec4(255) : glm::u8vec4(0, 0, 0, 255));
    return image;
}

/// The finder of the multi-region engine, on the page's white areas.
SplitTexture WhiteAreas(const Engine::Image& page) {
    return SplitTexture(FilterTexture(page, {255, 255, 255, 255}, 200).pixels(), 254);
}

/// The rules of region growing as they read, one pixel at a time: the finders must give exactly these regions.
std::vector<Region> PlainScan(const std::vector<bool>& cells, int width, int height) {
    std::vector<bool> taken(cells.size());
    std::vector<Region> regions;
    for (int s = 0; s < width * height; ++s) {
        if (!cells[std::size_t(s)] || taken[std::size_t(s)]) continue;
        Region region{s};
        taken[std::size_t(s)] = true;
        for (std::size_t head = 0; head < region.size(); ++head) {
            const int i = region[head], x = i % width, y = i / width;
            for (int n : {x > 0 ? i - 1 : -1, x < width - 1 ? i + 1 : -1, y > 0 ? i - width : -1,
                          y < height - 1 ? i + width : -1})
                if (n >= 0 && cells[std::size_t(n)] && !taken[std::size_t(n)]) {
                    taken[std::size_t(n)] = true;
                    region.push_back(n);
                }
        }
        if (region.size() >= 2) regions.push_back(std::move(region));
    }
    return regions;
}

std::vector<int> Sorted(Region r) {
    std::sort(r.begin(), r.end());
    return r;
}

TEST(RegionFinderTest, FindsAreasWithHolesAndOutlinesThatTouch) {
    // Row 0 is the bottom line. A ring around a hole, an area that touches the ring's outline, and two cells
    // that meet only at a corner.
    const Engine::Image page = Page({
        "#######.",  // row 5
        "#.....#.",  // row 4
        "#.###.#.",  // row 3
        "#.#.#.##",  // row 2
        "#.###.#.",  // row 1
        "#.....#.",  // row 0
    });
    SplitTexture finder = WhiteAreas(page);
    std::vector<Region> regions;
    ASSERT_TRUE(finder.ScanSome(regions, SIZE_MAX));
    // Seeds in index order: the ring starts at (1, 0) = 1, the right column at (7, 0) = 7; the hole (3, 2) is a
    // single cell and forms no region.
    ASSERT_EQ(regions.size(), 3u);
    EXPECT_EQ(regions[0].front(), 1);
    EXPECT_EQ(regions[0].size(), 16u);
    EXPECT_EQ(Sorted(regions[1]), (std::vector<int>{7, 15}));
    EXPECT_EQ(Sorted(regions[2]), (std::vector<int>{31, 39, 47}));
    // Breadth first from the seed, neighbours left, right, below, above.
    EXPECT_EQ((std::vector<int>(regions[0].begin(), regions[0].begin() + 3)), (std::vector<int>{1, 2, 9}));

    RegionBounds b = BoundsOf(regions[0], 8);
    EXPECT_EQ(b.minX, 1);
    EXPECT_EQ(b.maxX, 5);
    EXPECT_EQ(b.minY, 0);
    EXPECT_EQ(b.maxY, 4);
}

TEST(RegionFinderTest, GivesTheRegionsOfAPlainBreadthFirstScanPixelForPixel) {
    // Noise of a few densities on widths that do and do not fill whole words of the marks, with areas that
    // wrap past the ends of rows: numbering, membership and order must match.
    for (auto [width, height, percent] : {std::tuple{37, 23, 60}, std::tuple{64, 16, 75}, std::tuple{1, 40, 70},
                                          std::tuple{33, 1, 80}, std::tuple{96, 70, 55}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << ", " << percent << " %");
        std::mt19937 random(unsigned(width * 1000 + height));
        Engine::Image page(width, height);
        std::vector<bool> cells(std::size_t(width) * std::size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool cell = int(random() % 100) < percent;
                // The picture's top row is row height - 1.
                page.Set(x, height - 1 - y, cell ? glm::u8vec4(200, 0, 0, 255) : glm::u8vec4(20, 0, 0, 255));
                cells[std::size_t(x + y * width)] = cell;
            }
        std::vector<Region> found;
        ImageProcessor finder(page, found);
        EXPECT_EQ(found, PlainScan(cells, width, height));
    }
}

TEST(RegionFinderTest, FixedSeedsAlwaysMakeARegion) {
    const Engine::Image page = Page({
        "..#..",
        "..#..",
    });
    SplitTexture finder = WhiteAreas(page);
    // A seed on the one-pixel outline joins the areas on both of its sides.
    Region joined = finder.Split(2, 0);
    EXPECT_EQ(joined.front(), 2);
    EXPECT_EQ(joined.size(), 9u);
    // A seed in an area already taken is a region of itself alone.
    EXPECT_EQ(finder.Split(0, 1), (Region{5}));
    std::vector<Region> rest;
    finder.ScanSome(rest, SIZE_MAX);
    EXPECT_TRUE(rest.empty());
}

TEST(RegionFinderTest, PixelNumbersRunAlongRowsFromTheBottom) {
    EXPECT_EQ(RegionFinder::BitmaskWord(33), 1u);
    EXPECT_EQ(RegionFinder::BitmaskMask(33), 0x40000000u);
    EXPECT_EQ(RegionFinder::BitmaskMask(0), 0x80000000u);
    EXPECT_EQ(RegionFinder::BitmaskMask(31), 1u);

    // 3 wide, 2 high: pixel 5 is column 2 of row 1 (the top row of the picture); it reaches 4 and 2 only.
    Engine::Image page = Page({"#..", "#.."});
    page.Set(2, 0, {255, 255, 255, 255});
    ImageProcessor finder(page);
    EXPECT_EQ(finder.GetIndex(2, 1), 5);
    EXPECT_EQ(finder.GetNeighbors(5), (std::vector<int>{4, 2}));
    EXPECT_EQ(finder.GetNeighbors(1), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(finder.GetBitmaskMask(2, 1), 0x80000000u >> 5);
    EXPECT_TRUE(finder.IsWhitePixel(5));
    EXPECT_FALSE(finder.IsWhitePixel(3));
    Region r = finder.FindContinuousPixels(2, 1);
    EXPECT_EQ(r.front(), 5);
    EXPECT_EQ(r[1], 4);
    EXPECT_EQ(r[2], 2);
}

TEST(RegionFinderTest, CellTestsOfTheTwoFinders) {
    Engine::Image page(4, 1);
    page.Set(0, 0, {51, 0, 0, 255});
    page.Set(1, 0, {50, 0, 0, 255});
    page.Set(2, 0, {255, 255, 255, 254});
    page.Set(3, 0, {255, 255, 255, 255});
    ImageProcessor byRed(page);
    EXPECT_TRUE(byRed.IsCell(0));
    EXPECT_FALSE(byRed.IsCell(1));
    SplitTexture byAlpha(page, 254);
    EXPECT_FALSE(byAlpha.IsCell(2));
    EXPECT_TRUE(byAlpha.IsCell(3));

    std::vector<Region> none;
    ImageProcessor empty(Page({"##", "##"}), none);
    EXPECT_TRUE(none.empty());
}

TEST(RegionFinderTest, TheColourKeyFilterKeepsPixelsStrictlyWithinTheTolerance) {
    Engine::Image page(3, 1);
    page.Set(0, 0, {56, 56, 56, 255});
    page.Set(1, 0, {55, 255, 255, 255});
    page.Set(2, 0, {99, 10, 0, 156});
    FilterTexture white(page, {255, 255, 255, 255}, 200);
    EXPECT_EQ(white.pixels().At(0, 0), glm::u8vec4(56, 56, 56, 255));
    EXPECT_EQ(white.pixels().At(1, 0), glm::u8vec4(0));
    FilterTexture black(page, {0, 0, 0, 255}, 100);
    EXPECT_EQ(black.pixels().At(2, 0), glm::u8vec4(99, 10, 0, 156));
    EXPECT_EQ(black.pixels().At(1, 0), glm::u8vec4(0));
}

TEST(RegionFinderTest, TheScanGivesWayAfterASeedOnceItsShareIsUsed) {
    const Engine::Image page = Page({".#.#.#", ".#.#.#"});
    SplitTexture finder = WhiteAreas(page);
    std::vector<Region> regions;
    int calls = 1;
    while (!finder.ScanSome(regions, 1)) ++calls;
    EXPECT_EQ(regions.size(), 3u);
    EXPECT_EQ(calls, 4);  // a pass for each of the three seeds, then one for the rest of the picture
}

}  // namespace
