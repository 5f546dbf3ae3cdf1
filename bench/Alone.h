#pragma once

#include <benchmark/benchmark.h>

#include <istream>
#include <string>

// What a process holds in memory counts everything that ran in it before: in a run of all the benchmarks, the pictures,
// levels and drivers of the frame benchmarks would count towards the game's memory. A benchmark of memory is therefore
// measured in a process of its own, the bench program started again for it alone, whose figures come back with their
// budgets and are judged by the run as its own.

namespace bench
{

/// False in the process of its own, where the benchmark `name` measures as usual. Elsewhere, runs that benchmark in a new
/// process of the bench program, adds its figures with their budgets to this one's (so that it fails where that one
/// does) and gives true: there is nothing left to measure here.
bool MeasuredAlone(benchmark::State& state, const std::string& name);

/// Judges what a process of its own handed back and how it ended (`status` as `waitpid` gives it): a failure that it told
/// of, an end other than a clean exit, or no figure at all fails `state`, and its figures are added with their budgets.
void JudgeWhatCameBack(benchmark::State& state, const std::string& name, std::istream& handedBack, int status);

/// Where a process of its own hands its figures back: "figure value budget" a line, and a failure as "! why". Empty
/// elsewhere.
std::string FiguresHandedBackTo();
/// In a process of its own, hands a line back; elsewhere does nothing.
void HandBack(const std::string& line);
void HandBackFailure(const std::string& failure);

}
