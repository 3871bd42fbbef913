/*
 * Turns the opaque part of a picture or mask into closed polygons, scaled by pixels per unit
 * around an origin. Both public functions hand their pixels to one template, which collects the
 * unit edges between solid and empty pixels, chains them into loops and thins each loop. Corners
 * stay integer ids on a grid one larger than the picture each way until a loop is traced. Outer
 * loops run counter-clockwise with y up and holes clockwise, as separate paths with nothing else
 * to tell them apart. No state is kept between calls.
 */
#include "Engine/Physics/AlphaOutline.h"

#include <cmath>

namespace Engine {

namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kAlphaByte = 3;
// Marks a corner without an outgoing edge; 0 would not do, since it is the index of the first
// edge.
constexpr int kNone = -1;

struct Edge {
    int from, to;  // grid corners, y * (width + 1) + x, y up
    int dx, dy;
};

// Measures to the endless line through a and b, not to the segment between them.
float DistanceToLine(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // When both ends coincide there is no direction to divide by, so the distance to that point is
    // used.
    if (length == 0) return std::sqrt((p.x - a.x) * (p.x - a.x) + (p.y - a.y) * (p.y - a.y));
    return std::abs(d.x * (p.y - a.y) - d.y * (p.x - a.x)) / length;
}

/// Douglas-Peucker over points[first..last], marking the corners to keep.
void Simplify(const std::vector<glm::vec2>& points, std::size_t first, std::size_t last, float tolerance,
              std::vector<bool>& keep) {
    if (last <= first + 1) return;
    float farthest = 0;
    std::size_t index = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float d = DistanceToLine(points[i], points[first], points[last]);
        if (d > farthest) {
            farthest = d;
            index = i;
        }
    }
    // A corner exactly at the tolerance is dropped too: between (0,0) and (8,0), the corner (4,1)
    // goes at tolerance 1 and stays at 0.5.
    if (farthest <= tolerance) return;
    keep[index] = true;
    Simplify(points, first, index, tolerance, keep);
    Simplify(points, index, last, tolerance, keep);
}

std::vector<glm::vec2> SimplifyLoop(const std::vector<glm::vec2>& loop, float tolerance) {
    // Anchored at the first corner and the one farthest from it, the loop is two open runs.
    std::vector<glm::vec2> points(loop);
    // The closing copy of the first corner lets the second run end where the first began; the
    // output loop below stops before it, so the corner is not returned twice.
    points.push_back(loop.front());
    std::size_t far = 0;
    float farthest = -1;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const glm::vec2 d = loop[i] - loop[0];
        if (d.x * d.x + d.y * d.y > farthest) {
            farthest = d.x * d.x + d.y * d.y;
            far = i;
        }
    }
    std::vector<bool> keep(points.size(), false);
    keep[0] = keep[far] = true;
    Simplify(points, 0, far, tolerance, keep);
    Simplify(points, far, points.size() - 1, tolerance, keep);
    std::vector<glm::vec2> out;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        if (keep[i]) out.push_back(loop[i]);
    }
    return out;
}

