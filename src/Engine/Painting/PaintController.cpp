#include "Engine/Painting/PaintController.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <string_view>

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Texture.h"

namespace Engine {
namespace {

constexpr int kRoundBrushSide = 128;
constexpr float kRoundBrushOpaqueTo = 0.97f;  // of the radius; the rest is the anti-aliased rim

constexpr std::string_view kPaintVertex = R"(#version 300 es
uniform mat4 u_viewProjection;
uniform vec4 _MainTex_ST;
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec2 v_pixel;
out vec4 v_color;
void main() {
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_pixel = a_position;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0);
}
)";

// The brush shape's alpha is the coverage; the colour is the pattern, tiled inside its sprite's rectangle.
constexpr std::string_view kPatternFragment = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform sampler2D _PatternTex;
uniform vec4 u_patternRect;
uniform vec4 u_patternTile;
in vec2 v_uv;
in vec2 v_pixel;
in vec4 v_color;
out vec4 fragColor;
void main() {
    float coverage = texture(_MainTex, v_uv).a;
    vec2 tile = fract(v_pixel / u_patternTile.xy);
    vec2 uv = mix(u_patternRect.xy, u_patternRect.zw, tile);
    fragColor = texture(_PatternTex, uv) * v_color * coverage;
}
)";

constexpr std::string_view kAlphaMaskFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform float u_alphaCutoff;
in vec2 v_uv;
in vec2 v_rawUv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    float shown = texture(_MaskTex, v_rawUv).a > 0.0 ? 1.0 : 0.0;
    vec4 color = texture(_MainTex, v_uv) * v_color * shown;
    if (color.a <= u_alphaCutoff) discard;
    fragColor = color;
}
)";

// As the alpha mask, for a one-channel mask that covers only a window of the painted picture. `_MaskRect` gives the
// window's first texel (x, y, counted from the bottom-left) and the picture's size (z, w), in texels. The picture's
// texel under a fragment is found as nearest sampling of a whole-picture mask finds it, so that both clip alike to
// the pixel (at full precision: a half-precision position would miss texels of a large picture). A mask value of at
// most one half hides the texel.
constexpr std::string_view kRegionMaskFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform highp vec4 _MaskRect;
uniform float u_alphaCutoff;
in vec2 v_uv;
in highp vec2 v_rawUv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    highp ivec2 picture = ivec2(_MaskRect.zw);
    highp ivec2 texel = clamp(ivec2(floor(v_rawUv * _MaskRect.zw)), ivec2(0), picture - 1) - ivec2(_MaskRect.xy);
    bool inside = all(greaterThanEqual(texel, ivec2(0))) && all(lessThan(texel, textureSize(_MaskTex, 0)));
    float shown = inside && texelFetch(_MaskTex, texel, 0).r > 0.5 ? 1.0 : 0.0;
    vec4 color = texture(_MainTex, v_uv) * v_color * shown;
    if (color.a <= u_alphaCutoff) discard;
    fragColor = color;
}
)";

}  // namespace

PaintController::PaintController(Runtime&) {}
PaintController::~PaintController() = default;

PaintController& PaintController::Get() { return Runtime::Current().System<PaintController>(); }

Renderer2D& PaintController::renderer() {
    if (!renderer_) renderer_ = std::make_unique<Renderer2D>();
    return *renderer_;
}

const std::shared_ptr<Texture>& PaintController::roundBrush() {
    if (!roundBrush_) {
        Image shape(kRoundBrushSide, kRoundBrushSide);
        const float half = kRoundBrushSide * 0.5f;
        for (int y = 0; y < kRoundBrushSide; ++y) {
            for (int x = 0; x < kRoundBrushSide; ++x) {
                float distance = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - half) / half;
                float alpha = std::clamp((1.0f - distance) / (1.0f - kRoundBrushOpaqueTo), 0.0f, 1.0f);
                shape.Set(x, y, {255, 255, 255, std::uint8_t(alpha * 255 + 0.5f)});
            }
        }
        roundBrush_ = Texture::Create(shape, {.filter = TextureFilter::Linear});
    }
    return roundBrush_;
}

// Linear sampling may reach a texel's neighbours: two texels of margin, in units of the radius.
constexpr float kSamplingReach = 2 * 2.0f / kRoundBrushSide;

float PaintController::RoundBrushSolidTo() { return kRoundBrushOpaqueTo - kSamplingReach; }
float PaintController::RoundBrushClearFrom() { return 1 + kSamplingReach; }

const std::shared_ptr<Shader>& PaintController::patternShader() {
    if (!patternShader_) patternShader_ = std::make_shared<Shader>("Painting/Pattern", kPaintVertex, kPatternFragment);
    return patternShader_;
}

const std::shared_ptr<Shader>& PaintController::alphaMaskShader() {
    if (!alphaMaskShader_) {
        alphaMaskShader_ =
            std::make_shared<Shader>("Painting/AlphaMask", Shader::SpriteVertexSource(), kAlphaMaskFragment);
    }
    return alphaMaskShader_;
}

const std::shared_ptr<Shader>& PaintController::regionMaskShader() {
    if (!regionMaskShader_) {
        regionMaskShader_ =
            std::make_shared<Shader>("Painting/RegionMask", Shader::SpriteVertexSource(), kRegionMaskFragment);
    }
    return regionMaskShader_;
}

std::shared_ptr<Shader> PaintController::FindShader(std::string_view name) {
    if (name == "Painting/AlphaMask") return alphaMaskShader();
    if (name == "Painting/Pattern") return patternShader();
    return nullptr;
}

}  // namespace Engine
