/*
 * Points a canvas at the main camera: `Awake` finds the canvas that `UpdateCamera` writes to, and
 * does nothing without one.
 */
#include "VexoBase/Core/Scripts/CanvasCameraSetter.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"

namespace VexoBase::Core::Scripts {

void CanvasCameraSetter::Awake() { _canvas = object().GetComponent<Engine::Canvas>(); }

void CanvasCameraSetter::Start() {
    if (updateCameraOnStart) UpdateCamera();
}

void CanvasCameraSetter::UpdateCamera() {
    // The main camera is read at this moment, so a later change of camera needs another call.
    if (_canvas) _canvas->worldCamera = Engine::Camera::main();
}

void CanvasCameraSetter::Describe(Engine::Type<CanvasCameraSetter>& type) {
    type.Field("updateCameraOnStart", &CanvasCameraSetter::updateCameraOnStart)
        .Operation("UpdateCamera", &CanvasCameraSetter::UpdateCamera);
}

}  // namespace VexoBase::Core::Scripts
