#pragma once

#include "core/Game.h"
#include "engine/math/Random.h"

namespace game
{

/// An interval with both ends included; written [min, max] in content.
template <class Number>
struct RangeOf
{
    static RangeOf Read(const Data& data);

    float mid() const { return static_cast<float>(min + max) / 2.0f; }
    bool Contains(float value) const { return static_cast<float>(min) <= value && value <= static_cast<float>(max); }
    void SetMin(Number value) { min = value; }
    void SetMax(Number value) { max = value; }

    /// What only shows or sounds passes engine::Random::Looks().
    Number Random(engine::Random& generator = engine::Random::Play()) const
    {
        return generator.Range(min, std::is_integral_v<Number> ? max + 1 : max);
    }

    Number min{};
    Number max{};
};

using Range = RangeOf<float>;
using RangeInt = RangeOf<int>;

}
