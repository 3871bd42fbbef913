#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

/// A value from `minValue` to `maxValue` that a press or a drag sets from where the pointer is along the handle's
/// parent rectangle (or its own). The fill stretches to the value and the handle stands at it.
class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0, maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Event<float> onValueChanged;

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as 0 to 1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void Start() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    static void Describe(Type<Slider>& type);

private:
    void Set(float v, bool notify);
    void FromPointer(const PointerEventData& e);
    void Show();
};

}  // namespace Engine
