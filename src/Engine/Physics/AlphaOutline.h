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

/// The same for the pixels above `threshold` of a one-byte mask (rows from the top) that is a window of a larger
/// picture: mask pixel (0, 0) at the bottom-left is pixel `offset` of the picture, and `origin` (picture pixels from
/// its bottom-left) lands on the origin. The outline is the one the whole picture would give.
std::vector<std::vector<glm::vec2>> PolygonFromMask(const std::uint8_t* mask, int width, int height, glm::ivec2 offset,
                                                    glm::vec2 origin, float pixelsPerUnit, std::uint8_t threshold = 0,
                                                    float tolerance = 1.0f);

}  // namespace Engine
