#pragma once

#include <cstdio>
#include <map>
#include <string>

namespace support
{

/// How often the lives of a kill test were killed in each phase, by the letter that each life wrote down in `path`
/// as it went into a phase (nothing when no life wrote it yet).
inline std::map<char, int> KillsByPhase(const std::string& path)
{
    std::map<char, int> kills;
    if (std::FILE* file = std::fopen(path.c_str(), "r"))
    {
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
            ++kills[static_cast<char>(c)];
        std::fclose(file);
    }
    return kills;
}

} // namespace support
