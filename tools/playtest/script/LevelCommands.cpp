#include "playtest/script/LevelPlayer.h"

#include "core/util/StringFunctions.h"

#include <ostream>

namespace playtest
{
namespace
{

template <class Level>
void PlayLevel(Script& script, const Level& level)
{
    LevelPlayer player(script);
    player.Boot();
    player.Load(level);
    player.AwaitOpening();
}

void StartLevel(Script& script, Arguments& arguments)
{
    const std::string level = arguments.Rest();
    if (const auto number = game::StringFunctions::ParseNumber<int>(level))
        PlayLevel(script, *number);
    else
        PlayLevel(script, std::filesystem::path(level));
}

void StartSketch(Script& script, Arguments& arguments)
{
    PlayLevel(script, LevelSketch(game::StringFunctions::Split(arguments.Rest(), '/')));
}

engine::Vec2i ReadCell(Arguments& arguments)
{
    const long long column = arguments.Integer();
    return {column, arguments.Integer()};
}

void SwapCells(Script& script, Arguments& arguments)
{
    const engine::Vec2i from = ReadCell(arguments);
    LevelPlayer(script).Swap(from, ReadCell(arguments));
}

const Commands levelCommands{
    {"level", "N|PATH", "starts a level of the story, or a level file, and plays its opening", StartLevel},
    {"sketch", "ROW / ROW ...", "the same for a board drawn as text: \"g b r / r+ice_1 . #\"", StartSketch},
    {"swap", "COL ROW COL ROW", "swipes between two cells, counted from the bottom left; one cell twice is a double tap",
     SwapCells},
    {"settle", "", "plays until the board rests", [](Script& script, Arguments&) { LevelPlayer(script).Settle(); }},
    {"board", "", "prints the limit, the goals and the cells as a line of JSON",
     [](Script& script, Arguments&) { script.output() << LevelPlayer(script).Describe() << '\n'; }},
};

}
}
