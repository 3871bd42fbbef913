#pragma once

#include <memory>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/GameUtils/Scripts/Basic/SpriteRendererGroup.h"

namespace VexoBase::Core::GameTemplates::DrivingTwoLanes {

class DTLManager;

/// Places `_count` pickups or obstacles along the road when it starts: object i is made from template i modulo
/// their number under the handler, at x `_startX` + `_deltaX` times i and, by an even chance, at y `_minY` or
/// `_maxY`, and told the manager, the vehicle's collider and sprite group and whether it is a pickup.
class InteractableObjectHandler : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::Template>> _interactableObjectPrefabs;
    float _startX = 0, _deltaX = 1;
    float _minY = 0, _maxY = 0;
    int _count = 0;
    bool _isPickable = false;
    Engine::Handle<DTLManager> _manager;
    Engine::Handle<Engine::Object> _vehicleInteractable;
    Engine::Handle<GameUtils::Scripts::SpriteRendererGroup> _vehicleSpriteRendererGroup;

    void Start() override;

    static void Describe(Engine::Type<InteractableObjectHandler>& type);
};

}  // namespace VexoBase::Core::GameTemplates::DrivingTwoLanes
