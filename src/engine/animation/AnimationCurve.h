#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/math/Math.h"

namespace engine
{

class Data;

/// A number over time.
///
/// Written as a number, an ease from 0 to 1 ("OutBack"), values spread evenly from time 0 to 1 ([0, 1, 0]),
/// or keys ([[0, 0], [0.3, 1, "OutQuad"]]).
struct AnimationCurve
{
    static AnimationCurve Read(const Data& data);
    static AnimationCurve Constant(float value) { return {{{0, value}}}; }
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue)
    {
        return {{{startTime, startValue}, {endTime, endValue, Ease::SmoothStep}}};
    }

    /// 0 without keys.
    float Evaluate(float time) const { return empty() ? 0 : Interpolate(keys, time); }
    /// The time of the last key.
    float Duration() const { return empty() ? 0 : keys.back().time; }
    bool empty() const { return keys.empty(); }

    std::vector<Keyframe<float>> keys;
};

/// A colour over time, written like a curve: ["#ffffff", "#ff800000"] or [[0, "#ffffff"], [0.2, "#ff8000"]].
/// With its alpha apart: {"colors": [[0.5, "#ff0000"], [1, "#ff00c3"]], "alphas": [[0, 1], [1, 0]]}.
struct Gradient
{
    static Gradient Read(const Data& data);

    /// White without keys.
    Color Evaluate(float time) const
    {
        const Color color = keys.empty() ? Color::White() : Interpolate(keys, time);
        return alphaKeys.empty() ? color : color.WithAlpha(Interpolate(alphaKeys, time));
    }

    std::vector<Keyframe<Color>> keys;
    /// When there are any, they give the alpha, and the colour keys only the colour.
    std::vector<Keyframe<float>> alphaKeys;
};

}
