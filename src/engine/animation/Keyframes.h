#pragma once

#include "engine/animation/Ease.h"

#include <algorithm>
#include <vector>

namespace engine
{

class Data;

template <class T>
struct Keyframe
{
    float time = 0;
    T value{};
    /// How the value arrives here from the key before.
    Ease ease = Ease::Linear;
};

/// Reads the keys of a curve or a clip's track, leaving their values unread: [[time, value, "Ease"], ...], a list of values
/// to spread evenly over the length, or one value.
std::vector<Keyframe<Data>> ReadKeys(const Data& data, float length, Ease defaultEase);

/// The two keys round a moment, and the eased progress from the one to the other.
struct KeySpan
{
    size_t from = 0;
    size_t to = 0;
    float ratio = 0;
};

/// The keys must be in order of time, and at least one. Before the first and after the last, that key holds.
template <class T>
KeySpan FindKeys(const std::vector<Keyframe<T>>& keys, float time)
{
    const auto next = static_cast<size_t>(std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time) - keys.begin());
    if (next == 0)
        return {};
    if (next == keys.size())
        return {next - 1, next - 1};
    const float start = keys[next - 1].time;
    return {next - 1, next, Evaluate(keys[next].ease, (time - start) / (keys[next].time - start))};
}

template <class T>
T Interpolate(const std::vector<Keyframe<T>>& keys, float time)
{
    const auto [from, to, ratio] = FindKeys(keys, time);
    return keys[from].value + (keys[to].value - keys[from].value) * ratio;
}

}
