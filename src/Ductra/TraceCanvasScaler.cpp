/*
 * Polls once per frame for a change of canvas scale or figure position and, on a change, pushes it
 * through in a fixed order: own scale, resampled segments, filler lengths, brush. The filler and
 * the input both read the container's segments, so the resampling comes before either. A missing
 * Filler or Input gives a warning and the rest still runs.
 */
#include "Ductra/TraceCanvasScaler.h"

#include "Ductra/GeometryContainer.h"
#include "Ductra/TraceFiller.h"
#include "Ductra/TraceInput.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"

namespace Ductra {
namespace {

constexpr float kSame = 1e-10f;  // squared difference below which two vectors count as equal

bool Differs(glm::vec3 a, glm::vec3 b) { return glm::dot(a - b, a - b) >= kSame; }

}  // namespace

// Forgetting both makes the next frame rescale.
void TraceCanvasScaler::OnEnable() { previousCanvasScale = previousGeometryPosition = glm::vec3(0); }
void TraceCanvasScaler::OnDisable() { previousCanvasScale = previousGeometryPosition = glm::vec3(0); }

void TraceCanvasScaler::Update() {
    if (!Canvas || !Container) return;
    const glm::vec3 canvasScale = Canvas->transform().localScale();
    const glm::vec3 position = Container->transform().position();
    if (!Differs(canvasScale, previousCanvasScale) && !Differs(position, previousGeometryPosition)) return;
    previousCanvasScale = canvasScale;
    previousGeometryPosition = position;
    transform().SetLocalScale(canvasScale * PixelsPerUnit);
    // TraceInput::Start samples the figure only while this flag is set, so clearing it spares a
    // second sampling there.
    Container->UpdateSegmentsData = false;
    Container->UpdateSegments();
    if (Filler)
        Filler->Init();
    else
        Engine::Log::Warning("Can't find TraceFiller Component!");
    if (Input)
        Input->SetBrushPosition();
    else
        Engine::Log::Warning("Can't find TraceInput Component!");
}

void TraceCanvasScaler::Describe(Engine::Type<TraceCanvasScaler>& type) {
    type.Field("Canvas", &TraceCanvasScaler::Canvas)
        .Field("Container", &TraceCanvasScaler::Container)
        .Field("Input", &TraceCanvasScaler::Input)
        .Field("Filler", &TraceCanvasScaler::Filler)
        .Field("PixelsPerUnit", &TraceCanvasScaler::PixelsPerUnit);
}

}  // namespace Ductra
