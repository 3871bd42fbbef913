#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "VexoBase/GameUtils/Scripts/Basic/Entity.h"

namespace VexoBase::GameUtils::Scripts::Basic {

class Container;

/// A zone that reports, each frame, the containers of its own tag that its interaction collider overlaps:
/// enter, stay and exit, to its own events and to the container's hover events.
class Trigger : public Entity {
public:
    Engine::Event<Container*> OnEnter, OnStay, OnExit;

    void Update() override;

    static void Describe(Engine::Type<Trigger>& type);

private:
    // The containers touched in the last frame, in the order they came; the flag is "touched this frame".
    std::vector<std::pair<Engine::Handle<Container>, bool>> _touchingEntities;
};

}  // namespace VexoBase::GameUtils::Scripts::Basic
