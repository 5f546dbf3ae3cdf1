#include "Alone.h"
#include "BudgetReporter.h"
#include "engine/base/Console.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

#include <benchmark/benchmark.h>
#include <iostream>

int main(int argc, char** argv)
{
    // The levels' benchmarks start a new game, whose files go to a fresh folder.
    const engine::TemporaryDirectory scratch;
    engine::Application::SetPersistentDataPath(scratch.path());
    engine::Console::SetPrintedFrom(engine::Console::Kind::Exception);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::BudgetReporter reporter(benchmark::CreateDefaultDisplayReporter());
    const std::size_t matched = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (matched == 0)
    {
        std::cerr << "failed: no benchmark is called \"" << benchmark::GetBenchmarkFilter() << "\"\n";
        return 1;
    }
    // Without the name, "Name: why", which the run that started this process puts before it again.
    for (const std::string& failure : reporter.Failures())
        bench::HandBackFailure(failure.substr(failure.find(": ") + 2));
    return reporter.ExitStatus(std::cerr);
}
