#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::Core::Scripts {

/// Deals the world positions of its objects out among them at random.
class PositionShuffler : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::Object>> transforms;
    bool shuffleAtAwake = true;

    void Awake() override;
    void Shuffle();

    static void Describe(Engine::Type<PositionShuffler>& type);

private:
    std::vector<Engine::Handle<Engine::Object>> _transforms;
};

/// Deals the world positions of its direct children (inactive ones too) out among them, once, on creation.
class ChildrenPositionShuffler : public Engine::Component {
public:
    bool shuffleAtAwake = true;

    void Awake() override;

    static void Describe(Engine::Type<ChildrenPositionShuffler>& type);

private:
    void Shuffle();

    std::vector<Engine::Transform*> _childrenTransforms;
};

}  // namespace VexoBase::Core::Scripts
