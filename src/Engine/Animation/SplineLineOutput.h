#pragma once

#include "Engine/Animation/Spline.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

/// Writes a spline's polyline into the line renderer on its object, in world units.
class SplineLineOutput : public Component {
public:
    Handle<Spline> spline;

    void RefreshPoints();

    static void Describe(Type<SplineLineOutput>& type);
};

}  // namespace Engine
