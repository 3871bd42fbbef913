#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/UI/RoundedRectInternal.h"

namespace Engine {
namespace {

constexpr int kCell = 32;   // pixels of a corner picture
constexpr int kSteps = 32;  // how finely the ratio of softness to corner size is kept

// A 2 x 2 grid of corners with a one-pixel middle: (2 kCell + 1) square, white with premultiplied alpha.
std::shared_ptr<Texture> CornerPicture(int step) {
    static std::map<int, std::weak_ptr<Texture>> cache;
    if (auto t = cache[step].lock()) return t;
    // In pixels: the corner region runs from the outer edge of the fade to the centre of the circle.
    float soft = std::max(1.0f, float(kCell) * float(step) / kSteps);
    float radius = float(kCell) - soft * 0.5f;
    const int n = 2 * kCell + 1;
    Image image(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Distance from the middle pixel, where the corner circles' centres meet.
            float dx = std::max(0.0f, std::abs(float(x) + 0.5f - n * 0.5f) - 0.5f);
            float dy = std::max(0.0f, std::abs(float(y) + 0.5f - n * 0.5f) - 0.5f);
            float d = std::sqrt(dx * dx + dy * dy) - radius;
            float a = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
            auto v = std::uint8_t(std::lround(a * 255));
            std::uint8_t* p = image.data() + (std::size_t(y) * n + x) * 4;
            p[0] = p[1] = p[2] = p[3] = v;
        }
    TextureOptions options;
    options.filter = TextureFilter::Linear;
    options.premultiply = false;
    auto t = Texture::Create(image, options);
    cache[step] = t;
    return t;
}

}  // namespace

void DrawRoundedRect(Renderer2D& out, const glm::mat4& m, const Rect& r, float radius, float softness,
                     const glm::vec4& color, std::shared_ptr<Texture>& holder) {
    if (color.a <= 0 || r.size.x <= 0 || r.size.y <= 0) return;
    // The corner region reaches from the outer edge of the fade to the centre of the corner's circle.
    float corner = std::min(radius + softness * 0.5f, std::min(r.size.x, r.size.y) * 0.5f + softness * 0.5f);
    if (corner <= 0) {
        out.DrawQuad({glm::vec2(m * glm::vec4(r.min, 0, 1)), glm::vec2(m * glm::vec4(r.max().x, r.min.y, 0, 1)),
                      glm::vec2(m * glm::vec4(r.max(), 0, 1)), glm::vec2(m * glm::vec4(r.min.x, r.max().y, 0, 1))},
                     {0, 0, 1, 1}, color, {});
        return;
    }
    int step = std::clamp(int(std::lround(softness / corner * kSteps)), 0, kSteps);
    auto texture = CornerPicture(step);  // kept by the caller: the batcher holds only a pointer
    DrawState state;
    state.texture = texture.get();
    glm::vec2 lo = r.min - glm::vec2(softness * 0.5f), hi = r.max() + glm::vec2(softness * 0.5f);
    float xs[4] = {lo.x, lo.x + corner, std::max(lo.x + corner, hi.x - corner), hi.x};
    float ys[4] = {lo.y, lo.y + corner, std::max(lo.y + corner, hi.y - corner), hi.y};
    float n = float(2 * kCell + 1);
    float us[4] = {0, kCell / n, (kCell + 1) / n, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            std::array<glm::vec2, 4> c;
            glm::vec2 p[4] = {{xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
            for (int k = 0; k < 4; ++k) c[k] = glm::vec2(m * glm::vec4(p[k], 0, 1));
            out.DrawQuad(c, {us[i], us[j], us[i + 1], us[j + 1]}, color, state);
        }
    holder = texture;
}

}  // namespace Engine
