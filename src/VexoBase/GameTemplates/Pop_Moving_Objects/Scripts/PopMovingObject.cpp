/*
 * Ties one moving object to the handler above it in the scene: a tap destroys the object and
 * reports the pop, and a speed check in each update asks the handler for a new launch.
 */
#include "VexoBase/GameTemplates/Pop_Moving_Objects/Scripts/PopMovingObject.h"

#include "Engine/Scene/Object.h"
#include "VexoBase/GameTemplates/Pop_Moving_Objects/Scripts/PopMovingObjectsHandler.h"

namespace VexoBase::GameTemplates::Pop_Moving_Objects::Scripts {

void PopMovingObject::Awake() {
    Tappable::Awake();
    _body2D = object().GetComponent<Engine::Rigidbody2D>();
    _popMovingObjectsHandler = object().GetComponentInParent<PopMovingObjectsHandler>();
    onTap.AddListener([this] { Pop(); }, lifetime());
}

void PopMovingObject::Pop() {
    if (_popped) return;  // one star a pop, whatever else the tap triggers this frame
    _popped = true;
    SelfDestroy();
    if (_popMovingObjectsHandler) _popMovingObjectsHandler->OnTap();
}

void PopMovingObject::Update() {
    if (!_body2D || !_popMovingObjectsHandler) return;
    // With the default lowest speed of 2, a body at 1.9 gets a new random speed and direction,
    // while one at exactly 2 drifts on.
    if (glm::length(_body2D->velocity()) < _popMovingObjectsHandler->minMaxSpeed.x)
        _popMovingObjectsHandler->Launch(*_body2D);
}

// `direction` is used as given, so `speed` is the true speed only for a unit vector: (3, 4) with
// speed 2 moves at 10.
void PopMovingObject::Initialize(float speed, glm::vec2 direction) {
    if (_body2D) _body2D->SetVelocity(direction * speed);
}

void PopMovingObject::Describe(Engine::Type<PopMovingObject>& type) { type.Base<GameUtils::Scripts::Tappable>(); }

}  // namespace VexoBase::GameTemplates::Pop_Moving_Objects::Scripts
