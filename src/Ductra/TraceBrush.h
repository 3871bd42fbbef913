#pragma once

#include <memory>

namespace Engine {
class Material;
class Object;
class RenderTarget;
class Shader;
class Sprite;
}  // namespace Engine

namespace Ductra {

/// The two materials of a traced picture: the brush that stamps into the mask, and the mask that the picture
/// is drawn with. Owned by the painter.
class TraceBrush {
public:
    static constexpr const char* MaskTexProperty = "_MaskTex";

    /// Makes both materials (the engine's sprite and alpha-mask shaders when none is given) and puts the mask
    /// material on the picture's sprite renderer or UI image; logs an error when the picture has neither.
    void Init(Engine::Object* traceObject, std::shared_ptr<Engine::Shader> brushShader,
              std::shared_ptr<Engine::Shader> maskShader);
    void SetBrushTexture(std::shared_ptr<Engine::Sprite> texture);
    void SetMaskTexture(const Engine::RenderTarget& renderTexture);

    const std::shared_ptr<Engine::Material>& BrushMaterial() const { return Brush; }
    const std::shared_ptr<Engine::Sprite>& brushSprite() const { return brushSprite_; }

    std::shared_ptr<Engine::Material> Brush;
    std::shared_ptr<Engine::Material> Mask;

private:
    void FitMaskToSprite(const Engine::Sprite& sprite);

    std::shared_ptr<Engine::Sprite> brushSprite_;
};

}  // namespace Ductra
