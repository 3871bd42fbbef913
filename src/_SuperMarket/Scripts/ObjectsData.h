#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace SuperMarket {

/// Records where its object is when it starts, and puts it back there on request; later calls always return to
/// that first record.
class ObjectsData : public Engine::Component {
public:
    void Start() override;
    /// With `resetParent`, back under the recorded parent too; the sorting order is restored when there is a
    /// renderer.
    void ResetObjectStats(bool resetParent);

    static void Describe(Engine::Type<ObjectsData>& type) {
        type.Operation("ResetObjectStats", &ObjectsData::ResetObjectStats);
    }

private:
    glm::vec3 _originalPos{0}, _originalScale{1};
    glm::quat _originalRot{1, 0, 0, 0};
    Engine::Handle<Engine::Object> _originalParent;
    Engine::Handle<Engine::SpriteRenderer> _renderer;
    int _sortingOrder = 0;
};

}  // namespace SuperMarket
