#pragma once

#include <benchmark/benchmark.h>

#include <ostream>
#include <string>
#include <vector>

namespace bench
{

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
