#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace playtest
{

/// The exit codes, from the best to the worst.
enum Verdict
{
    passed = 0,
    failed = 1,
    unusable = 2
};

/// Runs a command line that starts with "bot", "replay" or "monkey"; nothing for any other. Each game gets a process and a
/// data folder of its own, so the game must not have been started in the caller's.
std::optional<int> RunUnattended(const std::vector<std::string>& words, std::ostream& output);

}
