#pragma once

#include <glm/vec4.hpp>

#include <memory>
#include <string_view>

namespace Engine {

class Renderer2D;
class Runtime;
class Shader;
class Texture;

/// A brush: colour (straight alpha, 0 to 1), size and shape. The size is the radius in world units; the
/// shape is a picture whose alpha is the brush's coverage, a round brush when empty.
struct PaintBrush {
    glm::vec4 color{0, 0, 0, 1};
    float size = 0.1f;
    std::shared_ptr<Texture> texture;
};

/// The painting input of the run: while it is enabled, the finger's strokes reach every paint layer whose
/// input is on. Holds the shared brush and what all layers draw with. Lives as long as the runtime (one per
/// runtime, made on first use), which must go while the GraphicsDevice lives.
class PaintController {
public:
    explicit PaintController(Runtime& runtime);
    ~PaintController();
    PaintController(const PaintController&) = delete;
    PaintController& operator=(const PaintController&) = delete;

    /// The controller of the current runtime.
    static PaintController& Get();

    bool enabled = true;
    /// The brush of the layers that use the shared settings.
    PaintBrush brush;

    Renderer2D& renderer();
    /// The round brush: opaque almost to its rim, so that a dab covers what its size promises.
    const std::shared_ptr<Texture>& roundBrush();
    /// Within this fraction of its radius a dab of the round brush is wholly opaque at any size, however it is
    /// sampled.
    static float RoundBrushSolidTo();
    /// Beyond this fraction of its radius a dab of the round brush leaves nothing (within its square).
    static float RoundBrushClearFrom();
    /// Draws `_MainTex`'s alpha as coverage of a pattern tiled in the target's pixels.
    const std::shared_ptr<Shader>& patternShader();
    /// `_MainTex` x vertex colour, shown only where the alpha of `_MaskTex` (same uv) is above zero.
    const std::shared_ptr<Shader>& alphaMaskShader();
    /// The same clip with a one-channel mask (`_MaskTex`, shown where above one half) that covers only the
    /// rectangle `_MaskRect` of the picture: its first texel from the bottom-left, then the picture's size, in texels.
    const std::shared_ptr<Shader>& regionMaskShader();
    /// The property of the region mask shader that places its mask.
    static constexpr std::string_view MaskRect = "_MaskRect";
    /// The painting shaders by name ("Painting/AlphaMask", "Painting/Pattern"), or null.
    std::shared_ptr<Shader> FindShader(std::string_view name);

private:
    std::unique_ptr<Renderer2D> renderer_;
    std::shared_ptr<Texture> roundBrush_;
    std::shared_ptr<Shader> patternShader_;
    std::shared_ptr<Shader> alphaMaskShader_;
    std::shared_ptr<Shader> regionMaskShader_;
};

}  // namespace Engine
