#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace SuperMarket {

/// Gives the canvas on its object the main camera when it starts.
class AssignCamera : public Engine::Component {
public:
    void Start() override;
    static void Describe(Engine::Type<AssignCamera>&) {}
};

}  // namespace SuperMarket
