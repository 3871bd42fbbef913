/*
 * Turns a sprite, its tint and a UI rectangle into quads or a triangle fan for the 2D renderer.
 * The draw entry drops invisible images, fits the aspect and premultiplies the colour once, then
 * picks the sliced, filled or plain path. Shapes are worked out in local units and only their
 * final points go through the matrix.
 */
#include "Engine/UI/UIImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"

namespace Engine {
namespace {

constexpr float kReferencePixelsPerUnit = 100;  // a sliced border's pixels per local unit

// The order runs around the rectangle from `lo`: along x, up to `hi`, then back, so neighbours in
// the array share an edge.
std::array<glm::vec2, 4> Corners(const glm::mat4& m, glm::vec2 lo, glm::vec2 hi) {
    return {glm::vec2(m * glm::vec4(lo, 0, 1)), glm::vec2(m * glm::vec4(hi.x, lo.y, 0, 1)),
            glm::vec2(m * glm::vec4(hi, 0, 1)), glm::vec2(m * glm::vec4(lo.x, hi.y, 0, 1))};
}

DrawState StateOf(const Sprite* s, const Material* material) {
    DrawState state;
    state.texture = s ? s->texture.get() : nullptr;
    state.material = material;
    return state;
}

}  // namespace

void UIImage::ReadAhead() const {
    if (sprite) sprite->texture.ReadAhead();
}

void UIImage::DrawGraphic(Renderer2D& out, const glm::mat4& m, const Rect& rect) {
    // Dropping empty rectangles also keeps the divisions by width and height further on from
    // dividing by zero.
    if (color.a <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
    Rect r = rect;
    if (preserveAspect && sprite && sprite->rect.z > 0 && sprite->rect.w > 0 && type != ImageType::Sliced) {
        float aspect = float(sprite->rect.z) / float(sprite->rect.w);
        // A square sprite (aspect 1) in a 200 by 100 rectangle: 2 > 1, so the height decides and
        // the fit is 100 by 100, centred with 50 free on each side.
        glm::vec2 fit = r.size.x / r.size.y > aspect ? glm::vec2(r.size.y * aspect, r.size.y)
                                                     : glm::vec2(r.size.x, r.size.x / aspect);
        r = Rect{r.center() - fit * 0.5f, fit};
    }
    glm::vec4 c = Premultiply(color);
    // Slicing needs the texture's size, so without a sprite or texture a sliced image falls
    // through to the plain quad.
    if (type == ImageType::Sliced && sprite && sprite->texture) return DrawSliced(out, m, r, c);
    if (type == ImageType::Filled) return DrawFilled(out, m, r, c);
    glm::vec4 uv = sprite ? sprite->uvRect() : glm::vec4(0, 0, 1, 1);
    out.DrawQuad(Corners(m, r.min, r.max()), uv, c, StateOf(sprite.get(), material.get()));
}

// Nine-slice: the corners keep their size, the edges and the middle stretch.
void UIImage::DrawSliced(Renderer2D& out, const glm::mat4& m, const Rect& r, const glm::vec4& c) {
    const Sprite& s = *sprite;
    // At 100 pixels a unit the factor is 1; at 200 it is 0.5, so a 20 pixel border becomes 10
    // local units.
    float toLocal = kReferencePixelsPerUnit / s.pixelsPerUnit;
    glm::vec4 b = s.border * toLocal;
    // Borders wider than the rectangle shrink in proportion.
    float fx = b.x + b.z > r.size.x ? r.size.x / (b.x + b.z) : 1,
          fy = b.y + b.w > r.size.y ? r.size.y / (b.y + b.w) : 1;
    // Borders of 30 and 30 in a width of 40 give `fx` = 40/60: each takes 20, and the middle
    // column is left with no width instead of a negative one.
    float xs[4] = {r.min.x, r.min.x + b.x * fx, r.max().x - b.z * fx, r.max().x};
    float ys[4] = {r.min.y, r.min.y + b.y * fy, r.max().y - b.w * fy, r.max().y};
    glm::vec4 uv = s.uvRect();
    glm::vec2 tex(s.texture->width(), s.texture->height());
    // The cuts in the texture use the unscaled border in pixels, so a shrunken corner still shows
    // its whole artwork.
    float us[4] = {uv.x, uv.x + s.border.x / tex.x, uv.z - s.border.z / tex.x, uv.z};
    float vs[4] = {uv.y, uv.y + s.border.y / tex.y, uv.w - s.border.w / tex.y, uv.w};
    DrawState state = StateOf(&s, material.get());
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            out.DrawQuad(Corners(m, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}), {us[i], vs[j], us[i + 1], vs[j + 1]}, c,
                         state);
}

void UIImage::DrawFilled(Renderer2D& out, const glm::mat4& m, const Rect& r, const glm::vec4& c) {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) return DrawRadial(out, m, r, c);
    glm::vec4 uv = sprite ? sprite->uvRect() : glm::vec4(0, 0, 1, 1);
    // `uv` holds the low corner in x and y and the high one in z and w, so `axis` and `axis + 2`
    // are the two ends along the filled direction.
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    glm::vec2 lo = r.min, hi = r.max();
    float uvLo = uv[axis], uvHi = uv[axis + 2];
    // Rectangle and texture are cut by the same share, so the sprite is uncovered and not
    // squeezed: 0.25 of a width of 200 draws 50 units with the first quarter of the picture.
    if (fillOrigin == 0) {
        hi[axis] = lo[axis] + r.size[axis] * amount;
        uv[axis + 2] = uvLo + (uvHi - uvLo) * amount;
    } else {
        lo[axis] = hi[axis] - r.size[axis] * amount;
        uv[axis] = uvHi - (uvHi - uvLo) * amount;
    }
    out.DrawQuad(Corners(m, lo, hi), uv, c, StateOf(sprite.get(), material.get()));
}

