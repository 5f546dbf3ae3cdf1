/*
 * Checks how measured figures become failures: against a budget, over repetitions, and when
 * another process hands them back. The two table tests send their cases through FailureOf, which
 * registers a benchmark, runs it alone and returns its first failure. Registrations last for the
 * whole process, so each case has its own name and each run a filter.
 */
#include "bench/Figures.h"
#include "bench/Alone.h"
#include "bench/BudgetReporter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <limits>
#include <sstream>
#include <sys/wait.h>

namespace
{

/// Runs `measure` as a benchmark of its own and gives what the run failed with: empty when it passed.
std::string FailureOf(const std::string& name, std::function<void(benchmark::State&)> measure)
{
    // `measure` is copied because the registration outlives this call. The tests' lambdas capture
    // their locals by reference, which holds since the benchmark is run below, before they go.
    benchmark::RegisterBenchmark(name.c_str(), [measure](benchmark::State& state) {
        for ([[maybe_unused]] auto _ : state)
            benchmark::DoNotOptimize(state.iterations());
        measure(state);
    })->Iterations(1);
    std::ostringstream shown;
    benchmark::ConsoleReporter console(benchmark::ConsoleReporter::OO_None);
    bench::BudgetReporter reporter(&console);
    reporter.SetOutputStream(&shown);
    reporter.SetErrorStream(&shown);
    // The library appends "/iterations:1", and the slash closes the name: without it
    // "FiguresTest/Over" would also pick "FiguresTest/OverABudgetOfNone".
    EXPECT_EQ(benchmark::RunSpecifiedBenchmarks(&reporter, "^" + name + "/"), 1u) << name;
    return reporter.Failures().empty() ? "" : reporter.Failures().front();
}

}

TEST(BenchBudgets, AFigureOverItsBudgetOrNotANumberFailsItsBenchmarkWithEveryFigureNamed)
{
    const struct
    {
        const char* name;
        double value;
        // Infinity means no budget. A value equal to its budget passes, and a budget of 0 leaves
        // the percentage out of the message, as there is nothing to divide by.
        double budget;
        // A part of the expected message; empty where the benchmark has to pass. NaN has a message
        // of its own, since it compares as neither over nor under a budget.
        const char* failure;
    } cases[] = {
        {"Within", 1.0, 1.5, ""},
        {"AtItsBudget", 1.5, 1.5, ""},
        {"WithoutABudget", 1e9, std::numeric_limits<double>::infinity(), ""},
        {"Over", 2.0, 1.5, "frame_ratio=2 is over its budget of 1.5 by 0.5 (33 %)"},
        {"OverABudgetOfNone", 1.0, 0.0, "frame_ratio=1 is over its budget of 0 by 1"},
        {"NotANumber", std::nan(""), 1.5, "frame_ratio is not a number"},
        {"NotANumberWithoutABudget", std::nan(""), std::numeric_limits<double>::infinity(), "frame_ratio is not a number"},
    };
    for (const auto& each : cases)
    {
        const std::string failure = FailureOf(std::string("FiguresTest/") + each.name, [&](benchmark::State& state) {
            bench::Figures figures(state);
            // Has no budget and can't fail; it is here to show that a failure names the other
            // figures as well.
            figures.Add("floor_ms", 3.0);
            figures.Add("frame_ratio", each.value, each.budget);
        });
        if (*each.failure == 0)
            EXPECT_EQ(failure, "") << each.name;
        else
        {
            EXPECT_THAT(failure, testing::HasSubstr(each.failure)) << each.name;
            EXPECT_THAT(failure, testing::HasSubstr("floor_ms=3.00")) << each.name << ": every figure is in the message";
        }
    }
}

