/*
 * Launches the moving objects and counts their pops as stars. `Start` sets the bodies off and
 * fixes the star target; after that the objects drive it, calling `OnTap` when popped and `Launch`
 * when too slow.
 */
#include "VexoBase/GameTemplates/Pop_Moving_Objects/Scripts/PopMovingObjectsHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Object.h"

namespace VexoBase::GameTemplates::Pop_Moving_Objects::Scripts {

void PopMovingObjectsHandler::Start() {
    if (movingObjects.empty()) {
        Engine::Log::Error("No moving objects assigned");
        return;
    }
    int count = 0;
    for (auto& o : movingObjects) {
        if (!o) continue;
        // Null entries don't count, as nothing could pop them; an object without a rigid body
        // does, though it isn't launched.
        ++count;
        if (auto* body = o->GetComponent<Engine::Rigidbody2D>()) Launch(*body);
    }
    if (starProgressPanel) {
        starProgressPanel->TargetStars = count;
        starProgressPanel->ResetProgress();
    }
}

void PopMovingObjectsHandler::OnTap() {
    if (starProgressPanel) starProgressPanel->IncreaseProgress();
}

void PopMovingObjectsHandler::Launch(Engine::Rigidbody2D& body) const {
    auto& random = Engine::Random::Shared();
    float speed = random.Range(minMaxSpeed.x, minMaxSpeed.y);
    glm::vec2 direction = random.InsideUnitCircle();
    float length = glm::length(direction);
    // Scaling to unit length leaves the velocity's size to `speed` alone: (0.3, 0.4) has length
    // 0.5 and becomes (0.6, 0.8). The guard avoids dividing by zero; a body left still this way is
    // launched again by `PopMovingObject::Update` if the lowest speed is above 0.
    direction = length <= kZeroLength ? glm::vec2(0) : direction / length;
    body.SetVelocity(direction * speed);
}

void PopMovingObjectsHandler::Describe(Engine::Type<PopMovingObjectsHandler>& type) {
    type.Base<Core::Scripts::MiniGame>()
        .Field("movingObjects", &PopMovingObjectsHandler::movingObjects)
        .Field("minMaxSpeed", &PopMovingObjectsHandler::minMaxSpeed)
        .Field("starProgressPanel", &PopMovingObjectsHandler::starProgressPanel)
        .Operation("OnTap", &PopMovingObjectsHandler::OnTap);
}

}  // namespace VexoBase::GameTemplates::Pop_Moving_Objects::Scripts
