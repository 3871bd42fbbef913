/*
 * Turns a picture into a bitmask of cells and grows connected regions from it, breadth first. The
 * finders' constructors call Read with their own cell test; it sizes the masks, so it must run
 * before any growth or scan. Grow marks what it takes in the visited mask that ScanSome consults,
 * so the scan passes over whatever an earlier growth took.
 */
#include "VexoBase/GameTemplates/Coloring/RegionFinder.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "Engine/Graphics/Image.h"

namespace VexoBase::Core::GameTemplates::Coloring {
namespace {
constexpr int kRedCellAbove = 50;
}

// `width` must be that of the picture the indices came from: with width 10, index 23 is x 3, y 2.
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
    // Rounded up, so that a partly filled last word has room: 33 pixels need 2 words.
    const std::size_t words = (count + 31) / 32;
    _textureArray.assign(words, 0);
    _visitedBitmask.assign(words, 0);
    const std::uint8_t* rows = picture.data();
    const int stride = picture.stride();
    // Bits are gathered a word at a time; a word may span the end of a row.
    std::uint32_t word = 0;
    std::size_t i = 0;
    for (int y = 0; y < _textureHeight; ++y) {
        // Indices start at the bottom row but the image's data at the top one, so y 0 reads the
        // last row.
        const std::uint8_t* p = rows + std::size_t(_textureHeight - 1 - y) * std::size_t(stride);
        for (int x = 0; x < _textureWidth; ++x, p += 4, ++i) {
            word |= std::uint32_t(isCell(p) ? 1 : 0) << (31 - i % 32);
            if (i % 32 == 31) {
                _textureArray[i / 32] = word;
                word = 0;
            }
        }
    }
    // The loop stores full words only; the partial last one is stored here, its unused low bits 0
    // and so never cells.
    if (count % 32 != 0) _textureArray[words - 1] = word;
    reachedLeft_ = _textureArray;
    reachedRight_ = _textureArray;
    // With width 4, index 3 leaves the left mask, so a left step from 4 cannot wrap back to it;
    // index 4 leaves the right mask, so a right step from 3 cannot wrap on to it.
    for (int y = 0; y < _textureHeight; ++y) {
        const int first = y * _textureWidth, last = first + _textureWidth - 1;
        reachedLeft_[BitmaskWord(last)] &= ~BitmaskMask(last);
        reachedRight_[BitmaskWord(first)] &= ~BitmaskMask(first);
    }
}

std::vector<int> RegionFinder::GetNeighbors(int index) const {
    const int w = _textureWidth, x = index % w, y = index / w;
    std::vector<int> out;
    if (x > 0) out.push_back(index - 1);
    if (x < w - 1) out.push_back(index + 1);
    if (y > 0) out.push_back(index - w);
    if (y < _textureHeight - 1) out.push_back(index + w);
    return out;
}

namespace {

// Takes pixel n when `cells` has it and it is not yet taken.
[[gnu::always_inline]] inline bool Take(const std::uint32_t* cells, std::uint32_t* visited, unsigned n) {
    const std::uint32_t mask = 0x80000000u >> (n % 32);
    if ((cells[n / 32] & ~visited[n / 32] & mask) == 0) return false;
    visited[n / 32] |= mask;
    return true;
}

}  // namespace

