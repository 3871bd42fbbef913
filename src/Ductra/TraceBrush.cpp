#include "Ductra/TraceBrush.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/RenderTarget.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Object.h"

namespace Ductra {

void TraceBrush::Init(Engine::Object* traceObject, std::shared_ptr<Engine::Shader> brushShader,
                      std::shared_ptr<Engine::Shader> maskShader) {
    Brush = std::make_shared<Engine::Material>(brushShader ? std::move(brushShader) : Engine::Shader::Sprite());
    Mask = std::make_shared<Engine::Material>(maskShader ? std::move(maskShader) : Engine::Shader::AlphaMask());
    auto* renderer = traceObject ? traceObject->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (!renderer) {
        Engine::Log::Error("Can't find Render or Image Component on TraceObject!");
        return;
    }
    if (renderer->sprite) {
        const Engine::Sprite& sprite = *renderer->sprite;
        Mask->SetTexture("_MainTex", sprite.texture);
        // The mask covers the picture alone, also when the picture sits on a larger atlas page.
        const glm::vec4 uv = sprite.uvRect();
        const glm::vec2 size(uv.z - uv.x, uv.w - uv.y);
        if (size.x != 0 && size.y != 0) {
            Mask->SetTextureScale(MaskTexProperty, 1.0f / size);
            Mask->SetTextureOffset(MaskTexProperty, -glm::vec2(uv.x, uv.y) / size);
        }
    }
    renderer->material = Mask;
}

void TraceBrush::SetBrushTexture(std::shared_ptr<Engine::Sprite> texture) {
    brushSprite_ = std::move(texture);
    if (Brush) Brush->SetTexture("_MainTex", brushSprite_ ? brushSprite_->texture : nullptr);
}

void TraceBrush::SetMaskTexture(const Engine::RenderTarget& renderTexture) {
    if (Mask) Mask->SetTexture(MaskTexProperty, renderTexture.texture());
}

}  // namespace Ductra
