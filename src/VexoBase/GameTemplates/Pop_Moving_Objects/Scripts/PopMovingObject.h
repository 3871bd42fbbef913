#pragma once

#include <glm/glm.hpp>

#include "Engine/Physics/Rigidbody2D.h"
#include "VexoBase/GameUtils/Scripts/Basic/Tappable.h"

namespace VexoBase::GameTemplates::Pop_Moving_Objects::Scripts {

class PopMovingObjectsHandler;

/// An object of a popping game: a tap pops it (it destroys itself) and adds a star; slowed below the lowest speed,
/// it is launched again, so that it never rests.
class PopMovingObject : public GameUtils::Scripts::Tappable {
public:
    /// The kit's creation step, then finds the body and the handler above and listens to its own tap.
    void Awake() override;
    void Update() override;
    void Initialize(float speed, glm::vec2 direction);

    static void Describe(Engine::Type<PopMovingObject>& type);

private:
    void Pop();

    Engine::Handle<Engine::Rigidbody2D> _body2D;
    Engine::Handle<PopMovingObjectsHandler> _popMovingObjectsHandler;
    bool _popped = false;
};

}  // namespace VexoBase::GameTemplates::Pop_Moving_Objects::Scripts
