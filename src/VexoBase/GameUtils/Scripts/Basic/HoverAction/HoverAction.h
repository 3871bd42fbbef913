#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameUtils::Scripts::Basic {
class Draggable;
class Container;
}  // namespace VexoBase::GameUtils::Scripts::Basic

namespace VexoBase::GameUtils::Scripts::Basic::HoverAction {

/// A tool's behaviour, on the object of a `Draggable` whose `isHover` is set. The draggable calls it: on every
/// press; on every drag step in which an accepting container lies under the tool; on every release, with the
/// container that accepted the drop or with none.
class HoverAction : public Engine::Component {
public:
    virtual void OnPointerDown(Draggable& draggable) = 0;
    virtual void OnDrag(Draggable& draggable, Container& container) = 0;
    virtual void OnPointerUp(Draggable& draggable, Container* container) = 0;

    static void Describe(Engine::Type<HoverAction>&) {}
};

}  // namespace VexoBase::GameUtils::Scripts::Basic::HoverAction
