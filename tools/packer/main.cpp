/*
 * Runs the packer on two folders and exits with 0 when there was no problem, 1 when there were
 * some and 2 for wrong usage.
 */
#include "Packer.h"

#include <cstdlib>
#include <fmt/format.h>

namespace
{
std::filesystem::path UserCacheHome()
{
    // A relative or empty setting is ignored, and without a home folder the cache goes to the
    // temporary folder.
    if (const char* configured = std::getenv("XDG_CACHE_HOME"); configured && *configured == '/')
        return configured;
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) / ".cache" : std::filesystem::temp_directory_path();
}
}

int main(int argumentCount, char** arguments)
{
    if (argumentCount != 3)
    {
        fmt::print(stderr, "Usage: packer CONTENT_FOLDER DATA_FOLDER\n");
        return 2;
    }
    packer::Problems problems;
    problems.Check("packer",
                   [&] { packer::Packer(arguments[1], arguments[2], UserCacheHome() / "lumenfold/pictures").Run(problems); });
    for (const std::string& problem : problems.Reported())
        fmt::print(stderr, "error: {}\n", problem);
    return problems.all().empty() ? 0 : 1;
}
