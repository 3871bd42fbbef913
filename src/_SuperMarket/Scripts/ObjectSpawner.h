#pragma once

#include <vector>

#include "Engine/Core/Routine.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace SuperMarket {

/// Lets a row of bodies fall when anything first enters its trigger: one after another, each is made dynamic and
/// pushed sideways by a random share of `_force` and down by `_force`. Later entries do nothing.
class ObjectSpawner : public Engine::Component {
public:
    static constexpr float kPauseMin = 0.01f, kPauseMax = 0.1f;  // seconds between two bodies

    float _minDeviation = 0, _maxDeviation = 0, _force = 0;
    std::vector<Engine::Handle<Engine::Rigidbody2D>> _bodies;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    bool processed() const { return _processed; }

    static void Describe(Engine::Type<ObjectSpawner>& type) {
        type.Field("_minDeviation", &ObjectSpawner::_minDeviation)
            .Field("_maxDeviation", &ObjectSpawner::_maxDeviation)
            .Field("_force", &ObjectSpawner::_force)
            .Field("_bodies", &ObjectSpawner::_bodies);
    }

private:
    Engine::Routine Release();
    bool _processed = false;
};

}  // namespace SuperMarket
