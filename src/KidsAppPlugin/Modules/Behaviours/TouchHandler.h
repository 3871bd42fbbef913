#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

/// A marker that data puts on objects that take touches.
class TouchHandler : public Engine::Component {
public:
    static void Describe(Engine::Type<TouchHandler>&) {}
};
