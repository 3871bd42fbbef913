/*
 * Builds a flat ribbon of triangles along a list of points and hands it to the 2D renderer. Draw()
 * first reduces the positions to world points without repeats, then places two vertices at each
 * point, one on either side, and joins neighbouring pairs with two triangles. Width and colour run
 * from start to end by distance travelled, not by point number. Round caps are added as fans at
 * the ends of an open line.
 */
#include "Engine/Graphics/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {

constexpr float kMaxMiter = 2;  // a corner juts out at most this many half widths

glm::vec2 Perpendicular(glm::vec2 v) { return {-v.y, v.x}; }

glm::vec2 Direction(glm::vec2 from, glm::vec2 to) {
    glm::vec2 d = to - from;
    float length = glm::length(d);
    // Points that coincide have no direction; a fixed one avoids dividing by zero.
    return length > 0 ? d / length : glm::vec2(1, 0);
}

glm::vec4 Premultiplied(Color c) { return {glm::vec3(c) * c.a, c.a}; }

}  // namespace

// Shrinking drops points from the end, growing adds points at the origin, and a negative count
// clears the line.
void LineRenderer::SetPositionCount(int count) { positions.resize(size_t(std::max(0, count)), glm::vec3(0)); }

// A bad index throws std::out_of_range; a negative one becomes a huge size_t and throws too.
void LineRenderer::SetPosition(int index, glm::vec3 position) { positions.at(size_t(index)) = position; }

glm::vec3 LineRenderer::GetPosition(int index) const { return positions.at(size_t(index)); }

glm::vec2 LineRenderer::WorldPoint(size_t i) const {
    return useWorldSpace ? glm::vec2(positions[i]) : glm::vec2(transform().TransformPoint(positions[i]));
}

std::pair<glm::vec2, glm::vec2> LineRenderer::bounds() const {
    // With no points the low corner lies above the high one, a box that contains nothing.
    if (positions.empty()) return {glm::vec2(1), glm::vec2(-1)};
    glm::vec2 lo = WorldPoint(0), hi = lo;
    for (size_t i = 1; i < positions.size(); ++i) {
        lo = glm::min(lo, WorldPoint(i));
        hi = glm::max(hi, WorldPoint(i));
    }
    float half = std::max(startWidth, endWidth) / 2;
    return {lo - half, hi + half};
}

void LineRenderer::Draw(Renderer2D& out) {
    points_.clear();
    for (size_t i = 0; i < positions.size(); ++i) {
        glm::vec2 p = WorldPoint(i);
        // A repeated point would make a segment of no length, without a direction to build sides
        // from.
        if (points_.empty() || p != points_.back()) points_.push_back(p);
    }
    // Closes the loop by repeating the first point, unless the positions already end where they
    // began.
    if (loop && points_.size() > 2 && points_.front() != points_.back()) points_.push_back(points_.front());
    if (points_.size() < 2 || (startColor.a <= 0 && endColor.a <= 0)) return;
    const size_t n = points_.size();
    // The repeated point counts, so the smallest closed line, a triangle, has 4.
    const bool closed = loop && n > 3 && points_.front() == points_.back();

    float total = 0;
    for (size_t i = 1; i < n; ++i) total += glm::distance(points_[i - 1], points_[i]);
    vertices_.clear();
    indices_.clear();

    float along = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) along += glm::distance(points_[i - 1], points_[i]);
        float t = total > 0 ? along / total : 0;
        bool hasBefore = i > 0 || closed, hasAfter = i + 1 < n || closed;
        // In a closed line the last point equals the first, so the neighbour before point 0 is n -
        // 2, and the one after the last point is 1.
        glm::vec2 in = hasBefore ? Direction(points_[i > 0 ? i - 1 : n - 2], points_[i]) : glm::vec2(0);
        glm::vec2 outgoing = hasAfter ? Direction(points_[i], points_[i + 1 < n ? i + 1 : 1]) : in;
        if (!hasBefore) in = outgoing;
        glm::vec2 normal = Perpendicular(in + outgoing);
        float length = glm::length(normal);
        // When the line turns straight back the two directions cancel out, so the side of the
        // incoming segment is used.
        normal = length > 1e-6f ? normal / length : Perpendicular(in);
        // Lengthens the offset at a corner so that the segments keep their width. A right angle
        // has a dot product of about 0.71 and a factor of 1.41; turns sharper than 120 degrees
        // stop at 2.
        float miter = std::min(kMaxMiter, 1 / std::max(glm::dot(normal, Perpendicular(in)), 1 / kMaxMiter));
        glm::vec2 offset = normal * ((startWidth + (endWidth - startWidth) * t) / 2 * miter);
        glm::vec4 colour = Premultiplied(glm::mix(startColor, endColor, t));
        vertices_.push_back({points_[i] + offset, {t, 1}, colour});
        vertices_.push_back({points_[i] - offset, {t, 0}, colour});
        if (i > 0) {
            auto k = std::uint32_t(2 * i);
            // Point i owns vertices 2i and 2i + 1. For i = 1 the triangles are 0, 1, 3 and 0, 3,
            // 2.
            for (std::uint32_t index : {k - 2, k - 1, k + 1, k - 2, k + 1, k}) indices_.push_back(index);
        }
    }

    if (numCapVertices > 0 && !closed) {
        // A fan of a half turn about each end, from one side of the line round to the other.
        auto cap = [&](glm::vec2 centre, glm::vec2 back, float width, Color c) {
            auto first = std::uint32_t(vertices_.size());
            glm::vec4 colour = Premultiplied(c);
            vertices_.push_back({centre, {0.5f, 0.5f}, colour});
            glm::vec2 side = Perpendicular(back);
            // The rim has `numCapVertices` + 2 points, both sides of the line included: 1 gives
            // points at 0, 90 and 180 degrees and two triangles.
            for (int k = 0; k <= numCapVertices + 1; ++k) {
                float a = glm::pi<float>() * float(k) / float(numCapVertices + 1);
                glm::vec2 dir = side * std::cos(a) + back * std::sin(a);
                vertices_.push_back({centre + dir * (width / 2), {0.5f, 0.5f}, colour});
            }
            for (int k = 0; k <= numCapVertices; ++k)
                for (std::uint32_t index : {first, first + 1 + std::uint32_t(k), first + 2 + std::uint32_t(k)})
                    indices_.push_back(index);
        };
        // Each direction points out of the line, away from the neighbouring point, so the half
        // circle bulges outwards.
        cap(points_[0], Direction(points_[1], points_[0]), startWidth, startColor);
        cap(points_[n - 1], Direction(points_[n - 2], points_[n - 1]), endWidth, endColor);
    }

    DrawState state;
    state.material = material.get();
    out.DrawMesh(vertices_, indices_, state);
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("numCapVertices", &LineRenderer::numCapVertices);
}

}  // namespace Engine
