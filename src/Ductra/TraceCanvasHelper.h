#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Ductra {

/// Gives its object's canvas the main camera when the canvas has no camera of its own, on creation.
class TraceCanvasHelper : public Engine::Component {
public:
    void Awake() override;

    static void Describe(Engine::Type<TraceCanvasHelper>&) {}
};

}  // namespace Ductra
