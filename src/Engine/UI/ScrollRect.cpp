/*
 * Moves a content rectangle under a view by changing its anchored position, with dragging, gliding
 * and springing back. Pointer handlers record where a drag began and place the content directly,
 * while LateUpdate measures the drag's speed and, once the drag ends, uses that speed to carry on.
 * Bounds and pointer positions are compared in the units of the content's parent, which are also
 * those of the anchored position. Position changes go through SetContentPosition, which keeps
 * locked axes still and raises the event.
 */
#include "Engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {

constexpr float kStopSpeed = 1;        // units a second below which gliding stops
constexpr float kVelocityFollow = 10;  // how fast the measured speed follows the drag, per second
constexpr float kRubber = 0.55f;       // how stiffly an over-drag resists
constexpr float kSlack = 0.01f;        // units out of range that count as in range (rounding)

// Resistance past the end: the further out, the less it moves.
float Rubber(float over, float view) {
    if (view <= 0) return 0;
    // The result nears `view` but never reaches it: with a view of 100, 50 units past the end
    // shows as about 21.6.
    return (1 - 1 / (std::abs(over) * kRubber / view + 1)) * view * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` that arrives in about `time`.
float SmoothDamp(float current, float target, float& speed, float time, float dt) {
    // Keeps the division below finite when `time` is zero.
    time = std::max(0.0001f, time);
    float omega = 2 / time, x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side; landing on it exactly
    // prevents oscillation.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

// Converts the four corners one by one, so a rotated rectangle yields its axis-aligned bounding
// box. A null `space` means world units.
Rect BoundsIn(const RectTransform& rt, const Transform* space) {
    auto corners = rt.GetWorldCorners();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& c : corners) {
        glm::vec2 p = space ? glm::vec2(space->InverseTransformPoint(c)) : glm::vec2(c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

}  // namespace

// Needs `content` to be set; callers check it first.
Rect ScrollRect::ContentBounds() const {
    Object* parent = content->object().parent();
    return BoundsIn(*content, parent ? &parent->transform() : nullptr);
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = viewport ? viewport.get() : object().GetComponent<RectTransform>();
    Object* parent = content->object().parent();
    // With no view rectangle the content is its own view, which leaves no room to scroll.
    if (!view) return ContentBounds();
    return BoundsIn(*view, parent ? &parent->transform() : nullptr);
}

// `delta` counts from the content's present pose, because the bounds are read from there. An axis
// that is locked or in range gives 0.
glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    glm::vec2 out(0);
    if (movementType == MovementType::Unrestricted || !content) return out;
    Rect c = ContentBounds(), v = ViewBounds();
    c.min += delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float lo = c.min[axis], hi = c.max()[axis];
        // Content smaller than the view may not leave it: it grows about its pivot for the test.
        float excess = v.size[axis] - c.size[axis];
        // The grown range is as long as the view, so the pivot decides where small content rests.
        // In a view from 0 to 100, content from 60 to 100 with pivot 0.5 grows to 30 to 130 and
        // gets -30, which centres it at 30 to 70. With pivot 1 it grows to 0 to 100 and stays at
        // the top.
        if (excess > 0) {
            lo -= excess * content->pivot[axis];
            hi += excess * (1 - content->pivot[axis]);
        }
        if (lo > v.min[axis] + kSlack)
            out[axis] = v.min[axis] - lo;
        else if (hi < v.max()[axis] - kSlack)
            out[axis] = v.max()[axis] - hi;
    }
    return out;
}

glm::vec2 ScrollRect::PointerInParent(const PointerEventData& e) const {
    Object* parent = content->object().parent();
    return parent ? glm::vec2(parent->transform().InverseTransformPoint(e.worldPosition)) : glm::vec2(e.worldPosition);
}

// Locked axes keep their present value, whatever the caller asks for.
void ScrollRect::SetContentPosition(glm::vec2 p) {
    if (!horizontal) p.x = content->anchoredPosition.x;
    if (!vertical) p.y = content->anchoredPosition.y;
    // An unchanged position raises no event.
    if (p == content->anchoredPosition) return;
    // The content's local position moves with the anchored one, in the same parent units.
    content->anchoredPosition = p;
    // Must come before the event, since normalizedPosition() reads the bounds from the updated
    // pose.
    content->ForceUpdate();
    onValueChanged(normalizedPosition());
}

// With a view from 0 to 100 and content from -50 to 250, the result is 50 / 200 = 0.25. It is not
// clamped, so over-dragged content reports values outside 0 to 1. An axis whose content fits
// reports 0.
glm::vec2 ScrollRect::normalizedPosition() const {
    if (!content) return glm::vec2(0);
    Rect c = ContentBounds(), v = ViewBounds();
    glm::vec2 out(0);
    for (int axis = 0; axis < 2; ++axis)
        if (c.size[axis] > v.size[axis]) out[axis] = (v.min[axis] - c.min[axis]) / (c.size[axis] - v.size[axis]);
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
    if (!content) return;
    Rect c = ContentBounds(), v = ViewBounds();
    glm::vec2 target = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        float room = c.size[axis] - v.size[axis];
        if (room <= 0) continue;
        // The inverse of normalizedPosition(): 0.25 with 200 units of room puts the content's
        // lower edge 50 below the view's.
        float wantedMin = v.min[axis] - std::clamp(p[axis], 0.0f, 1.0f) * room;
        target[axis] += wantedMin - c.min[axis];
    }
    SetContentPosition(target);
    // Keeps this jump from being measured as drag speed in the next LateUpdate.
    previous_ = content->anchoredPosition;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Runtime::Current().unscaledDeltaTime();
    // The measured speed is divided by dt, so a frame without elapsed time is skipped.
    if (dt <= 0) return;
    content->ForceUpdate();  // the bounds below read its pose, which the layout pass would set only later
    glm::vec2 pos = content->anchoredPosition;
    if (!dragging_) {
        glm::vec2 offset = Offset(glm::vec2(0));
        if (offset != glm::vec2(0) || velocity_ != glm::vec2(0)) {
            for (int axis = 0; axis < 2; ++axis) {
                // Axes are handled separately: one can spring back while the other still glides.
                if (movementType == MovementType::Elastic && offset[axis] != 0) {
                    float speed = velocity_[axis];
                    pos[axis] = SmoothDamp(pos[axis], pos[axis] + offset[axis], speed, elasticity, dt);
                    velocity_[axis] = std::abs(speed) < kStopSpeed ? 0 : speed;
                } else if (inertia) {
                    // The power makes slowing independent of the frame rate: at a rate of 0.135, a
                    // speed of 1000 falls to 135 after one second, however many frames that took.
                    velocity_[axis] *= std::pow(decelerationRate, dt);
                    if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0;
                    pos[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0;
                }
            }
            // The content has not moved yet, so the planned move is passed as the delta and any
            // overshoot is taken off before it is shown.
            if (movementType == MovementType::Clamped) pos += Offset(pos - content->anchoredPosition);
            SetContentPosition(pos);
        }
    } else if (inertia) {
        glm::vec2 measured = (pos - previous_) / dt;
        // Blends towards the measured speed, so one uneven frame does not decide the glide, and a
        // finger held still before release lets the speed die away. The cap at 1 stops long frames
        // from overshooting the measurement.
        velocity_ += (measured - velocity_) * std::min(1.0f, dt * kVelocityFollow);
    }
    previous_ = content->anchoredPosition;
}

// A press stops a running glide even when no drag follows.
void ScrollRect::OnPointerDown(PointerEventData&) { velocity_ = glm::vec2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    dragging_ = true;
    velocity_ = glm::vec2(0);
    // From where the finger went down, so that the content follows it exactly.
    PointerEventData start = e;
    // Works on a copy, leaving the event's own position alone. Without a main camera the drag
    // starts from the event's current position.
    if (Camera* camera = Camera::main())
        start.worldPosition = camera->ScreenToWorldPoint(e.pressPosition, Screen::size());
    pointerStart_ = PointerInParent(start);
    contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    // Computed from the start of the drag rather than added up per event, so the resistance below
    // always acts on the raw pointer distance.
    glm::vec2 pos = contentStart_ + PointerInParent(e) - pointerStart_;
    glm::vec2 offset = Offset(pos - content->anchoredPosition);
    if (movementType == MovementType::Clamped) pos += offset;
    // Takes the full correction back to the edge, then adds the resisted part: 50 past the end of
    // a 100 view has offset -50, moves by -50 + 21.6 and ends 21.6 past.
    if (movementType == MovementType::Elastic) {
        Rect v = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) pos[axis] += offset[axis] - Rubber(offset[axis], v.size[axis]);
    }
    SetContentPosition(pos);
}

// The speed gathered during the drag stays, and the next LateUpdate glides or springs from it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::Describe(Type<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Event("onValueChanged", &ScrollRect::onValueChanged)
        .Operation("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Operation("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
        .Operation("StopMovement", &ScrollRect::StopMovement);
}

}  // namespace Engine
