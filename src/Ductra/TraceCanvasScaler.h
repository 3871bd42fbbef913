#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Lifetime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Ductra {

class GeometryContainer;
class TraceFiller;
class TraceInput;

/// Keeps a figure that lives under a canvas at the canvas's scale: when the canvas's scale or the figure's
/// position changes, its own object takes the canvas scale times `PixelsPerUnit`, the figure is resampled on the
/// same frame, and the filler's lengths and the brush follow.
class TraceCanvasScaler : public Engine::Component {
public:
    Engine::Handle<Engine::Object> Canvas;
    Engine::Handle<Ductra::GeometryContainer> Container;
    Engine::Handle<Ductra::TraceInput> Input;
    Engine::Handle<Ductra::TraceFiller> Filler;
    float PixelsPerUnit = 100;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(Engine::Type<TraceCanvasScaler>& type);

private:
    glm::vec3 previousCanvasScale{0};
    glm::vec3 previousGeometryPosition{0};
};

}  // namespace Ductra
