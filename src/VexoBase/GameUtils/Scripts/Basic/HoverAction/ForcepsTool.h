#pragma once

#include <glm/glm.hpp>
#include <string>

#include "Engine/Scene/Object.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/HoverAction.h"

namespace VexoBase::GameUtils::Scripts::Basic::HoverAction {

/// What both forceps tools share: pick an object out of a place tagged `pickContainerTag` while dragged over it,
/// and put it into a place tagged `dropContainerTag` on release, or back where it was. Empty or holding one.
class ForcepsTool : public HoverAction {
public:
    std::string pickContainerTag, dropContainerTag;
    glm::vec3 followOffset{0}, dropOffset{0};
    AnchorDirection anchorDirection = AnchorDirection::MiddleCenter;

    void OnPointerDown(Draggable& draggable) override;
    void OnDrag(Draggable& draggable, Container& container) override;
    void OnPointerUp(Draggable& draggable, Container* container) override;

    Engine::Object* HeldObject() const { return _holdingObjectTransform.get(); }

    static void Describe(Engine::Type<ForcepsTool>& type);

protected:
    /// The held object's local position beside the tool, before the follow offset.
    virtual glm::vec2 HoldingOffset(Draggable& tool, Engine::Object& held) const = 0;
    /// Whether the held object is drawn on the "Selection" layer while held.
    virtual bool LiftsSortingLayer() const = 0;

    Engine::Handle<Engine::Object> _holdingObjectTransform;
    Engine::Handle<Engine::Object> _holdingObjectParentTransform;
    glm::vec3 _holdingObjectInitialPosition{0};  // world
    Engine::Handle<SpriteRendererGroup> _spriteRendererGroup;
    std::string _prevSortingLayer;
};

/// Places the held object edge to edge with the tool, from the two touch colliders' bounds.
class ForcepsHoverAction : public ForcepsTool {
public:
    static void Describe(Engine::Type<ForcepsHoverAction>& type) { type.Base<ForcepsTool>(); }

protected:
    glm::vec2 HoldingOffset(Draggable& tool, Engine::Object& held) const override;
    bool LiftsSortingLayer() const override { return true; }
};

}  // namespace VexoBase::GameUtils::Scripts::Basic::HoverAction

namespace VexoBase::GameUtils::Scripts {

/// The older forceps: the held object is placed by the two sizes alone and its sorting layer is left alone.
class Forceps : public Basic::HoverAction::ForcepsTool {
public:
    static void Describe(Engine::Type<Forceps>& type) { type.Base<ForcepsTool>(); }

protected:
    glm::vec2 HoldingOffset(Basic::Draggable& tool, Engine::Object& held) const override;
    bool LiftsSortingLayer() const override { return false; }
};

}  // namespace VexoBase::GameUtils::Scripts
