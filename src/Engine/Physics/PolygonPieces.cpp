/*
 * Turns closed paths into convex polygons and tests points against them. ConvexPieces cleans each
 * path, makes it counter-clockwise, sorts the loops into outlines and holes by nesting depth, cuts
 * the holes into their outline, clips the result into triangles and merges those into larger
 * pieces. The later stages rely on that winding, where a positive cross product means a left turn.
 * Triangles and Merge work on corner indexes into the bridged path, so it must stay unchanged
 * until the corners are copied out.
 */
#include "Engine/Physics/PolygonPieces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

constexpr float kWeldDistance = 1e-4f;  // corners closer than this count as one
// Compared with doubled areas, as Cross and SignedArea2 give them, so a triangle at this limit has
// half this area.
constexpr float kSliverArea2 = 1e-7f;   // pieces thinner than this are dropped

// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a, zero when all three are in line.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// Without repeated corners, straight-through corners or a closing copy of the first corner.
Path Cleaned(const Path& path) {
    Path out;
    for (glm::vec2 p : path) {
        // One corner that is NaN or infinite rejects the whole path.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
        if (out.empty() || glm::vec2(p - out.back()) != glm::vec2(0)) {
            const glm::vec2 d = p - (out.empty() ? p : out.back());
            if (out.empty() || std::abs(d.x) + std::abs(d.y) > kWeldDistance) out.push_back(p);
        }
    }
    while (out.size() > 1) {
        const glm::vec2 d = out.front() - out.back();
        if (std::abs(d.x) + std::abs(d.y) > kWeldDistance) break;
        out.pop_back();
    }
    bool changed = true;
    // Removing a corner changes the angle at its neighbours, and the index then steps past the
    // corner that moved into the gap, so passes repeat until one removes nothing.
    while (changed && out.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            const glm::vec2 a = out[(i + out.size() - 1) % out.size()];
            const glm::vec2 b = out[i];
            const glm::vec2 c = out[(i + 1) % out.size()];
            if (std::abs(Cross(a, b, c)) <= kSliverArea2) {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    return out.size() >= 3 ? out : Path{};
}

// Casts a ray toward +x and flips at each edge it crosses. In the square from (0,0) to (2,2), the
// point (1,1) crosses only the edge at x = 2, so it is inside. A corner level with the point
// counts as below it, and a level edge never reaches the division.
bool InsidePath(const Path& path, glm::vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        const glm::vec2 a = path[i], b = path[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Only segments that pass through each other count; touching, shared ends and overlap in line do
// not, which lets a cut end on a corner.
bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

/// Joins each hole to the outline by a cut from its right-most corner to a visible outline corner, so that
/// the region becomes one weakly simple counter-clockwise path.
Path Bridged(Path outer, std::vector<Path> holes) {
    // The outline grows with each joined hole, so a later hole may be cut to an earlier one. Holes
    // must not be empty, because max_element is dereferenced.
    std::sort(holes.begin(), holes.end(), [](const Path& a, const Path& b) {
        auto right = [](const Path& p) {
            return std::max_element(p.begin(), p.end(), [](glm::vec2 u, glm::vec2 v) { return u.x < v.x; })->x;
        };
        return right(a) > right(b);
    });
    for (const Path& hole : holes) {
        const auto start = static_cast<std::size_t>(
            std::max_element(hole.begin(), hole.end(), [](glm::vec2 u, glm::vec2 v) { return u.x < v.x; }) -
            hole.begin());
        const glm::vec2 h = hole[start];
        // The nearest outline corner whose cut crosses no edge of the outline.
        std::size_t best = outer.size();
        float bestDistance = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < outer.size(); ++i) {
            const glm::vec2 o = outer[i];
            const float distance = (o.x - h.x) * (o.x - h.x) + (o.y - h.y) * (o.y - h.y);
            if (distance >= bestDistance) continue;
            bool clear = true;
            for (std::size_t j = 0; j < outer.size() && clear; ++j) {
                const std::size_t k = (j + 1) % outer.size();
                if (j == i || k == i) continue;
                clear = !SegmentsCross(h, o, outer[j], outer[k]);
            }
            for (std::size_t j = 0; j < hole.size() && clear; ++j) {
                const std::size_t k = (j + 1) % hole.size();
                if (j == start || k == start) continue;
                clear = !SegmentsCross(h, o, hole[j], hole[k]);
            }
            if (clear) {
                best = i;
                bestDistance = distance;
            }
        }
        // With no clear corner the hole stays unjoined and the path is left as it was.
        if (best == outer.size()) continue;
        Path joined(outer.begin(), outer.begin() + static_cast<std::ptrdiff_t>(best) + 1);
        // Goes round the hole and back to its start; the outline corner is then repeated, so the
        // cut is walked both ways. A square hole in a square outline gives 4 + 4 + 2 = 10 corners.
        for (std::size_t n = 0; n <= hole.size(); ++n) joined.push_back(hole[(start + n) % hole.size()]);
        joined.insert(joined.end(), outer.begin() + static_cast<std::ptrdiff_t>(best), outer.end());
        outer = std::move(joined);
    }
    return outer;
}

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

/// Ear clipping of a counter-clockwise, weakly simple path into triangles of corner indexes.
std::vector<std::vector<int>> Triangles(const Path& path) {
    std::vector<int> ring(path.size());
    std::iota(ring.begin(), ring.end(), 0);
    std::vector<std::vector<int>> triangles;
    std::size_t misses = 0;
    std::size_t i = 0;
    while (ring.size() > 3) {
        // More misses in a row than corners means a full round found no ear. Stopping here keeps
        // the loop from running for ever, and the triangles found so far are kept.
        if (misses > ring.size()) {
            Log::Warning("A collider outline crosses itself; part of it is left out");
            break;
        }
        const std::size_t n = ring.size();
        const int a = ring[(i + n - 1) % n], b = ring[i % n], c = ring[(i + 1) % n];
        bool ear = Cross(path[a], path[b], path[c]) > 0;
        for (std::size_t j = 0; j < n && ear; ++j) {
            const int p = ring[j];
            // Bridging leaves two corners at one position. Without the comparison by position,
            // InTriangle would count such a twin as inside, since it accepts the boundary, and
            // refuse the ear.
            if (p == a || p == b || p == c || path[p] == path[a] || path[p] == path[b] || path[p] == path[c]) continue;
            ear = !InTriangle(path[p], path[a], path[b], path[c]);
        }
        if (ear) {
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
        i %= ring.size();
    }
    if (ring.size() == 3 && Cross(path[ring[0]], path[ring[1]], path[ring[2]]) > 0) triangles.push_back(ring);
    return triangles;
}

bool Convex(const Path& path, const std::vector<int>& piece) {
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (Cross(path[piece[i]], path[piece[(i + 1) % n]], path[piece[(i + 2) % n]]) < -kSliverArea2) return false;
    }
    return true;
}

/// Merges neighbouring pieces across shared edges while they stay convex and small enough.
void Merge(const Path& path, std::vector<std::vector<int>>& pieces, int maxVertices) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t p = 0; p < pieces.size() && !merged; ++p) {
            for (std::size_t q = p + 1; q < pieces.size() && !merged; ++q) {
                const auto& a = pieces[p];
                const auto& b = pieces[q];
                // The two shared corners are counted once: two triangles give 3 + 3 - 2 = 4.
                if (static_cast<int>(a.size() + b.size()) - 2 > maxVertices) continue;
                for (std::size_t i = 0; i < a.size() && !merged; ++i) {
                    const int u = a[i], v = a[(i + 1) % a.size()];
                    for (std::size_t j = 0; j < b.size(); ++j) {
                        // Both pieces run counter-clockwise, so a shared edge appears in opposite
                        // directions. With a = 0 1 2 and b = 0 2 3, it is 2 to 0 in a and 0 to 2
                        // in b, and the splice gives 0 1 2 3.
                        if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
                        // a runs ... u v ...; b runs ... v u ...: splice b's other corners between u and v.
                        std::vector<int> joined(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                        for (std::size_t k = 2; k < b.size(); ++k) joined.push_back(b[(j + k) % b.size()]);
                        joined.insert(joined.end(), a.begin() + static_cast<std::ptrdiff_t>(i) + 1, a.end());
                        if (Convex(path, joined)) {
                            pieces[p] = std::move(joined);
                            // The erase leaves the references a and b unusable, so the flag ends
                            // all the loops and the search starts again. As q is greater than p,
                            // the joined piece keeps its place.
                            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(q));
                            merged = true;
                        }
                        break;
                    }
                }
            }
        }
    }
}

}  // namespace

