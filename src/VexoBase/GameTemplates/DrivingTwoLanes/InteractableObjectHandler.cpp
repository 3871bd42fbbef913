/*
 * Fills the road with objects in one pass at start and then has no further work. `Start` drops
 * unusable templates, makes each object under this handler, wires it through
 * `InteractableObject::Init` and then places it. The vehicle's collider is looked up once and
 * shared by all of them.
 */
#include "VexoBase/GameTemplates/DrivingTwoLanes/InteractableObjectHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Loader.h"
#include "VexoBase/GameTemplates/DrivingTwoLanes/DTLManager.h"
#include "VexoBase/GameTemplates/DrivingTwoLanes/InteractableObject.h"

namespace VexoBase::Core::GameTemplates::DrivingTwoLanes {

void InteractableObjectHandler::Start() {
    std::vector<std::shared_ptr<Engine::Template>> prefabs;
    // Empty entries are removed first, so they take no turn in the rotation below.
    for (auto& prefab : _interactableObjectPrefabs)
        if (prefab && prefab->data) prefabs.push_back(prefab);
    // With nothing to place, a missing template is no error and passes silently.
    if (prefabs.empty()) {
        if (_count > 0)
            Engine::Log::Error("driving \"{}\": {} objects to place but no template to make them from", object().name(),
                               _count);
        return;
    }
    auto* vehicleCollider =
        _vehicleInteractable ? _vehicleInteractable->GetComponent<Engine::BoxCollider2D>() : nullptr;
    for (int i = 0; i < _count; ++i) {
        // With 3 usable templates, objects 0 to 4 come from templates 0, 1, 2, 0 and 1.
        const auto& prefab = prefabs[size_t(i) % prefabs.size()];
        Engine::Object* made =
            Engine::Loader::Instantiate(*prefab->data, &object(), Engine::Loader::DefaultEnvironment());
        // A failed object leaves a gap: the x below depends on i, so the later ones keep their
        // places.
        if (!made) continue;
        // A template without the component is still placed on the road, just not wired to the
        // vehicle.
        if (auto* item = made->GetComponent<InteractableObject>())
            item->Init(_manager.get(), vehicleCollider, _vehicleSpriteRendererGroup.get(), _isPickable);
        const float y = Engine::Random::Shared().Range(0, 2) == 0 ? _minY : _maxY;
        // A world position, so the handler's own place does not shift it. With `_startX` 10 and
        // `_deltaX` 5, object 3 stands at x 25.
        made->transform().SetPosition(glm::vec3(_startX + _deltaX * float(i), y, 0));
    }
}

void InteractableObjectHandler::Describe(Engine::Type<InteractableObjectHandler>& type) {
    type.Field("_interactableObjectPrefabs", &InteractableObjectHandler::_interactableObjectPrefabs)
        .Field("_startX", &InteractableObjectHandler::_startX)
        .Field("_deltaX", &InteractableObjectHandler::_deltaX)
        .Field("_minY", &InteractableObjectHandler::_minY)
        .Field("_maxY", &InteractableObjectHandler::_maxY)
        .Field("_count", &InteractableObjectHandler::_count)
        .Field("_isPickable", &InteractableObjectHandler::_isPickable)
        .Field("_manager", &InteractableObjectHandler::_manager)
        .Field("_vehicleInteractable", &InteractableObjectHandler::_vehicleInteractable)
        .Field("_vehicleSpriteRendererGroup", &InteractableObjectHandler::_vehicleSpriteRendererGroup);
}

}  // namespace VexoBase::Core::GameTemplates::DrivingTwoLanes
