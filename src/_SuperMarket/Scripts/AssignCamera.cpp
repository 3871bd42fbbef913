/*
 * Gives the canvas on the same object the main camera at start; an object without a canvas is left
 * alone.
 */
#include "_SuperMarket/Scripts/AssignCamera.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Canvas.h"

namespace SuperMarket {

void AssignCamera::Start() {
    if (auto* canvas = object().GetComponent<Engine::Canvas>())
        canvas->worldCamera = Engine::Handle<Engine::Camera>(Engine::Camera::main());
}

}  // namespace SuperMarket
