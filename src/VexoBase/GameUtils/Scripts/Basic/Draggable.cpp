/*
 * Turns pointer events into a drag, asks the places under the item whether they take it, and sends
 * it back if none does. A press records the rest state and the grab offset, each drag event starts
 * a short move towards the pointer, and the release asks the overlapping containers in turn until
 * one accepts. A refusal raises onIncorrectHandledEvent, whose listener from Awake starts the
 * return. isDraggable is false during the return, which keeps the pointer handlers out until the
 * item is restored.
 */
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"

#include <algorithm>

#include "Engine/Tween/TransformTweens.h"
#include "Library/Extensions/Extensions.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/KitSoundInternal.h"
#include "VexoBase/GameUtils/Scripts/Basic/SortingLayers.h"

namespace VexoBase::GameUtils::Scripts::Basic {
namespace {

constexpr float kFollowTimeFactor = 0.5f;  // a drag step lasts dragDelay x this
constexpr float kShakeDegrees = 30;
constexpr float kShakeDuration = 0.5f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeElasticity = 5;

}  // namespace

void Draggable::Awake() {
    Entity::Awake();
    // Every refused drop reaches ResetPosition through this listener, with resetDuration and the
    // configured onIncorrectHandle.
    onIncorrectHandledEvent.AddListener([this] { ResetDuration(); }, lifetime());
    _hasBounds = bool(boundingBox);
    if (_hasBounds) {
        // The bounds are read once, here, so moving the box later does not move the area that
        // confines the item.
        auto [min, max] = boundingBox->bounds();
        glm::vec2 half(0);
        if (auto* touch = GetTouchCollider()) {
            auto [tmin, tmax] = touch->bounds();
            half = (tmax - tmin) * 0.5f;
        }
        // Shrinks the box by half the touch collider, so that the item's edge and not just its
        // pivot stays inside. A box from 0 to 10 and a collider 2 wide leave 1 to 9 for the pivot.
        // Without a touch collider the pivot may go right up to the edge.
        _boundsMin = min + half;
        _boundsMax = max - half;
    }
}

void Draggable::Start() {
    _camera = Engine::Camera::main();
    // The box has served its purpose once Awake has taken its bounds.
    if (_hasBounds && boundingBox) boundingBox->SetEnabled(false);
    // The two sound flags are read only here, so changing them after Start adds or removes no
    // sound. The clips are read when the event is raised and can still be exchanged.
    if (playCorrectFeedbackSound)
        onCorrectHandledEvent.AddListener([this] { KitSound::Play(correctFeedbackClip, KitSound::Feedback::Right); },
                                          lifetime());
    if (playIncorrectFeedbackSound)
        onIncorrectHandledEvent.AddListener(
            [this] { KitSound::Play(incorrectFeedbackClip, KitSound::Feedback::Wrong); }, lifetime());
    // Looked up only for tools; the pointer handlers therefore test both isHover and the handle
    // before they use it.
    if (isHover) _hoverAction = object().GetComponent<HoverAction::HoverAction>();
    GetSpriteRendererGroup();
}

// Finds the group on first use and keeps it in a handle. An object without one gets a new group
// filled from its children, so callers can use the result without a null check. If the group is
// destroyed, the next call looks for it or adds it again.
SpriteRendererGroup* Draggable::GetSpriteRendererGroup() {
    if (!_spriteRendererGroup) {
        _spriteRendererGroup = object().GetComponent<SpriteRendererGroup>();
        if (!_spriteRendererGroup) {
            auto* group = object().AddComponent<SpriteRendererGroup>();
            group->PopulateSpriteRenderersWithChildren();
            _spriteRendererGroup = group;
        }
    }
    return _spriteRendererGroup.get();
}

glm::vec3 Draggable::PointerWorld(const Engine::PointerEventData& eventData) const {
    // Falls back to the current main camera before Start has run or when the stored camera is
    // gone, and to the event's own world position when there is no camera.
    Engine::Camera* camera = _camera ? _camera.get() : Engine::Camera::main();
    glm::vec3 world =
        camera ? camera->ScreenToWorldPoint(eventData.position, Engine::Screen::size()) : eventData.worldPosition;
    world.z = 0;
    return world;
}

glm::vec3 Draggable::FollowTarget(const Engine::PointerEventData& eventData) const {
    // The pivot, not the finger, must stay inside the bounds: clamping the finger before adding the grab offset
    // would let an item picked up off-centre leave its box.
    glm::vec3 target = PointerWorld(eventData) + _posDelta;
    if (_hasBounds) {
        // std::clamp needs a lower limit that is not above the upper one. With a box from 0 to 2
        // and a collider 3 wide the limits are 1.5 and 0.5; the max raises the upper one to 1.5,
        // so the pivot is held at 1.5.
        target.x = std::clamp(target.x, _boundsMin.x, std::max(_boundsMin.x, _boundsMax.x));
        target.y = std::clamp(target.y, _boundsMin.y, std::max(_boundsMin.y, _boundsMax.y));
    }
    return target;
}

// Records everything the return needs before the press changes it. The tweens and the layer change
// come after that, otherwise the item would go back to its held look.
void Draggable::OnPointerDown(Engine::PointerEventData& eventData) {
    if (!isDraggable) return;
    _isPointerDown = true;
    _initialRotation = transform().eulerAngles().z;
    // Kept in the parent's space, which is why the return uses LocalMove while the drag uses Move.
    _initialPos = transform().localPosition();
    _initialScale = transform().localScale();
    SpriteRendererGroup* group = GetSpriteRendererGroup();
    // Must be read before the next line, or the return would leave the item on the selection
    // layer.
    _prevSortingLayer = group->SortingLayer();
    group->SetSortingLayer(SortingLayers::Selection);
    // Keeps the grabbed point under the finger: an item at x 3 pressed at x 2 gives an offset of
    // 1, so a pointer at x 5 sends it to x 6. The pointer's depth is 0, so the offset also carries
    // the item's own z.
    _posDelta = transform().position() - PointerWorld(eventData);
    onPointerDownEvent();
    if (isHover && _hoverAction) _hoverAction->OnPointerDown(*this);
    if (shouldRotate)
        Engine::Tweens::Rotate(transform(), {0, 0, rotationAngle}, rotationDuration).SetEase(rotationEase);
    if (shouldScale)
        Engine::Tweens::Scale(transform(), glm::vec3(draggingScale, draggingScale, 1), scalingDuration)
            .SetEase(scalingEase);
}

void Draggable::OnDrag(Engine::PointerEventData& eventData) {
    // A drag without an accepted press has no grab offset or rest state to work with.
    if (!isDraggable || !_isPointerDown) return;
    onDragEvent();
    // With the default dragDelay of 0.6 each step lasts 0.3 s, which gives the lag behind the
    // finger.
    Engine::Tweens::Move(transform(), FollowTarget(eventData), dragDelay * kFollowTimeFactor)
        .SetEase(Engine::Ease::OutBack);
    if (!isHover) return;
    for (Container* container : OverlappingEntities<Container>()) {
        // The first place that accepts the tool ends the search. A place that is already hovered
        // answers true again, so the hover action and onHoverEvent run on each drag event over it,
        // not only on entry.
        if (!container->OnHandlingHoverObject(*this)) continue;
        if (_hoverAction) _hoverAction->OnDrag(*this, *container);
        onHoverEvent();
        break;
    }
}

void Draggable::OnPointerUp(Engine::PointerEventData& eventData) {
    if (!isDraggable || !_isPointerDown) return;
    _isPointerDown = false;
    // Ends the drag step still running, so that the release move is the only one pulling at the
    // item. This must come before the places are asked, because an accepting container starts its
    // own tweens on the item.
    Engine::Tweens::Kill(transform());
    Engine::Tweens::Move(transform(), FollowTarget(eventData), dragDelay * kFollowTimeFactor)
        .SetEase(Engine::Ease::Linear);
    Engine::Handle<Container> accepted;
    for (Container* container : OverlappingEntities<Container>()) {
        // The handle is taken before the call because the place's listeners run inside it and may
        // destroy the place.
        Engine::Handle<Container> asked(container);
        if (container->OnHandlingObject(*this)) {
            accepted = asked;
            break;
        }
    }
    // Raised after the places have answered but before the result is announced.
    onPointerUpEvent();
    if (accepted) {
        onCorrectHandledEvent();
        if (isHover && _hoverAction) _hoverAction->OnPointerUp(*this, accepted.get());
    } else {
        // The return has already been started by the listener from Awake when the hover action is
        // told, with a null place, that the drop failed.
        onIncorrectHandledEvent();
        if (isHover && _hoverAction) _hoverAction->OnPointerUp(*this, nullptr);
    }
}

// Starts the way back for the given type. Dragging is blocked first and released by the last step
// of each case, so a new press cannot record a half-returned position as the rest position.
void Draggable::ResetPosition(ObjectResetType type, float duration) {
    isDraggable = false;
    switch (type) {
        // The move starts only when the shake has ended: with a duration of 0.5 s the item is home
        // after 0.5 + 0.5 = 1 s.
        case ObjectResetType::ShakeAndResetPosition:
            Engine::Tweens::Kill(transform());
            Engine::Tweens::PunchRotation(transform(), {0, 0, kShakeDegrees}, kShakeDuration, kShakeVibrato,
                                          kShakeElasticity)
                .SetEase(Engine::Ease::InOutSine)
                .OnComplete([this, duration] { HandleMovementAndScale(duration); });
            break;
        case ObjectResetType::ResetPosition:
            Engine::Tweens::Kill(transform());
            HandleMovementAndScale(duration);
            break;
        // The item stays where it was dropped. Only the layer, scale and rotation go back, and
        // dragging is allowed again after the scaling time, or with a delay of 0 if there is no
        // scaling.
        case ObjectResetType::None:
            GetSpriteRendererGroup()->SetSortingLayer(_prevSortingLayer);
            Library::Extensions::BehaviourExtensions::Invoke(
                *this, [this] { isDraggable = true; }, shouldScale ? scalingDuration : 0);
            if (shouldScale) Engine::Tweens::Scale(transform(), _initialScale, scalingDuration).SetEase(scalingEase);
            if (shouldRotate)
                Engine::Tweens::Rotate(transform(), {0, 0, _initialRotation}, rotationDuration).SetEase(rotationEase);
            break;
    }
}

void Draggable::HandleMovementAndScale(float duration) {
    // Whichever of the move and the scale ends last gives the item back.
    const bool scaleEndsLast = shouldScale && duration <= scalingDuration;
    // Exactly one of the two completions restores the item. With a move of 0.5 s and a scale of
    // 0.5 s the tie goes to the scale; with a move of 0.8 s the move does it. Without scaling it
    // is always the move.
    Engine::Tweens::LocalMove(transform(), _initialPos, duration)
        .SetEase(Engine::Ease::InOutSine)
        .OnComplete([this, scaleEndsLast] {
            if (!scaleEndsLast) RestoreAfterReset();
        });
    if (shouldRotate)
        Engine::Tweens::Rotate(transform(), {0, 0, _initialRotation}, rotationDuration).SetEase(rotationEase);
    if (shouldScale)
        Engine::Tweens::Scale(transform(), _initialScale, scalingDuration)
            .SetEase(scalingEase)
            .OnComplete([this, scaleEndsLast] {
                if (scaleEndsLast) RestoreAfterReset();
            });
}

// Undoes the layer change of OnPointerDown and the block set by ResetPosition.
void Draggable::RestoreAfterReset() {
    GetSpriteRendererGroup()->SetSortingLayer(_prevSortingLayer);
    isDraggable = true;
}

void Draggable::ResetComponent() {
    // The plain settings are copied from a fresh Draggable, so a default changed in the header
    // takes effect here too.
    Draggable defaults;
    dragDelay = defaults.dragDelay;
    isDraggable = defaults.isDraggable;
    onIncorrectHandle = defaults.onIncorrectHandle;
    resetDuration = defaults.resetDuration;
    isHover = false;
    onPointerDownEvent = {};
    onDragEvent = {};
    onCorrectHandledEvent = {};
    onIncorrectHandledEvent = {};
    onPointerUpEvent = {};
    onHoverEvent = {};
    correctFeedbackClip = incorrectFeedbackClip = nullptr;
    playCorrectFeedbackSound = playIncorrectFeedbackSound = false;
    shouldScale = false;
    draggingScale = defaults.draggingScale;
    scalingDuration = defaults.scalingDuration;
    scalingEase = defaults.scalingEase;
    shouldRotate = false;
    rotationAngle = defaults.rotationAngle;
    rotationDuration = defaults.rotationDuration;
    rotationEase = defaults.rotationEase;
    boundingBox = nullptr;
    // FollowTarget tests this flag and not the box, so clearing the box alone would leave the old
    // limits in force.
    _hasBounds = false;
}

// ResetPosition has two overloads, so its address alone would be ambiguous. The cast picks the one
// that takes only a duration and uses onIncorrectHandle.
void Draggable::Describe(Engine::Type<Draggable>& type) {
    type.Base<Entity>()
        .Field("dragDelay", &Draggable::dragDelay)
        .Field("isDraggable", &Draggable::isDraggable)
        .Field("onIncorrectHandle", &Draggable::onIncorrectHandle)
        .Field("resetDuration", &Draggable::resetDuration)
        .Field("isHover", &Draggable::isHover)
        .Event("onPointerDownEvent", &Draggable::onPointerDownEvent)
        .Event("onDragEvent", &Draggable::onDragEvent)
        .Event("onCorrectHandledEvent", &Draggable::onCorrectHandledEvent)
        .Event("onIncorrectHandledEvent", &Draggable::onIncorrectHandledEvent)
        .Event("onPointerUpEvent", &Draggable::onPointerUpEvent)
        .Event("onHoverEvent", &Draggable::onHoverEvent)
        .Field("correctFeedbackClip", &Draggable::correctFeedbackClip)
        .Field("incorrectFeedbackClip", &Draggable::incorrectFeedbackClip)
        .Field("playCorrectFeedbackSound", &Draggable::playCorrectFeedbackSound)
        .Field("playIncorrectFeedbackSound", &Draggable::playIncorrectFeedbackSound)
        .Field("shouldScale", &Draggable::shouldScale)
        .Field("draggingScale", &Draggable::draggingScale)
        .Field("scalingDuration", &Draggable::scalingDuration)
        .Field("scalingEase", &Draggable::scalingEase)
        .Field("shouldRotate", &Draggable::shouldRotate)
        .Field("rotationAngle", &Draggable::rotationAngle)
        .Field("rotationDuration", &Draggable::rotationDuration)
        .Field("rotationEase", &Draggable::rotationEase)
        .Field("boundingBox", &Draggable::boundingBox)
        .Operation("SetIsDraggable", &Draggable::SetIsDraggable)
        .Operation("ResetPosition", static_cast<void (Draggable::*)(float)>(&Draggable::ResetPosition))
        .Operation("ResetComponent", &Draggable::ResetComponent);
}

}  // namespace VexoBase::GameUtils::Scripts::Basic
