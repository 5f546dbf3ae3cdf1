#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace playtest
{

/// Runs "selftest [NAME]": the in-build tests of the tests page, or the one of that name, in a new game, each reported by
/// what it logs as errors. Nothing for any other command line.
std::optional<int> RunSelfTests(const std::vector<std::string>& words, std::ostream& output);

}
