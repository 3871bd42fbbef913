#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

/// A scroll view: dragging on it moves `content` within `viewport` (its own rectangle when empty) along the allowed
/// axes. Let go, it glides on (`inertia`, slowing by `decelerationRate` a second) and springs back into range over
/// about `elasticity` seconds. A press must land on something of the view that stops it, usually an image over the
/// viewport. An item inside that takes drag events itself keeps them, so dragging it does not scroll the view.
class ScrollRect : public Component,
                   public PointerDownHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Event<glm::vec2> onValueChanged;  // the normalized position

    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0); }
    /// 0 to 1 on each axis: the left or bottom end at 0.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

    void LateUpdate() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    static void Describe(Type<ScrollRect>& type);

private:
    /// The content's and the view's rectangles in the content's parent's units.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    /// What the content must move by to be back in range after moving by `delta`.
    glm::vec2 Offset(glm::vec2 delta) const;
    glm::vec2 PointerInParent(const PointerEventData& e) const;
    void SetContentPosition(glm::vec2 p);

    bool dragging_ = false;
    glm::vec2 pointerStart_{0}, contentStart_{0};
    glm::vec2 velocity_{0}, previous_{0};
};

}  // namespace Engine
