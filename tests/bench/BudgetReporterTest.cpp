/*
 * Checks that a benchmark that ends in an error turns into a failing exit status and a line that
 * names it. One passing and one failing benchmark go through the reporter under two filters, with
 * its output caught in a string.
 */
#include "bench/BudgetReporter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace
{

void WithinItsBudget(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
}

void OverItsBudget(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
    // Raised after the loop, so the iterations have run; the reporter has to repeat this text
    // unchanged.
    state.SkipWithError("over budget: frame_ms=2 is over its budget of 1.5 by 0.5 (33 %)");
}

}

TEST(BenchBudgets, AFailedBenchmarkFailsTheRunAndIsNamedWithItsBudget)
{
    benchmark::RegisterBenchmark("BudgetTest/Within", WithinItsBudget)->Iterations(3);
    benchmark::RegisterBenchmark("BudgetTest/Over", OverItsBudget)->Iterations(3);
    for (const auto& [filter, status] : {std::pair("BudgetTest/Within", 0), std::pair("BudgetTest/.*", 1)})
    {
        std::ostringstream shown;
        benchmark::ConsoleReporter console(benchmark::ConsoleReporter::OO_None);
        bench::BudgetReporter reporter(&console);
        reporter.SetOutputStream(&shown);
        reporter.SetErrorStream(&shown);
        // The library returns how many benchmarks matched: one for the first filter, and two for
        // the second, where status is 1.
        EXPECT_EQ(benchmark::RunSpecifiedBenchmarks(&reporter, filter), 1u + status);
        std::ostringstream errors;
        EXPECT_EQ(reporter.ExitStatus(errors), status) << filter;
        EXPECT_THAT(shown.str(), testing::HasSubstr("BudgetTest/Within")) << "the runs are shown as the format shows them";
        // The library adds "/iterations:3" to the name because the count is fixed.
        if (status != 0)
            EXPECT_EQ(errors.str(), "failed: BudgetTest/Over/iterations:3: over budget: frame_ms=2 is over its budget of "
                                    "1.5 by 0.5 (33 %)\n");
    }
}
