/*
 * Decides whether a dropped or hovering item is accepted, and stores the accepted ones. Draggable
 * asks OnHandlingHoverObject while a tool is dragged and OnHandlingObject on release; both need
 * acceptObjects and a matching tag. Two collider handles carry the hover state, and Update ends
 * the hover once the colliders part. An accepted drop ends a running hover first, then starts the
 * placing, the scale, the rotation and the layer change before onHandleInteraction tells the
 * listeners.
 */
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"

#include "Engine/Tween/TransformTweens.h"
#include "Library/Extensions/Extensions.h"
#include "QRV/GameUtils/GameUtils.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"

namespace VexoBase::GameUtils::Scripts::Basic {
namespace {
// With the default animDuration of 0.5 s the jump waits 0.25 s before it starts.
constexpr float kJumpStartDelay = 0.5f;  // of animDuration
constexpr int kJumps = 1;
}  // namespace

void Container::Awake() {
    Entity::Awake();
    _selfCollider = interactionCollider();
    _hoverCollider = _selfCollider;
}

void Container::Update() {
    if (!IsHovered()) return;
    // The tool's collider may be destroyed during the hover. Its handle is then empty, which still
    // differs from the place's own collider, so the else branch below ends the hover.
    Engine::Collider2D* hover = _hoverCollider.get();
    Engine::Collider2D* self = _selfCollider.get();
    if (hover && self && QRV::GameUtils::Collider2DExtension::IsOverlapping(*hover, *self)) {
        OnHoverStayEvent();
    } else {
        // Raised before the handles are made equal again, so listeners still see IsHovered() as
        // true.
        OnHoverExitEvent();
        EndHover();
    }
}

void Container::EndHover() { _hoverCollider = _selfCollider; }

bool Container::OnHandlingObject(Draggable& draggable) {
    // A refusal changes nothing here, and the item goes on to ask the next place it overlaps.
    if (!acceptObjects || draggable.tagToCompare != tagToCompare) return false;
    if (IsHovered()) {
        OnHoverExitEvent();
        EndHover();
    }
    Engine::Object& item = draggable.object();
    // Placing comes first because it kills the item's running tweens; a scale or rotation started
    // earlier would be stopped with them.
    if (storageParent) PlaceItem(draggable);
    if (setScaleOnHandle) Engine::Tweens::Scale(item.transform(), glm::vec3(childLocalScale), scalingDuration);
    if (setRotationOnHandle) Engine::Tweens::LocalRotate(item.transform(), childLocalRotation, rotationDuration);
    // With `animate` the layer changes inside the placing animation, so without a storage parent it stays.
    if (setSortingLayer && !animate) draggable.GetSpriteRendererGroup()->SetSortingLayer(sortingLayer);
    // An animated placing is still under way at this point; onHandleTweenCompletion marks its end.
    onHandleInteraction(&item);
    return true;
}

void Container::PlaceItem(Draggable& draggable) {
    Engine::Object& item = draggable.object();
    // The parent changes before the local position is read, so the target and the tweens below are
    // in the storage parent's space.
    item.SetParent(storageParent.get(), true);
    if (!setPositionOnHandle) return;
    Engine::Transform& t = item.transform();
    // Stops the release move that Draggable::OnPointerUp has just started, which would otherwise
    // compete with the placing.
    Engine::Tweens::Kill(t);
    // Fixed positions are used in turn and wrap around: with three of them, index 4 gives 4 % 3 =
    // 1, the second one. An empty list falls back to the random range, which also avoids a modulo
    // by zero.
    glm::vec3 target =
        useFixedPositions && !fixedPositions.empty()
            ? fixedPositions[size_t(_positionIndex) % fixedPositions.size()]
            : Library::Extensions::Vector3Extension::Random(t.localPosition(), minStoragePosition, maxStoragePosition);
    ++_positionIndex;
    // Without animation the item is in place at once, and onHandleTweenCompletion is not raised.
    if (!animate) {
        t.SetLocalPosition(target);
        return;
    }
    // The tweens live with the item; the place may be gone by the time they end.
    Engine::Handle<Container> self(this);
    Engine::Handle<Draggable> placed(&draggable);
    auto setLayer = [self, placed] {
        if (self && self->setSortingLayer && placed)
            placed->GetSpriteRendererGroup()->SetSortingLayer(self->sortingLayer);
    };
    // The linear move changes the sorting layer when it ends, the jump when it starts.
    if (animationType == AnimationType::Linear) {
        Engine::Tweens::LocalMove(t, target, animDuration).OnComplete([self, setLayer] {
            setLayer();
            if (self) self->onHandleTweenCompletion();
        });
    } else {
        Engine::Transform* moved = &t;
        Engine::Tweens::LocalJump(t, target, jumpHeight, kJumps, animDuration)
            .SetDelay(animDuration * kJumpStartDelay)
            .OnStart(setLayer)
            .OnComplete([self, moved, target] {
                // Settles the item on the target itself, whatever position the last step of the
                // jump left.
                moved->SetLocalPosition(target);
                if (self) self->onHandleTweenCompletion();
            });
    }
}

bool Container::OnHandlingHoverObject(Draggable& draggable) {
    if (!acceptObjects || draggable.tagToCompare != tagToCompare) return false;
    // During a hover every matching tool gets true, but the first tool's collider stays the
    // tracked one and OnHoverEnterEvent is not raised again.
    if (IsHovered()) return true;
    // Stored before the event, so listeners already see the place as hovered.
    _hoverCollider = draggable.interactionCollider();
    OnHoverEnterEvent();
    return true;
}

void Container::ResetComponent() {
    // A fresh Container supplies the defaults, so the values in the header stay the single source
    // for them.
    Container defaults;
    acceptObjects = defaults.acceptObjects;
    setSortingLayer = false;
    sortingLayer.clear();
    storageParent = nullptr;
    onHandleInteraction = {};
    onHandleTweenCompletion = {};
    OnHoverEnterEvent = {};
    OnHoverStayEvent = {};
    OnHoverExitEvent = {};
    OnHoverInteractionEvent = {};
    setPositionOnHandle = defaults.setPositionOnHandle;
    useFixedPositions = false;
    fixedPositions.clear();
    minStoragePosition = maxStoragePosition = glm::vec3(0);
    animate = false;
    animationType = defaults.animationType;
    animDuration = defaults.animDuration;
    jumpHeight = defaults.jumpHeight;
    setScaleOnHandle = false;
    childLocalScale = defaults.childLocalScale;
    scalingDuration = defaults.scalingDuration;
    setRotationOnHandle = false;
    childLocalRotation = glm::vec3(0);
    rotationDuration = defaults.rotationDuration;
}

void Container::Describe(Engine::Type<Container>& type) {
    type.Base<Entity>()
        .Field("acceptObjects", &Container::acceptObjects)
        .Field("setSortingLayer", &Container::setSortingLayer)
        .Field("sortingLayer", &Container::sortingLayer)
        .Field("storageParent", &Container::storageParent)
        .Event("onHandleInteraction", &Container::onHandleInteraction)
        .Event("onHandleTweenCompletion", &Container::onHandleTweenCompletion)
        .Event("OnHoverEnterEvent", &Container::OnHoverEnterEvent)
        .Event("OnHoverStayEvent", &Container::OnHoverStayEvent)
        .Event("OnHoverExitEvent", &Container::OnHoverExitEvent)
        .Event("OnHoverInteractionEvent", &Container::OnHoverInteractionEvent)
        .Field("setPositionOnHandle", &Container::setPositionOnHandle)
        .Field("useFixedPositions", &Container::useFixedPositions)
        .Field("fixedPositions", &Container::fixedPositions)
        .Field("minStoragePosition", &Container::minStoragePosition)
        .Field("maxStoragePosition", &Container::maxStoragePosition)
        .Field("animate", &Container::animate)
        .Field("animationType", &Container::animationType)
        .Field("animDuration", &Container::animDuration)
        .Field("jumpHeight", &Container::jumpHeight)
        .Field("setScaleOnHandle", &Container::setScaleOnHandle)
        .Field("childLocalScale", &Container::childLocalScale)
        .Field("scalingDuration", &Container::scalingDuration)
        .Field("setRotationOnHandle", &Container::setRotationOnHandle)
        .Field("childLocalRotation", &Container::childLocalRotation)
        .Field("rotationDuration", &Container::rotationDuration)
        .Operation("SetAcceptObjects", &Container::SetAcceptObjects)
        .Operation("ResetComponent", &Container::ResetComponent);
}

}  // namespace VexoBase::GameUtils::Scripts::Basic
