#pragma once

#include "core/Game.h"

namespace game
{

struct StringInt
{
    static void Describe(Description<StringInt>& d);
    static bool sortValueIncreasing(const StringInt& a, const StringInt& b) { return a.value < b.value; }
    /// By name, as a dictionary would: whatever the case.
    bool operator<(const StringInt& other) const;

    std::string name;
    int value = 0;
};

struct StringFloat
{
    static void Describe(Description<StringFloat>& d);

    std::string name;
    float value = 0.0f;
};

/// A weighted id.
struct IntFloat
{
    static void Describe(Description<IntFloat>& d);
    /// Turns the weights into percentages, draws a threshold up to the largest, and picks evenly among those that reach it.
    /// The list is not empty.
    static int RandomAsProbability(std::vector<IntFloat>& array);

    int id = 0;
    float value = 0.0f;
};

template <class T1, class T2>
struct Pair
{
    T1 First{};
    T2 Second{};
};

}
