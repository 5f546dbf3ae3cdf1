#pragma once

#include "playtest/script/runs/Unattended.h"

#include <cstdint>
#include <filesystem>

namespace playtest
{

/// One game of the bot.
struct BotRun
{
    /// A level of the story, unless there is a file.
    int level = 0;
    std::filesystem::path file;
    std::uint32_t seed = 1;
    bool picksBestSwap = true;
    /// Gets "<level>-<seed>.replay"; empty for no record.
    std::filesystem::path recordFolder;
};

// Each starts the game in this process, plays one level to its end and prints a line of JSON.
Verdict PlayWithBot(const BotRun& run, std::ostream& output);
Verdict PlayReplay(const std::filesystem::path& file, std::ostream& output);

}
