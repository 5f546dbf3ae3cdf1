#pragma once

#include "core/Game.h"
#include "core/frame/IObserverModified.h"

namespace engine
{
class Slider;
}

namespace game
{

/// Prints a slider's bounds and its value.
class SliderWithValue final : public Component
{
public:
    static void Describe(Description<SliderWithValue>& d);

    void OnStart() override;
    const Ref<Slider>& slider() const { return sliderComponent; }
    void SetMinAndMaxValues(float min, float max);
    void UpdateText() const;

private:
    Ref<Slider> sliderComponent;
    Ref<Text> textMinValue;
    Ref<Text> textMaxValue;
    Ref<Text> textCurrentValue;
};

/// Sets the time scale to 2 to the power of its slider's value, and follows the scale when others set it.
class TimeScaleSliderController final : public Component, public IObserverModified<int>
{
public:
    static constexpr int framesBeforeUpdate = 2;

    static void Describe(Description<TimeScaleSliderController>& d);

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateByObservable(int key, float deltaTime) override;

private:
    Ref<Slider> slider;
    Ref<Text> timeScaleLabel;
};

}
