#pragma once

#include "engine/base/Signal.h"
#include "engine/describe/Callback.h"
#include "engine/ui/controls/Selectable.h"

namespace engine
{

/// A number within a range, chosen from left to right. The fill and the handle travel across their parents' rectangles.
class Slider : public Selectable, public DragHandler
{
public:
    Slider() { pressedScale = hoverScale = 1.0f; }

    static void Describe(Description<Slider>& d);
    void OnEnable() override { ShowValue(); }
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

    float value() const { return current; }
    /// Clamps it to the range.
    void SetValue(float value, bool notify = true);
    float minValue() const { return min; }
    float maxValue() const { return max; }
    void SetRange(float minValue, float maxValue);

    Signal<float> onValueChanged;

private:
    void ShowValue();

    float current = 0.0f;
    float min = 0.0f;
    float max = 1.0f;
    bool wholeNumbers = false;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    Callback boundChange;
};

}