float SignedArea2(const Path& path) {
    float area = 0;
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        area += (path[j].x - path[i].x) * (path[j].y + path[i].y);
    }
    return area;
}

bool InsideEvenOdd(const std::vector<Path>& paths, glm::vec2 point) {
    bool inside = false;
    for (const Path& path : paths) {
        if (path.size() >= 3 && InsidePath(path, point)) inside = !inside;
    }
    return inside;
}

std::vector<Path> ConvexPieces(const std::vector<Path>& paths, int maxVertices) {
    std::vector<Path> loops;
    for (const Path& path : paths) {
        Path loop = Cleaned(path);
        if (loop.empty()) continue;
        // Makes every area positive, which the search for the smallest container below depends on.
        if (SignedArea2(loop) < 0) std::reverse(loop.begin(), loop.end());
        loops.push_back(std::move(loop));
    }
    // Depth of each loop among the others: even depths are outlines, odd ones holes of their closest container.
    const std::size_t count = loops.size();
    std::vector<int> depth(count, 0);
    std::vector<int> parent(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        float smallest = std::numeric_limits<float>::max();
        for (std::size_t j = 0; j < count; ++j) {
            // The first corner stands for the whole loop, so loops are expected not to cross one
            // another.
            if (i == j || !InsidePath(loops[j], loops[i][0])) continue;
            ++depth[i];
            const float area = SignedArea2(loops[j]);
            if (area < smallest) {
                smallest = area;
                parent[i] = static_cast<int>(j);
            }
        }
    }
    std::vector<Path> pieces;
    for (std::size_t i = 0; i < count; ++i) {
        // Three squares nested in each other get depths 0, 1 and 2: the middle one is a hole of
        // the outer, and the inner one starts a region of its own.
        if (depth[i] % 2 != 0) continue;
        std::vector<Path> holes;
        for (std::size_t j = 0; j < count; ++j) {
            if (depth[j] % 2 == 1 && parent[j] == static_cast<int>(i)) {
                // Reversed to run clockwise, so that the region stays on the left of the edges
                // after bridging.
                holes.emplace_back(loops[j].rbegin(), loops[j].rend());
            }
        }
        const Path region = Bridged(loops[i], std::move(holes));
        auto indexes = Triangles(region);
        Merge(region, indexes, maxVertices);
        for (const auto& piece : indexes) {
            Path corners;
            for (int index : piece) corners.push_back(region[static_cast<std::size_t>(index)]);
            if (SignedArea2(corners) > kSliverArea2) pieces.push_back(std::move(corners));
        }
    }
    return pieces;
}

}  // namespace Engine
