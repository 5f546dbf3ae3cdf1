/*
 * Draws repeatable numbers from four words of state, which Seed fills and Next advances for all
 * the other draws. The shared generators start from fixed seeds on first use and keep separate
 * states, so drawing from one leaves the others' sequences alone. The number and order of draws
 * decide what follows.
 */
#include "engine/math/Random.h"

namespace engine
{

Random& Random::Play()
{
    static Random generator(1);
    return generator;
}

Random& Random::Looks()
{
    static Random generator(2);
    return generator;
}

Random& Random::Life()
{
    static Random generator(3);
    return generator;
}

void Random::Seed(std::uint32_t seed)
{
    // SplitMix64 spreads the seed, so that neighbouring seeds give unrelated games.
    std::uint64_t counter = seed;
    for (auto& word : state)
    {
        std::uint64_t mixed = counter += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
        word = static_cast<std::uint32_t>(mixed >> 32);
    }
}

std::uint32_t Random::Next()
{
    const std::uint32_t t = state[0] ^ state[0] << 11;
    state = {state[1], state[2], state[3], state[3] ^ state[3] >> 19 ^ t ^ t >> 8};
    return state[3];
}

int Random::Range(int min, int max)
{
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0)
        return min;
    // Scales 32 random bits to the span: with a span of 6, a draw of 0x80000000 gives 3.
    const auto offset = static_cast<std::int64_t>(std::uint64_t{Next()} * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    // With max below min it counts down: Range(5, 2) gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max)
{
    return Lerp(min, max, Value());
}

float Random::Value()
{
    // A float holds 24 bits exactly.
    constexpr std::uint32_t top = (1u << 24) - 1;
    return static_cast<float>(Next() >> 8) / static_cast<float>(top);
}

Vec2 Random::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2.0f * pi);
    // Without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}