Region RegionFinder::Grow(int startX, int startY) {
    const unsigned w = unsigned(_textureWidth);
    const unsigned count = w * unsigned(_textureHeight);
    const unsigned seed = unsigned(startX + startY * _textureWidth);
    // Marked before growth starts, so that no neighbour can queue the seed a second time.
    SetVisited(int(seed));
    const std::uint32_t* cells = _textureArray.data();
    const std::uint32_t* left = reachedLeft_.data();
    const std::uint32_t* right = reachedRight_.data();
    std::uint32_t* visited = _visitedBitmask.data();
    // The queue is the region: indices are appended in the order they are taken, never removed. Room for a
    // pixel's four neighbours is made before each pixel, so that the appends need no check of their own.
    constexpr std::size_t kFirstRoom = 4096;
    if (queue_.size() < kFirstRoom) queue_.resize(kFirstRoom);
    int* queue = queue_.data();
    queue[0] = int(seed);
    std::size_t tail = 1;
    for (std::size_t head = 0; head < tail; ++head) {
        if (tail + 4 > queue_.size()) {
            queue_.resize(queue_.size() * 2);
            // The resize may move the storage, so the raw pointer is fetched again.
            queue = queue_.data();
        }
        const unsigned i = unsigned(queue[head]);
        // Left, right, the row below, the row above.
        if (i > 0 && Take(left, visited, i - 1)) queue[tail++] = int(i - 1);
        // The range tests only keep the index inside the picture; row ends are settled by the left
        // and right masks.
        if (i + 1 < count && Take(right, visited, i + 1)) queue[tail++] = int(i + 1);
        if (i >= w && Take(cells, visited, i - w)) queue[tail++] = int(i - w);
        if (i + w < count && Take(cells, visited, i + w)) queue[tail++] = int(i + w);
    }
    // Copied out, because the next growth overwrites the queue.
    return Region(queue, queue + tail);
}

bool RegionFinder::ScanSome(std::vector<Region>& out, std::size_t pixelBudget) {
    const std::size_t count = std::size_t(_textureWidth) * std::size_t(_textureHeight);
    std::size_t handled = 0;
    while (scanFrom_ < count) {
        // The cells not yet taken in the rest of this word; a word with none is passed over at once.
        const std::size_t word = scanFrom_ / 32;
        // The shift leaves out pixels before scanFrom_: at 37, the top 5 bits of word 1 are
        // cleared.
        const std::uint32_t open = _textureArray[word] & ~_visitedBitmask[word] & (0xFFFFFFFFu >> (scanFrom_ % 32));
        if (open == 0) {
            handled += (word + 1) * 32 - scanFrom_;
            scanFrom_ = (word + 1) * 32;
            continue;
        }
        // The top bit is the lowest index, so the leading zeros lead to the next cell: 3 of them
        // in word 1 give pixel 35.
        const std::size_t i = word * 32 + std::size_t(std::countl_zero(open));
        handled += i + 1 - scanFrom_;
        scanFrom_ = i + 1;
        Region region = Grow(int(i % std::size_t(_textureWidth)), int(i / std::size_t(_textureWidth)));
        handled += region.size();
        // A lone pixel is dropped but stays visited, so it is not met again.
        if (region.size() >= 2) out.push_back(std::move(region));
        if (handled >= pixelBudget) break;
    }
    // Passing over a word can step beyond the end: 40 pixels may leave 64 here, which is brought
    // back to 40.
    scanFrom_ = std::min(scanFrom_, count);
    return scanFrom_ >= count;
}

SplitTexture::SplitTexture(const Engine::Image& picture, int threshold) {
    Read(picture, [threshold](const std::uint8_t* p) { return int(p[3]) > threshold; });
}

// A region is never cut between frames, so a large one can exceed the frame's share. The shared
// pointer is held by value, which keeps the list alive while the routine is suspended.
Engine::Routine SplitTexture::AutoSplitAsync(std::shared_ptr<std::vector<Region>> result) {
    while (!ScanSome(*result, kPixelsPerFrame)) co_await Engine::NextFrame();
}

ImageProcessor::ImageProcessor(const Engine::Image& picture) {
    Read(picture, [](const std::uint8_t* p) { return int(p[0]) > kRedCellAbove; });
}

ImageProcessor::ImageProcessor(const Engine::Image& picture, std::vector<Region>& regions) : ImageProcessor(picture) {
    regions = AutoFindAllPixel();
}

// The unlimited budget finishes the scan in one call. A further call returns an empty list, since
// scanFrom_ stays at the end.
std::vector<Region> ImageProcessor::AutoFindAllPixel() {
    std::vector<Region> regions;
    ScanSome(regions, std::numeric_limits<std::size_t>::max());
    return regions;
}

}  // namespace VexoBase::Core::GameTemplates::Coloring
