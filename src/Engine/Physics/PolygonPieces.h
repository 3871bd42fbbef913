#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace Engine {

using Path = std::vector<glm::vec2>;

/// Splits the region that a set of closed paths encloses into convex pieces of at most `maxVertices`
/// corners each, counter-clockwise. Paths combine by the even-odd rule: a path inside another is a hole,
/// one inside that an island again. Degenerate paths and slivers are dropped.
std::vector<Path> ConvexPieces(const std::vector<Path>& paths, int maxVertices);

/// Whether the point lies inside the region of the paths, by the even-odd rule.
bool InsideEvenOdd(const std::vector<Path>& paths, glm::vec2 point);

/// Twice the signed area: positive for a counter-clockwise path.
float SignedArea2(const Path& path);

}  // namespace Engine
