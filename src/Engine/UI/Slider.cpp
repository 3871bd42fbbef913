/*
 * Maps a pointer position to a value and shows that value through the anchors of the fill and
 * handle rectangles. Presses and drags become a fraction along the track, then a value, and end in
 * Set, which limits it, updates the display and raises the event if asked. Start takes the same
 * path silently.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Object.h"

namespace Engine {
namespace {
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
int Axis(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
}  // namespace

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    // Sorted because std::clamp needs its lower bound first, while minValue may be the larger one
    // for a range that runs downwards.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value;
    value = v;
    // Runs even when the value is unchanged, so new limits or a new direction show too, and before
    // the event, so listeners find the display up to date.
    Show();
    if (changed && notify) onValueChanged(value);
}

float Slider::normalizedValue() const {
    // An empty range gives 0 instead of dividing by zero. Downward ranges work because the signs
    // cancel: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return maxValue == minValue ? 0.0f : std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

void Slider::Show() {
    float t = normalizedValue();
    int axis = Axis(direction);
    bool reversed = Reversed(direction);
    // The fill grows from the starting end: at 0.25 it spans 0 to 0.25, or 0.75 to 1 when
    // reversed.
    if (fillRect) {
        fillRect->anchorMin[axis] = reversed ? 1 - t : 0;
        fillRect->anchorMax[axis] = reversed ? 1 : t;
    }
    // Equal anchors make the handle a point on this axis, so it moves without stretching.
    if (handleRect) handleRect->anchorMin[axis] = handleRect->anchorMax[axis] = reversed ? 1 - t : t;
}

void Slider::FromPointer(const PointerEventData& e) {
    // The handle slides over its parent's rectangle; without a handle, over the slider's own.
    RectTransform* area = handleRect ? ParentRect(*handleRect) : object().GetComponent<RectTransform>();
    if (!area) return;
    glm::vec3 local = area->transform().InverseTransformPoint(e.worldPosition);
    Rect r = area->rect();
    int axis = Axis(direction);
    if (r.size[axis] <= 0) return;
    // A pointer beyond the track holds the end value. On a track from -50 to 50, a pointer at 25
    // gives 0.75, which a reversed slider turns into 0.25.
    float t = std::clamp((local[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f);
    SetNormalizedValue(Reversed(direction) ? 1 - t : t);
}

// Brings the initial value into range and places the fill and handle without raising the event.
void Slider::Start() { Set(value, false); }

void Slider::OnPointerDown(PointerEventData& e) {
    if (!interactable) return;
    // The override replaces the base handler, so selection has to be requested here.
    Selectable::OnPointerDown(e);
    FromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (interactable) FromPointer(e);
}

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Event("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue)
        .Operation("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

}  // namespace Engine
