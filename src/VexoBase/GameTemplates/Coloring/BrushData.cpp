/*
 * Carries the current brush of a colouring engine over to a paint layer, choosing between the
 * layer's own brush and the one shared through the paint controller.
 */
#include "VexoBase/GameTemplates/Coloring/BrushData.h"

#include "Engine/Painting/PaintLayer.h"

namespace VexoBase::Core::GameTemplates::Coloring {

void ApplyBrushData(Engine::PaintLayer& layer, const BrushData& brush, bool bucket) {
    if (layer.tool != Engine::PaintTool::Brush) return;
    if (brush.UsePattern) {
        layer.useSharedSettings = false;
        layer.paintMode = Engine::PaintMode::Additive;
        layer.brush.color = brush.BrushColor;
        layer.brush.size = brush.BrushSize;
        layer.pattern = {true, brush.PatternTexture, brush.PatternScale};
        return;
    }
    layer.useSharedSettings = !bucket;
    if (bucket) {
        // The size is left alone here, as a bucket fill sets it for each dab.
        layer.brush.color = brush.BrushColor;
    } else {
        Engine::PaintController& controller = Engine::PaintController::Get();
        controller.brush.color = brush.BrushColor;
        controller.brush.size = brush.BrushSize;
    }
    layer.paintMode = Engine::PaintMode::Default;
    // Clears a pattern that an earlier pick may have left on the same layer.
    layer.pattern.usePattern = false;
}

}  // namespace VexoBase::Core::GameTemplates::Coloring
