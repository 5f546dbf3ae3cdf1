#pragma once

#include "engine/math/Math.h"

#include <array>
#include <cstdint>

namespace engine
{

/// A generator (xorshift128) that gives the same numbers on every machine.
class Random
{
public:
    using State = std::array<std::uint32_t, 4>;

    /// Decides the game: which gem falls, where a dragonfly goes. Replays store its state.
    static Random& Play();
    /// For what only shows or sounds: particles, pitches, idle looks.
    static Random& Looks();
    /// For the manor's own life: which ambient scene plays, who plays it, how long a figure waits for another. Apart
    /// from the looks, so that a particle more or less does not change what the people of the manor do.
    static Random& Life();

    explicit Random(std::uint32_t seed = 0) { Seed(seed); }

    void Seed(std::uint32_t seed);
    const State& GetState() const { return state; }
    void SetState(const State& value) { state = value; }

    std::uint32_t Next();
    /// From min up to but not including max; min when they are equal.
    int Range(int min, int max);
    /// From min to max, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    /// A position in a list of this size.
    int Index(std::size_t size) { return Range(0, static_cast<int>(size)); }
    Vec2 InsideUnitCircle();

private:
    State state{};
};

}
