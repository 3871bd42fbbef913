#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Canvas.h"

namespace VexoBase::Core::Scripts {

/// Gives its canvas the main camera, when first active (with `updateCameraOnStart`) or on demand.
class CanvasCameraSetter : public Engine::Component {
public:
    bool updateCameraOnStart = true;

    void Awake() override;
    void Start() override;
    void UpdateCamera();

    static void Describe(Engine::Type<CanvasCameraSetter>& type);

private:
    Engine::Handle<Engine::Canvas> _canvas;
};

}  // namespace VexoBase::Core::Scripts
