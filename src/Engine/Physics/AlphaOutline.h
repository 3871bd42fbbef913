#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

/// The outline of the pixels of an RGBA picture (4 bytes a pixel, rows from the top) whose alpha exceeds
/// `alphaThreshold`, as closed paths in local units: `pixelsPerUnit` pixels make a unit and `pivot`
/// (0 to 1 from the bottom-left) lands on the origin, y up. Outer outlines run counter-clockwise and the
/// outlines of holes clockwise; a collider made from all of them follows the alpha, holes included.
/// Corners that stray less than `tolerance` pixels from a straight run are dropped.
std::vector<std::vector<glm::vec2>> PolygonFromAlpha(const std::uint8_t* rgba, int width, int height,
                                                     float pixelsPerUnit, glm::vec2 pivot,
                                                     std::uint8_t alphaThreshold = 0, float tolerance = 1.0f);

}  // namespace Engine
