#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Event.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Tween/Ease.h"
#include "VexoBase/GameUtils/Scripts/Basic/Entity.h"
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/HoverAction.h"
#include "VexoBase/GameUtils/Scripts/Basic/SpriteRendererGroup.h"

namespace VexoBase::GameUtils::Scripts::Basic {

/// How an item goes back after a refused drop.
enum class ObjectResetType { None = 0, ResetPosition = 1, ShakeAndResetPosition = 2 };

/// Where the forceps tools hold what they pick up, beside the tool.
enum class AnchorDirection {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

/// An item that the child drags and drops on places (`Container`) of the same `tagToCompare`. It follows the
/// finger with a lag, is drawn on the "Selection" layer while held, and goes back when every place refuses it.
///
/// States: idle; pressed; returning (`isDraggable` false until the return's last tween ends).
class Draggable : public Entity,
                  public Engine::PointerDownHandler,
                  public Engine::DragHandler,
                  public Engine::PointerUpHandler {
public:
    float dragDelay = 0.6f;  // each drag step and the release move last dragDelay x 0.5 s
    bool isDraggable = true;
    ObjectResetType onIncorrectHandle = ObjectResetType::ShakeAndResetPosition;
    float resetDuration = 0.5f;
    bool isHover = false;  // a tool: runs its hover action and checks places while dragged
    Engine::Event<> onPointerDownEvent, onDragEvent, onCorrectHandledEvent, onIncorrectHandledEvent, onPointerUpEvent,
        onHoverEvent;
    std::shared_ptr<Engine::AudioClip> correctFeedbackClip, incorrectFeedbackClip;
    bool playCorrectFeedbackSound = false, playIncorrectFeedbackSound = false;
    bool shouldScale = false;
    float draggingScale = 1;
    float scalingDuration = 0.5f;
    Engine::Ease scalingEase = Engine::Ease::InOutCubic;
    bool shouldRotate = false;
    float rotationAngle = 1;  // z degrees while held
    float rotationDuration = 0.5f;
    Engine::Ease rotationEase = Engine::Ease::InOutCubic;
    Engine::Handle<Engine::BoxCollider2D> boundingBox;  // the area to which the item is confined, if any

    /// The creation step: the entity's, then the reset listener and the bounds.
    void Awake() override;
    /// First activation: camera, feedback sounds, hover action, sprite group.
    void Start() override;

    void OnPointerDown(Engine::PointerEventData& eventData) final;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    void SetIsDraggable(bool value) { isDraggable = value; }
    void ResetPosition(ObjectResetType type, float duration);
    /// With `onIncorrectHandle`.
    void ResetPosition(float duration) { ResetPosition(onIncorrectHandle, duration); }
    /// Every setting back to its default, every event emptied, clips and bounds cleared.
    void ResetComponent();

    glm::vec3 InitialPos() const { return _initialPos; }
    SpriteRendererGroup* GetSpriteRendererGroup();
    bool IsPointerDown() const { return _isPointerDown; }

    static void Describe(Engine::Type<Draggable>& type);

protected:
    /// The pointer in the world at depth 0, through the item's camera.
    glm::vec3 PointerWorld(const Engine::PointerEventData& eventData) const;
    /// Where the item's pivot goes for that pointer: pointer plus grab offset, kept inside the bounds.
    glm::vec3 FollowTarget(const Engine::PointerEventData& eventData) const;

    Engine::Handle<Engine::Camera> _camera;
    std::string _prevSortingLayer;
    glm::vec3 _initialPos{0};
    float _initialRotation = 0;
    glm::vec3 _posDelta{0};
    Engine::Handle<SpriteRendererGroup> _spriteRendererGroup;
    glm::vec2 _boundsMin{0}, _boundsMax{0};
    bool _hasBounds = false;
    glm::vec3 _initialScale{1};
    bool _isPointerDown = false;
    Engine::Handle<HoverAction::HoverAction> _hoverAction;

private:
    void HandleMovementAndScale(float duration);
    void RestoreAfterReset();
    void ResetDuration() { ResetPosition(resetDuration); }
};

}  // namespace VexoBase::GameUtils::Scripts::Basic
