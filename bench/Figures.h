#pragma once

#include <benchmark/benchmark.h>

#include <limits>
#include <string>

namespace bench
{

/// The figures of a benchmark, each with its budget, shown as its counters. When one is over, or is not a number at all,
/// the run fails by its label (`overBudget`), with all of them in its message.
class Figures
{
public:
    explicit Figures(benchmark::State& state) : state(state) {}
    Figures(const Figures&) = delete;
    Figures& operator=(const Figures&) = delete;
    ~Figures();

    void Add(const std::string& figure, double value, double budget = std::numeric_limits<double>::infinity());

private:
    benchmark::State& state;
    std::string over;
    std::string all;
};

}
