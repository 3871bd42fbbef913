/*
 * A one-time fallback, run from Awake: an object without a canvas, or a canvas that already has a
 * camera, is left untouched.
 */
#include "Ductra/TraceCanvasHelper.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Canvas.h"

namespace Ductra {

void TraceCanvasHelper::Awake() {
    auto* canvas = object().GetComponent<Engine::Canvas>();
    if (canvas && !canvas->worldCamera) canvas->worldCamera = Engine::Camera::main();
}

}  // namespace Ductra
