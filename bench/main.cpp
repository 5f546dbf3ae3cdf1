#include "engine/base/Console.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // The levels' benchmarks start a new game, whose files go to a fresh folder.
    const engine::TemporaryDirectory scratch;
    engine::Application::SetPersistentDataPath(scratch.path());
    engine::Console::SetPrintedFrom(engine::Console::Kind::Exception);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
