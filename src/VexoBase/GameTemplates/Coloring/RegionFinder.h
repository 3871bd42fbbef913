#pragma once

#include <glm/vec2.hpp>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Core/Routine.h"

namespace Engine {
class Image;
}

namespace VexoBase::Core::GameTemplates::Coloring {

/// The pixel indices of one area, in the order they were reached: the seed, then breadth first. A pixel's
/// index is x + y * width, row 0 at the bottom of the picture.
using Region = std::vector<int>;

/// The inclusive extent of a region; an empty region keeps the starting values.
struct RegionBounds {
    int minX = INT_MAX, minY = INT_MAX;
    int maxX = INT_MIN, maxY = INT_MIN;
};
RegionBounds BoundsOf(const Region& region, int width);

/// Grows 4-connected areas of paintable pixels ("cells"). The two finders of the colouring engines differ
/// only in their cell test. Pixels taken by a region or queued stay taken for the life of the finder.
class RegionFinder {
public:
    int width() const { return _textureWidth; }
    int height() const { return _textureHeight; }

    /// One region from a seed; the seed starts it whether or not it is a cell or already taken.
    Region Grow(int startX, int startY);
    /// Scans on from where the last call stopped, growing a region from every cell not yet taken and
    /// keeping those of two pixels or more. Stops after the seed that brings the pixels handled by this call
    /// to `pixelBudget` or beyond; answers true when the whole picture has been scanned.
    bool ScanSome(std::vector<Region>& out, std::size_t pixelBudget);

    int GetIndex(int x, int y) const { return x + y * _textureWidth; }
    std::size_t GetBitmaskIndex(int x, int y) const { return BitmaskWord(GetIndex(x, y)); }
    std::uint32_t GetBitmaskMask(int x, int y) const { return BitmaskMask(GetIndex(x, y)); }
    /// The neighbours of a pixel that lie inside the picture, in the order growth takes them: left, right, the
    /// row below, the row above.
    std::vector<int> GetNeighbors(int index) const;
    bool IsVisited(int index) const { return (_visitedBitmask[BitmaskWord(index)] & BitmaskMask(index)) != 0; }
    bool IsCell(int index) const { return (_textureArray[BitmaskWord(index)] & BitmaskMask(index)) != 0; }
    /// Word and bit of a pixel's visited mark: the top bit of a word is its lowest index.
    static std::size_t BitmaskWord(int index) { return std::size_t(index) / 32; }
    static std::uint32_t BitmaskMask(int index) { return 0x80000000u >> (unsigned(index) % 32); }

protected:
    RegionFinder() = default;
    /// `isCell` tests one pixel's channels (r, g, b, a); `picture` has its top row first.
    template <class Test>
    void Read(const Engine::Image& picture, Test isCell);

    // Cells and taken pixels, a bit a pixel in the same layout: a word of cells not yet taken is one AND away.
    std::vector<std::uint32_t> _textureArray;
    std::vector<std::uint32_t> _visitedBitmask;
    int _textureWidth = 0;
    int _textureHeight = 0;

private:
    void SetVisited(int index) { _visitedBitmask[BitmaskWord(index)] |= BitmaskMask(index); }
    /// The cells of `_textureArray` that a step to the left (right) may reach: the last (first) column is
    /// left out, where a step along the row would wrap to the next row. No coordinate is computed per pixel.
    std::vector<std::uint32_t> reachedLeft_, reachedRight_;
    std::size_t scanFrom_ = 0;
    std::vector<int> queue_;  // reused between regions, so that it grows once
};

/// The finder of the multi-region engine: a cell is a pixel whose alpha is above the threshold.
class SplitTexture : public RegionFinder {
public:
    SplitTexture(const Engine::Image& picture, int threshold);

    Region Split(int startX, int startY) { return Grow(startX, startY); }
    bool IsValid(int index) const { return IsCell(index); }
    /// The automatic scan as a routine of its awaiting owner: it gives way to the main loop between seeds
    /// once a frame's share of pixels is used up, and leaves the regions in `result`. The finder must live
    /// until it ends.
    Engine::Routine AutoSplitAsync(std::shared_ptr<std::vector<Region>> result);

    /// Pixels handled in one frame of the automatic scan.
    static constexpr std::size_t kPixelsPerFrame = std::size_t(1) << 20;
};

/// The finder of the single-texture engine: a cell is a pixel whose red is above 50.
class ImageProcessor : public RegionFinder {
public:
    explicit ImageProcessor(const Engine::Image& picture);
    /// Builds the finder and runs the automatic scan into `regions`.
    ImageProcessor(const Engine::Image& picture, std::vector<Region>& regions);

    Region FindContinuousPixels(int startX, int startY) { return Grow(startX, startY); }
    bool IsWhitePixel(int index) const { return IsCell(index); }
    std::vector<Region> AutoFindAllPixel();
};

}  // namespace VexoBase::Core::GameTemplates::Coloring
