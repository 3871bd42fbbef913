#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

/// The event system's pointer input: the one finger or the mouse, routed to the front-most handler as the pointer
/// rules say. The engine does that routing itself every frame; this component is where an event system's object
/// shows which input module it takes, so that scene data can ask for it and helpers can check for it.
class PointerInputModule : public Component {
public:
    static void Describe(Type<PointerInputModule>&) {}
};

}  // namespace Engine
