#include "VexoBase/GameTemplates/Coloring/RegionFinder.h"

#include <algorithm>
#include <limits>

#include "Engine/Graphics/Image.h"

namespace VexoBase::Core::GameTemplates::Coloring {
namespace {
constexpr int kRedCellAbove = 50;
}

RegionBounds BoundsOf(const Region& region, int width) {
    RegionBounds b;
    for (int i : region) {
        const int x = i % width, y = i / width;
        b.minX = std::min(b.minX, x);
        b.maxX = std::max(b.maxX, x);
        b.minY = std::min(b.minY, y);
        b.maxY = std::max(b.maxY, y);
    }
    return b;
}

template <class Test>
void RegionFinder::Read(const Engine::Image& picture, Test isCell) {
    _textureWidth = picture.width();
    _textureHeight = picture.height();
    const std::size_t count = std::size_t(_textureWidth) * std::size_t(_textureHeight);
    _textureArray.assign(count, 0);
    _visitedBitmask.assign((count + 31) / 32, 0);
    const std::uint8_t* rows = picture.data();
    const int stride = picture.stride();
    for (int y = 0; y < _textureHeight; ++y) {
        const std::uint8_t* p = rows + std::size_t(_textureHeight - 1 - y) * std::size_t(stride);
        std::int32_t* out = _textureArray.data() + std::size_t(y) * std::size_t(_textureWidth);
        for (int x = 0; x < _textureWidth; ++x, p += 4) out[x] = isCell(p) ? 1 : 0;
    }
}

bool RegionFinder::IsVisited(int index) const {
    return (_visitedBitmask[BitmaskWord(index)] & BitmaskMask(index)) != 0;
}

Region RegionFinder::Grow(int startX, int startY) {
    const int w = _textureWidth, h = _textureHeight;
    const int seed = startX + startY * w;
    SetVisited(seed);
    std::vector<int>& region = queue_;
    region.clear();
    region.push_back(seed);
    // The queue is the region: indices are appended in the order they are taken, never removed.
    const double inverseWidth = 1.0 / double(w);
    for (std::size_t head = 0; head < region.size(); ++head) {
        const int i = region[head];
        // The row by multiplication, corrected for rounding: a division per pixel costs more.
        int y = int(double(i) * inverseWidth);
        if (y * w > i) --y;
        if ((y + 1) * w <= i) ++y;
        const int x = i - y * w;
        const auto visit = [&](int n) {
            if (_textureArray[std::size_t(n)] == 1 && !IsVisited(n)) {
                SetVisited(n);
                region.push_back(n);
            }
        };
        if (x > 0) visit(i - 1);
        if (x < w - 1) visit(i + 1);
        if (y > 0) visit(i - w);
        if (y < h - 1) visit(i + w);
    }
    return Region(region.begin(), region.end());
}

bool RegionFinder::ScanSome(std::vector<Region>& out, std::size_t pixelBudget) {
    const int count = _textureWidth * _textureHeight;
    std::size_t handled = 0;
    while (scanFrom_ < count) {
        const int i = scanFrom_;
        // Whole words of pixels already taken are passed over at once.
        if (i % 32 == 0 && i + 32 <= count && _visitedBitmask[BitmaskWord(i)] == 0xFFFFFFFFu) {
            scanFrom_ += 32;
            handled += 32;
            continue;
        }
        ++scanFrom_;
        ++handled;
        if (_textureArray[std::size_t(i)] != 1 || IsVisited(i)) continue;
        Region region = Grow(i % _textureWidth, i / _textureWidth);
        handled += region.size();
        if (region.size() >= 2) out.push_back(std::move(region));
        if (handled >= pixelBudget) return scanFrom_ >= count;
    }
    return true;
}

SplitTexture::SplitTexture(const Engine::Image& picture, int threshold) {
    Read(picture, [threshold](const std::uint8_t* p) { return int(p[3]) > threshold; });
}

Engine::Routine SplitTexture::AutoSplitAsync(std::shared_ptr<std::vector<Region>> result) {
    while (!ScanSome(*result, kPixelsPerFrame)) co_await Engine::NextFrame();
}

ImageProcessor::ImageProcessor(const Engine::Image& picture) {
    Read(picture, [](const std::uint8_t* p) { return int(p[0]) > kRedCellAbove; });
}

ImageProcessor::ImageProcessor(const Engine::Image& picture, std::vector<Region>& regions) : ImageProcessor(picture) {
    regions = AutoFindAllPixel();
}

std::vector<Region> ImageProcessor::AutoFindAllPixel() {
    std::vector<Region> regions;
    ScanSome(regions, std::numeric_limits<std::size_t>::max());
    return regions;
}

}  // namespace VexoBase::Core::GameTemplates::Coloring
