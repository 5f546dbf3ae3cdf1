#pragma once

#include <benchmark/benchmark.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace bench
{

/// How a run tells that a figure of it is over its budget: its label begins so. An error would leave the run out of the
/// library's statistics, which cannot be computed around an error in the first of several repetitions; a labelled run
/// is measured and summed up as any other, and fails all the same.
inline constexpr std::string_view overBudget = "over budget: ";

/// Shows the runs as the chosen format does and remembers the ones that failed: over a budget, or unable to measure. The
/// program exits with 1 when there is one, so that a script can tell, and ends its output with a line for each.
class BudgetReporter final : public benchmark::BenchmarkReporter
{
public:
    /// `shown` is the library's reporter of the format asked for, which the library keeps.
    explicit BudgetReporter(benchmark::BenchmarkReporter* shown) : shown(shown) {}

    bool ReportContext(const Context& context) override
    {
        shown->SetOutputStream(&GetOutputStream());
        shown->SetErrorStream(&GetErrorStream());
        return shown->ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.error_occurred)
                failures.push_back(run.benchmark_name() + ": " + run.error_message);
            else if (run.run_type == Run::RT_Iteration && run.report_label.starts_with(overBudget))
                failures.push_back(run.benchmark_name() + ": " + run.report_label);
        shown->ReportRuns(runs);
    }

    void Finalize() override { shown->Finalize(); }

    /// The failed runs, "Name: why".
    const std::vector<std::string>& Failures() const { return failures; }

    /// Tells on the error stream what failed, and gives the program's exit status.
    int ExitStatus(std::ostream& errors) const
    {
        for (const std::string& failure : failures)
            errors << "failed: " << failure << '\n';
        return failures.empty() ? 0 : 1;
    }

private:
    benchmark::BenchmarkReporter* shown;
    std::vector<std::string> failures;
};

}
