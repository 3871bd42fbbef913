#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "VexoBase/GameUtils/Scripts/Basic/Entity.h"

namespace VexoBase::GameUtils::Scripts::Basic {

class Draggable;

enum class AnimationType { Linear = 0, Jump = 1 };

/// A place that accepts dropped items of its own `tagToCompare` and may store and place them. Idle, or hovered by
/// a tool (`_hoverCollider` differs from `_selfCollider`).
class Container : public Entity {
public:
    bool acceptObjects = true;
    bool setSortingLayer = false;
    std::string sortingLayer;
    Engine::Handle<Engine::Object> storageParent;        // none: accepted items stay where they were dropped
    Engine::Event<Engine::Object*> onHandleInteraction;  // with the accepted item
    Engine::Event<> onHandleTweenCompletion;
    Engine::Event<> OnHoverEnterEvent, OnHoverStayEvent, OnHoverExitEvent;
    Engine::Event<> OnHoverInteractionEvent;  // raised by the timer tool
    bool setPositionOnHandle = true;
    bool useFixedPositions = false;
    std::vector<glm::vec3> fixedPositions;  // local
    glm::vec3 minStoragePosition{0}, maxStoragePosition{0};
    bool animate = false;
    AnimationType animationType = AnimationType::Linear;
    float animDuration = 0.5f;
    float jumpHeight = 1;
    bool setScaleOnHandle = false;
    float childLocalScale = 0;
    float scalingDuration = 0.5f;
    bool setRotationOnHandle = false;
    glm::vec3 childLocalRotation{0};  // local Euler degrees
    float rotationDuration = 0.5f;

    /// The creation step: the entity's, then both hover colliders are its own interaction collider.
    void Awake() override;
    /// While hovered: stay while the tool's box meets its own, else exit.
    void Update() override;

    /// The drop rule, asked during an item's release: true accepts it (and places it) and stops the search.
    virtual bool OnHandlingObject(Draggable& draggable);
    /// The hover rule, asked while a tool is dragged over it.
    bool OnHandlingHoverObject(Draggable& draggable);
    void SetAcceptObjects(bool value) { acceptObjects = value; }
    /// Every setting back to its default, every event emptied, no fixed positions.
    void ResetComponent();
    bool IsHovered() const { return _hoverCollider.get() != _selfCollider.get(); }
    int PositionIndex() const { return _positionIndex; }

    static void Describe(Engine::Type<Container>& type);

protected:
    int _positionIndex = 0;
    Engine::Handle<Engine::Collider2D> _selfCollider;
    Engine::Handle<Engine::Collider2D> _hoverCollider;

private:
    void EndHover();
    void PlaceItem(Draggable& draggable);
};

}  // namespace VexoBase::GameUtils::Scripts::Basic
