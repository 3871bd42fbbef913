/*
 * Turns sprites and sprite masks into quads for the 2D renderer, working in units and applying the
 * transform on the CPU where a sprite is sliced. Culling boxes and drawing start from the same
 * size and pivot, but only drawing touches the texture, so a page may stay undecoded until a draw
 * asks for it. ReadAhead can start that decoding earlier. A mask goes through the same quad path
 * and differs in its draw state, which writes the stencil that sprites with a mask interaction are
 * tested against.
 */
#include "Engine/Graphics/SpriteRenderer.h"

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Object.h"

namespace Engine {

// The axis-aligned box of the transformed quad. All four corners are compared because rotation or
// negative scale can make any of them the extreme: a centred 1 by 1 quad turned 45 degrees spans
// about -0.71 to 0.71 on both axes.
std::pair<glm::vec2, glm::vec2> QuadBounds(const glm::mat4& m, glm::vec2 size, glm::vec2 pivot) {
    auto corners = Renderer2D::Corners(m, size, pivot);
    glm::vec2 lo = corners[0], hi = corners[0];
    for (auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo, hi};
}

namespace {

// Vertex colours are expected premultiplied: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
glm::vec4 Premultiplied(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// The state borrows raw pointers, so the sprite's texture and the material must outlive its use.
DrawState StateFor(const SpriteRenderer& r) {
    DrawState s;
    s.texture = r.sprite ? r.sprite->texture.get() : nullptr;
    s.material = r.material.get();
    if (r.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) s.stencil = StencilMode::InsideMask;
    if (r.maskInteraction == SpriteMaskInteraction::VisibleOutsideMask) s.stencil = StencilMode::OutsideMask;
    return s;
}

// Nine-slice: corners keep their size, edges and middle stretch.
void DrawSliced(const SpriteRenderer& r, const glm::mat4& m, Renderer2D& out) {
    const Sprite& s = *r.sprite;
    glm::vec2 size = r.size;
    glm::vec2 origin = -s.pivot * size;
    float ppu = s.pixelsPerUnit;
    // Borders are in pixels and become units here: a width of 3 with borders 20 and 30 at 100
    // pixels a unit cuts at 0, 0.2, 2.7 and 3.
    float xs[4] = {0, s.border.x / ppu, size.x - s.border.z / ppu, size.x};
    float ys[4] = {0, s.border.y / ppu, size.y - s.border.w / ppu, size.y};
    glm::vec4 uv = s.uvRect();
    glm::vec2 tex(s.texture->width(), s.texture->height());
    // The same borders as fractions of the whole page, not of the sprite's rectangle, since uv
    // spans the page.
    float us[4] = {uv.x, uv.x + s.border.x / tex.x, uv.z - s.border.z / tex.x, uv.z};
    float vs[4] = {uv.y, uv.y + s.border.y / tex.y, uv.w - s.border.w / tex.y, uv.w};
    glm::vec4 color = Premultiplied(r.color);
    DrawState state = StateFor(r);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            std::array<glm::vec2, 4> corners;
            // Counter-clockwise from the bottom-left before the transform; rows run upwards, as v
            // does.
            glm::vec2 p[4] = {{xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
            for (int k = 0; k < 4; ++k) corners[k] = glm::vec2(m * glm::vec4(origin + p[k], 0, 1));
            out.DrawQuad(corners, {us[i], vs[j], us[i + 1], vs[j + 1]}, color, state);
        }
}

}  // namespace

std::pair<glm::vec2, glm::vec2> SpriteRenderer::bounds() const {
    // The minimum lies above the maximum: an inverted box, as there is nothing to enclose.
    if (!sprite) return {glm::vec2(1), glm::vec2(-1)};
    glm::vec2 sz = drawMode == SpriteDrawMode::Simple ? sprite->size() : size;
    return QuadBounds(transform().localToWorld(), sz, sprite->pivot);
}

void SpriteRenderer::ReadAhead() const {
    if (sprite) sprite->texture.ReadAhead();
}

void SpriteRenderer::Draw(Renderer2D& out) {
    // Testing the texture reads its page if that is still to come; a failed reading gives null and
    // draws nothing.
    if (!sprite || !sprite->texture || color.a <= 0) return;
    glm::mat4 m = transform().localToWorld();
    if (drawMode != SpriteDrawMode::Simple) {
        DrawSliced(*this, m, out);
        return;
    }
    glm::vec4 uv = sprite->uvRect();
    if (flipX) std::swap(uv.x, uv.z);
    if (flipY) std::swap(uv.y, uv.w);
    glm::vec2 pivot = sprite->pivot;
    // The pivot is mirrored with the picture, so the same picture point stays on the transform:
    // 0.25 becomes 0.75.
    if (flipX) pivot.x = 1 - pivot.x;
    if (flipY) pivot.y = 1 - pivot.y;
    out.DrawQuad(m, sprite->size(), pivot, uv, Premultiplied(color), StateFor(*this));
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size)
        .Field("maskInteraction", &SpriteRenderer::maskInteraction);
}

std::pair<glm::vec2, glm::vec2> SpriteMask::bounds() const { return {glm::vec2(1), glm::vec2(-1)}; }

void SpriteMask::ReadAhead() const {
    if (sprite) sprite->texture.ReadAhead();
}

void SpriteMask::Draw(Renderer2D& out) {
    if (!sprite || !sprite->texture) return;
    DrawState s;
    s.texture = sprite->texture.get();
    s.stencil = StencilMode::WriteMask;
    s.maskAlphaCutoff = alphaCutoff;
    out.DrawQuad(transform().localToWorld(), sprite->size(), sprite->pivot, sprite->uvRect(), glm::vec4(1), s);
}

SortKey SpriteMask::sortKey() const {
    SortKey k = Renderer::sortKey();
    if (!isCustomRangeActive) return k;
    k.layer = SortingLayerIndex(backSortingLayerName);
    k.order = backSortingOrder;
    // No key of the same layer and order can have a lower depth.
    k.depth = -std::numeric_limits<float>::infinity();
    k.innerLayer = k.innerOrder = 0;
    k.innerDepth = 0;
    return k;
}

void SpriteMask::Describe(Type<SpriteMask>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteMask::sprite)
        .Field("alphaCutoff", &SpriteMask::alphaCutoff)
        .Field("isCustomRangeActive", &SpriteMask::isCustomRangeActive)
        .Field("frontSortingLayerName", &SpriteMask::frontSortingLayerName)
        .Field("frontSortingOrder", &SpriteMask::frontSortingOrder)
        .Field("backSortingLayerName", &SpriteMask::backSortingLayerName)
        .Field("backSortingOrder", &SpriteMask::backSortingOrder);
}

}  // namespace Engine