// A fan from the centre, clockwise from the top, through the corners it passes.
void UIImage::DrawRadial(Renderer2D& out, const glm::mat4& m, const Rect& r, const glm::vec4& c) {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    glm::vec4 uv = sprite ? sprite->uvRect() : glm::vec4(0, 0, 1, 1);
    glm::vec2 half = r.size * 0.5f, centre = r.center();
    // `turn` is a share of the full circle. Sine for x and cosine for y make 0 point up and 0.25
    // right. The ray stops at the nearer side; 1e9 rules out a side that it runs parallel to.
    auto edgePoint = [&](float turn) {
        float a = turn * 2 * float(M_PI);
        glm::vec2 d(std::sin(a), std::cos(a));
        float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                           std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
        return centre + d * t;
    };
    // The turn at which the ray meets the upper right corner. A square gives 0.125, and symmetry
    // puts the others at 0.375, 0.625 and 0.875.
    float cornerTurn = std::atan2(half.x, half.y) / (2 * float(M_PI));
    std::vector<float> turns = {0};
    // The fan needs its turns ascending, and without the corners its triangles would cut across
    // them. A square at 0.5 gets 0, 0.125, 0.375, 0.5.
    for (float t : {cornerTurn, 0.5f - cornerTurn, 0.5f + cornerTurn, 1 - cornerTurn})
        if (t < amount) turns.push_back(t);
    turns.push_back(amount);
    std::vector<Vertex> vertices;
    auto add = [&](glm::vec2 p) {
        glm::vec2 f = (p - r.min) / r.size;
        vertices.push_back(
            {glm::vec2(m * glm::vec4(p, 0, 1)), {uv.x + (uv.z - uv.x) * f.x, uv.y + (uv.w - uv.y) * f.y}, c});
    };
    add(centre);
    for (float t : turns) add(edgePoint(t));
    std::vector<std::uint32_t> indices;
    // Vertex 0 is the centre. Four turns make five vertices and the triangles 0-1-2, 0-2-3 and
    // 0-3-4.
    for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i) indices.insert(indices.end(), {0, i, i + 1});
    out.DrawMesh(vertices, indices, StateOf(sprite.get(), material.get()));
}

void UIImage::Describe(Type<UIImage>& type) {
    type.Base<Graphic>()
        .Field("sprite", &UIImage::sprite)
        .Field("type", &UIImage::type)
        .Field("fillMethod", &UIImage::fillMethod)
        .Field("fillAmount", &UIImage::fillAmount)
        .Field("fillOrigin", &UIImage::fillOrigin)
        .Field("preserveAspect", &UIImage::preserveAspect);
}

}  // namespace Engine
