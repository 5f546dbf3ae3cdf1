/*
 * Keeps sliders and their labels in step. One class reprints its labels when the value or the
 * range changes. The other writes the time scale when its slider moves, and reads it back at a
 * fixed frame interval while enabled.
 */
#include "debug/widgets/Sliders.h"

#include "core/frame/UpdateManager.h"
#include "engine/describe/Description.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"

#include <fmt/format.h>

namespace game
{
namespace
{

void ShowTwoDecimals(const Ref<Text>& label, float value)
{
    // A label is optional; 1.5 prints as "1.50".
    if (label)
        label->text = fmt::format("{:.2f}", value);
}

}

void SliderWithValue::Describe(Description<SliderWithValue>& d)
{
    d.Field("sliderComponent", &SliderWithValue::sliderComponent);
    d.Field("textMinValue", &SliderWithValue::textMinValue);
    d.Field("textMaxValue", &SliderWithValue::textMaxValue);
    d.Field("textCurrentValue", &SliderWithValue::textCurrentValue);
}

void SliderWithValue::OnStart()
{
    UpdateText();
    sliderComponent->onValueChanged.Add(this, [this](float) { UpdateText(); });
}

void SliderWithValue::SetMinAndMaxValues(float min, float max)
{
    sliderComponent->SetRange(min, max);
    // New bounds must be printed even if the value stays the same.
    UpdateText();
}

void SliderWithValue::UpdateText() const
{
    ShowTwoDecimals(textMinValue, sliderComponent->minValue());
    ShowTwoDecimals(textMaxValue, sliderComponent->maxValue());
    ShowTwoDecimals(textCurrentValue, sliderComponent->value());
}

void TimeScaleSliderController::Describe(Description<TimeScaleSliderController>& d)
{
    d.Field("timeScaleLabel", &TimeScaleSliderController::timeScaleLabel);
}

void TimeScaleSliderController::OnWake()
{
    slider = GetComponent<Slider>();
    // The slider is logarithmic: -1 gives half speed, 0 normal speed and 2 four times the speed.
    slider->onValueChanged.Add(this, [](float value) { Time::SetScale(std::exp2(value)); });
}

void TimeScaleSliderController::OnEnable()
{
    UpdateManager::instance()->AddObserver(this, framesBeforeUpdate);
}

void TimeScaleSliderController::OnDisable()
{
    UpdateManager::instance()->RemoveObserver(this, framesBeforeUpdate);
}

void TimeScaleSliderController::UpdateByObservable(int /*key*/, float /*deltaTime*/)
{
    // The inverse of the handler in `OnWake`: a scale of 4 puts the slider at 2. Zero has no
    // finite logarithm, so a stopped time shows as the slider's lowest position.
    slider->SetValue(Time::Scale() > 0.0f ? std::log2(Time::Scale()) : slider->minValue(), false);
    ShowTwoDecimals(timeScaleLabel, Time::Scale());
}

}

template class engine::Registered<game::SliderWithValue>;
template class engine::Registered<game::TimeScaleSliderController>;
