/*
 * Runs a benchmark in a second process of the same program and brings its figures back through a
 * temporary file. An environment variable naming that file tells the two processes apart: where it
 * is set, MeasuredAlone declines and HandBack appends lines to the file; where it is not,
 * MeasuredAlone spawns the child, waits for it and passes the file and exit status to
 * JudgeWhatCameBack.
 */
#include "Alone.h"
#include "BudgetReporter.h"
#include "Figures.h"

#include "engine/platform/Files.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench
{
namespace
{
constexpr const char* handBackVariable = "LUMENFOLD_BENCH_FIGURES";
constexpr std::string_view failureMark = "! ";
}

std::string FiguresHandedBackTo()
{
    const char* const path = std::getenv(handBackVariable);
    return path ? path : "";
}

void HandBack(const std::string& line)
{
    // Opened for appending on each call, so that lines handed back earlier are kept.
    if (const std::string path = FiguresHandedBackTo(); !path.empty())
        std::ofstream(path, std::ios::app) << line << '\n';
}

void HandBackFailure(const std::string& failure)
{
    HandBack(std::string(failureMark) + failure);
}

void JudgeWhatCameBack(benchmark::State& state, const std::string& name, std::istream& handedBack, int status)
{
    // The failures that it told of (unable to measure) are this run's; its figures are judged here, with their budgets, so
    // that a figure over its budget there is one here too.
    std::vector<std::pair<std::string, std::pair<double, double>>> measured;
    std::string failures;
    bool overBudgetThere = false;
    for (std::string line; std::getline(handedBack, line);)
    {
        if (line.starts_with(failureMark))
        {
            // "! over budget: x" becomes "over budget: x", which only sets the flag, since the
            // figure's own line is judged again below.
            const std::string failure = line.substr(failureMark.size());
            if (failure.starts_with(overBudget))
                overBudgetThere = true;
            else
                failures += (failures.empty() ? "" : "; ") + failure;
            continue;
        }
        std::istringstream fields(line);
        std::string figure;
        // Read as text because a figure without a budget arrives with "inf", which strtod
        // understands and stream extraction into a double does not.
        std::string value;
        std::string budget;
        if (fields >> figure >> value >> budget)
            measured.push_back({figure, {std::strtod(value.c_str(), nullptr), std::strtod(budget.c_str(), nullptr)}});
    }
    if (!failures.empty())
        state.SkipWithError(failures.c_str());
    // A process whose only failure is a budget exits with 1 for it.
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != (overBudgetThere ? 1 : 0))
        state.SkipWithError(fmt::format("{} did not end well in a process of its own (status {})", name, status).c_str());
    else if (measured.empty())
        state.SkipWithError(fmt::format("{} measured nothing in a process of its own", name).c_str());
    // Adding a figure calls HandBack too, which writes nothing here as long as the variable is
    // unset.
    Figures figures(state);
    for (const auto& [figure, valueAndBudget] : measured)
        figures.Add(figure, valueAndBudget.first, valueAndBudget.second);
}

bool MeasuredAlone(benchmark::State& state, const std::string& name)
{
    if (!FiguresHandedBackTo().empty())
        return false;
    const engine::TemporaryDirectory folder;
    const std::string figuresPath = (folder.path() / "figures").string();
    // For a name "Memory" this matches "Memory" and "Memory/8", but not "MemoryOfLevel".
    const std::string filter = fmt::format("--benchmark_filter=^{}(/|$)", name);
    const std::string handBack = fmt::format("{}={}", handBackVariable, figuresPath);
    // Holds borrowed pointers, so `handBack` must outlive the spawn; the closing null ends the
    // list.
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable)
        environment.push_back(*variable);
    environment.push_back(const_cast<char*>(handBack.c_str()));
    environment.push_back(nullptr);
    char program[] = "/proc/self/exe";
    char* const arguments[] = {program, const_cast<char*>(filter.c_str()), nullptr};

    // Stays -1 when the spawn fails, which WIFEXITED does not take for a normal exit, so the run
    // is failed.
    int status = -1;
    for ([[maybe_unused]] auto _ : state)
    {
        // Its table would stand in the middle of this one's; what it tells on the error stream is shown.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        if (posix_spawn(&child, program, &actions, nullptr, arguments, environment.data()) == 0)
            waitpid(child, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
    }

    // If the child wrote no file, this stream yields no lines and the run fails for want of
    // figures.
    std::ifstream handedBack(figuresPath);
    JudgeWhatCameBack(state, name, handedBack, status);
    return true;
}

}