TEST(BenchBudgets, ARepetitionOverItsBudgetFailsTheRunAndTheOthersAreStillSummedUp)
{
    // The first repetition over its budget, as a first run that warms the caches may be; the library sums up the rest.
    int repetition = 0;
    benchmark::RegisterBenchmark("FiguresTest/Repeated",
                                 [&repetition](benchmark::State& state) {
                                     for ([[maybe_unused]] auto _ : state)
                                         benchmark::DoNotOptimize(state.iterations());
                                     bench::Figures figures(state);
                                     // Gives 2, 1 and 1 against a budget of 1.5, so just the first
                                     // repetition fails.
                                     figures.Add("frame_ms", repetition++ == 0 ? 2.0 : 1.0, 1.5);
                                 })
        ->Iterations(1)
        ->Repetitions(3);
    std::ostringstream shown;
    benchmark::ConsoleReporter console(benchmark::ConsoleReporter::OO_None);
    bench::BudgetReporter reporter(&console);
    reporter.SetOutputStream(&shown);
    reporter.SetErrorStream(&shown);
    // The three repetitions count as one benchmark.
    EXPECT_EQ(benchmark::RunSpecifiedBenchmarks(&reporter, "^FiguresTest/Repeated/"), 1u);
    // An ASSERT, because front() below needs an element.
    ASSERT_EQ(reporter.Failures().size(), 1u) << shown.str();
    EXPECT_THAT(reporter.Failures().front(), testing::HasSubstr("over budget: frame_ms=2 is over its budget of 1.5"));
    EXPECT_THAT(shown.str(), testing::HasSubstr("_median")) << "the repetitions are summed up";
    std::ostringstream errors;
    EXPECT_EQ(reporter.ExitStatus(errors), 1);
}

TEST(BenchBudgets, WhatAProcessOfItsOwnHandsBackFailsTheRunWhereItFailedOrEndedBadly)
{
    const struct
    {
        const char* name;
        // A line is a figure's name, value and budget, or a failure in words after "! ".
        const char* handedBack;
        // A wait status, not an exit code: an exit with 1 is 256, as the code sits in the higher
        // byte, and a death by SIGSEGV is 11. The expected messages quote these raw numbers.
        int status;
        const char* failure;
    } cases[] = {
        {"Within", "rss_mb 70 150\ngrowth_mb 0.2 1\n", 0, ""},
        {"OverABudget", "rss_mb 170 150\n", 0, "rss_mb=170 is over its budget of 150"},
        {"NotANumber", "growth_mb nan 1\n", 0, "growth_mb is not a number"},
        {"ToldOfAFailure", "rss_mb 70 150\n! level 42 does not open\n", W_EXITCODE(1, 0), "level 42 does not open"},
        {"OverABudgetThere", "rss_mb 170 150\n! over budget: rss_mb=170 is over its budget of 150 by 20 (13 %)\n",
         W_EXITCODE(1, 0), "over budget: rss_mb=170 is over its budget of 150"},
        {"ExitedWithAnError", "rss_mb 70 150\n", W_EXITCODE(1, 0), "did not end well in a process of its own (status 256)"},
        {"Crashed", "rss_mb 70 150\n", SIGSEGV, "did not end well in a process of its own (status 11)"},
        {"HandedBackNothing", "", 0, "measured nothing in a process of its own"},
    };
    for (const auto& each : cases)
    {
        const std::string failure = FailureOf(std::string("AloneTest/") + each.name, [&](benchmark::State& state) {
            // No process is started: the string takes the place of what one would have written.
            std::istringstream handedBack(each.handedBack);
            bench::JudgeWhatCameBack(state, "Memory", handedBack, each.status);
        });
        if (*each.failure == 0)
            EXPECT_EQ(failure, "") << each.name;
        else
            EXPECT_THAT(failure, testing::HasSubstr(each.failure)) << each.name;
        // This case exits with 1 just as "ExitedWithAnError" does; the "!" line is what sets a
        // failure that was told apart from a bad end.
        if (std::string(each.name) == "OverABudgetThere")
            EXPECT_THAT(failure, testing::Not(testing::HasSubstr("did not end well"))) << "its exit for the budget is no crash";
    }
}
