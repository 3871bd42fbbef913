#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Type.h"

namespace Engine {
class PaintLayer;
class Texture;
}  // namespace Engine

namespace VexoBase::Core::GameTemplates::Coloring {

/// The current brush of a colouring engine, set by the colouring screens.
struct BrushData {
    glm::vec4 BrushColor{0};  // straight alpha, 0 to 1
    float BrushSize = 0;      // brush radius in world units, brush mode
    bool UsePattern = false;
    std::shared_ptr<Engine::Sprite> PatternTexture;
    glm::vec2 PatternScale{0};
    /// Bucket fills add a second dab of its own shape and colour, no larger than GradientSize.
    bool UseGradient = false;
    float GradientSize = 0;
    glm::vec4 GradientColor{0};
    std::shared_ptr<Engine::Texture> GradientBrushTexture;

    static void Describe(Engine::Record<BrushData>& record) {
        record.Field("BrushColor", &BrushData::BrushColor)
            .Field("BrushSize", &BrushData::BrushSize)
            .Field("UsePattern", &BrushData::UsePattern)
            .Field("PatternTexture", &BrushData::PatternTexture)
            .Field("PatternScale", &BrushData::PatternScale)
            .Field("UseGradient", &BrushData::UseGradient)
            .Field("GradientSize", &BrushData::GradientSize)
            .Field("GradientColor", &BrushData::GradientColor);
    }
};

/// Sets a paint layer up for `brush`, for the bucket or for the brush; nothing unless the layer's tool is the
/// plain brush. A pattern paints with the layer's own brush, laid over; a plain colour paints with the shared
/// brush in brush mode and with the layer's own in bucket mode.
void ApplyBrushData(Engine::PaintLayer& layer, const BrushData& brush, bool bucket);

}  // namespace VexoBase::Core::GameTemplates::Coloring