// The outline of the pixels whose byte `Channel` of `Bytes` exceeds `threshold`. Corners are counted in the
// picture's pixels, shifted by `offset`, and `origin` (in the shifted pixels) lands on the origin: whole numbers
// until the last step, so that a window of a picture gives the picture's own outline exactly.
template <int Bytes, int Channel>
std::vector<std::vector<glm::vec2>> Outline(const std::uint8_t* pixels, int width, int height, std::uint8_t threshold,
                                            glm::ivec2 offset, glm::vec2 origin, float pixelsPerUnit, float tolerance) {
    std::vector<std::vector<glm::vec2>> paths;
    // Written as a negated comparison so that a NaN scale is refused along with zero and negative
    // ones.
    if (!pixels || width <= 0 || height <= 0 || !(pixelsPerUnit > 0)) return paths;
    auto solid = [&](int x, int y) {  // y up
        // Pixels outside the picture count as empty, which closes the outline along the border
        // when solid pixels touch it.
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        // Rows are stored top first while y counts upwards: with height 4, y = 0 reads row 3.
        const std::size_t row = static_cast<std::size_t>(height - 1 - y);
        return pixels[(row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * Bytes + Channel] >
               threshold;
    };
    const int stride = width + 1;
    auto corner = [stride](int x, int y) { return y * stride + x; };

    // Each boundary edge runs with the solid pixel on its left; a corner starts at most two of them.
    std::vector<Edge> edges;
    std::vector<int> firstOut(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height + 1), kNone);
    std::vector<int> secondOut(firstOut.size(), kNone);
    auto add = [&](int x0, int y0, int x1, int y1) {
        const int id = static_cast<int>(edges.size());
        edges.push_back({corner(x0, y0), corner(x1, y1), x1 - x0, y1 - y0});
        auto& slot = firstOut[static_cast<std::size_t>(corner(x0, y0))];
        (slot == kNone ? slot : secondOut[static_cast<std::size_t>(corner(x0, y0))]) = id;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!solid(x, y)) continue;
            if (!solid(x, y - 1)) add(x, y, x + 1, y);
            if (!solid(x + 1, y)) add(x + 1, y, x + 1, y + 1);
            if (!solid(x, y + 1)) add(x + 1, y + 1, x, y + 1);
            if (!solid(x - 1, y)) add(x, y + 1, x, y);
        }
    }

    std::vector<bool> used(edges.size(), false);
    for (std::size_t start = 0; start < edges.size(); ++start) {
        if (used[start]) continue;
        std::vector<glm::vec2> loop;
        int e = static_cast<int>(start);
        // The walk stops on reaching a used edge, which closes the loop; the outer scan then finds
        // the remaining loops, holes included.
        while (e != kNone && !used[static_cast<std::size_t>(e)]) {
            used[static_cast<std::size_t>(e)] = true;
            const Edge& edge = edges[static_cast<std::size_t>(e)];
            const std::size_t at = static_cast<std::size_t>(edge.to);
            int next = firstOut[at];
            if (secondOut[at] != kNone) {
                // Two ways on where pixels meet corner to corner: turn left, keeping the pixels apart.
                const Edge& a = edges[static_cast<std::size_t>(firstOut[at])];
                // A positive cross product is a left turn: arriving along (1,0), an edge going
                // (0,1) gives 1 and one going (0,-1) gives -1.
                const bool aTurnsLeft = edge.dx * a.dy - edge.dy * a.dx > 0;
                next = aTurnsLeft ? firstOut[at] : secondOut[at];
            }
            if (next != kNone) {
                const Edge& following = edges[static_cast<std::size_t>(next)];
                // Only a change of direction yields a corner, so a straight side of many pixels
                // adds just its ends.
                if (following.dx != edge.dx || following.dy != edge.dy) {
                    // Undoes the corner numbering: with width 4 the stride is 5, and id 17 is x =
                    // 2, y = 3.
                    loop.emplace_back(static_cast<float>(edge.to % stride), static_cast<float>(edge.to / stride));
                }
            }
            e = next;
        }
        if (loop.size() < 3) continue;
        std::vector<glm::vec2> simple = tolerance > 0 ? SimplifyLoop(loop, tolerance) : loop;
        // Thinning can flatten a small loop: a single pixel at tolerance 1 keeps only two opposite
        // corners, the others lying about 0.71 off the diagonal, and gives no path.
        if (simple.size() < 3) continue;
        // Scaling comes after thinning, so the tolerance is measured in pixels whatever the scale.
        for (glm::vec2& p : simple) {
            p = {(p.x + static_cast<float>(offset.x) - origin.x) / pixelsPerUnit,
                 (p.y + static_cast<float>(offset.y) - origin.y) / pixelsPerUnit};
        }
        paths.push_back(std::move(simple));
    }
    return paths;
}

}  // namespace

std::vector<std::vector<glm::vec2>> PolygonFromAlpha(const std::uint8_t* rgba, int width, int height,
                                                     float pixelsPerUnit, glm::vec2 pivot, std::uint8_t alphaThreshold,
                                                     float tolerance) {
    // The pivot is a fraction of the size from the bottom-left: width 64 and pivot 0.5 put the
    // origin at 32, so the right border at 100 pixels per unit lands on 0.32.
    const glm::vec2 origin(pivot.x * static_cast<float>(width), pivot.y * static_cast<float>(height));
    return Outline<kBytesPerPixel, kAlphaByte>(rgba, width, height, alphaThreshold, glm::ivec2(0), origin,
                                               pixelsPerUnit, tolerance);
}

// Takes one byte per pixel, and an origin in pixels rather than a fraction: corner 3 of a window
// with offset 10 counts as 13.
std::vector<std::vector<glm::vec2>> PolygonFromMask(const std::uint8_t* mask, int width, int height, glm::ivec2 offset,
                                                    glm::vec2 origin, float pixelsPerUnit, std::uint8_t threshold,
                                                    float tolerance) {
    return Outline<1, 0>(mask, width, height, threshold, offset, origin, pixelsPerUnit, tolerance);
}

}  // namespace Engine
