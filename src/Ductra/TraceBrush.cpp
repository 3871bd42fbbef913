/*
 * Makes the brush and mask materials and ties them to the traced picture. `Init` comes first,
 * since the two setters pass a texture on only to a material that exists. The brush then gets its
 * picture from `SetBrushTexture`, and the mask gets the render target's texture from
 * `SetMaskTexture`.
 */
#include "Ductra/TraceBrush.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/RenderTarget.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/UIImage.h"

namespace Ductra {

void TraceBrush::Init(Engine::Object* traceObject, std::shared_ptr<Engine::Shader> brushShader,
                      std::shared_ptr<Engine::Shader> maskShader) {
    // Both materials are made before the picture is checked, so they exist even when `Init` ends
    // in an error.
    Brush = std::make_shared<Engine::Material>(brushShader ? std::move(brushShader) : Engine::Shader::Sprite());
    Mask = std::make_shared<Engine::Material>(maskShader ? std::move(maskShader) : Engine::Shader::AlphaMask());
    if (!traceObject) {
        Engine::Log::Error("Can't find Render or Image Component on TraceObject!");
        return;
    }
    // A sprite renderer wins when the object has a UI image as well.
    if (auto* renderer = traceObject->GetComponent<Engine::SpriteRenderer>()) {
        if (renderer->sprite) {
            Mask->SetTexture("_MainTex", renderer->sprite->texture);
            FitMaskToSprite(*renderer->sprite);
        }
        renderer->material = Mask;
    } else if (auto* image = traceObject->GetComponent<Engine::UIImage>()) {
        // The image gives its sprite's texture as the main texture when it draws.
        if (image->sprite) FitMaskToSprite(*image->sprite);
        image->material = Mask;
    } else {
        Engine::Log::Error("Can't find Render or Image Component on TraceObject!");
    }
}

// The mask covers the picture alone, also when the picture sits on a larger atlas page.
void TraceBrush::FitMaskToSprite(const Engine::Sprite& sprite) {
    const glm::vec4 uv = sprite.uvRect();
    const glm::vec2 size(uv.z - uv.x, uv.w - uv.y);
    // An empty rectangle would mean a division by zero below, so the mapping is left as it is.
    if (size.x == 0 || size.y == 0) return;
    // Stretches the sprite's part of the page to 0 to 1: for u from 0.25 to 0.75 the scale is 2
    // and the offset -0.5, so 0.25 goes to 0 and 0.75 to 1.
    Mask->SetTextureScale(MaskTexProperty, 1.0f / size);
    Mask->SetTextureOffset(MaskTexProperty, -glm::vec2(uv.x, uv.y) / size);
}

void TraceBrush::SetBrushTexture(std::shared_ptr<Engine::Sprite> texture) {
    // Kept even without a material, because `TraceBrushRenderer` takes the stamp's size and uv
    // rectangle from it.
    brushSprite_ = std::move(texture);
    if (Brush) Brush->SetTexture("_MainTex", brushSprite_ ? brushSprite_->texture : nullptr);
}

void TraceBrush::SetMaskTexture(const Engine::RenderTarget& renderTexture) {
    if (Mask) Mask->SetTexture(MaskTexProperty, renderTexture.texture());
}

}  // namespace Ductra
