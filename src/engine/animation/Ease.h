#pragma once

namespace engine
{

/// How a change is spread over its time.
enum class Ease
{
    Linear,
    /// Holds the old value and jumps at the end.
    Step,
    SmoothStep,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased progress: exactly 0 up to ratio 0 and exactly 1 from ratio 1 on. It may overshoot in between.
float Evaluate(Ease ease, float ratio);

}
