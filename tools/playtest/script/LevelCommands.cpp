/*
 * Starts levels, writes drawn ones to files and makes moves for a script. The running level lives
 * in the game and not here, so each command makes its own LevelPlayer, and swap, settle and board
 * act on whatever level an earlier command started.
 */
#include "playtest/script/LevelPlayer.h"

#include "core/util/StringFunctions.h"
#include "engine/platform/Files.h"
#include "playtest/script/LevelDrawing.h"

#include <ostream>

namespace playtest
{
namespace
{

// The type of the level picks the Load: a number of the story, a file's path or a sketch. A load
// needs a booted game, and the opening can be awaited only after the load.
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
    // A number wins over a path: "12" is level 12, even beside a file of that name.
    if (const auto number = game::StringFunctions::ParseNumber<int>(level))
        PlayLevel(script, *number);
    else
        PlayLevel(script, std::filesystem::path(level));
}

void StartSketch(Script& script, Arguments& arguments)
{
    PlayLevel(script, LevelSketch(game::StringFunctions::Split(arguments.Rest(), '/')));
}

void DrawLevels(Script&, Arguments& arguments)
{
    const std::string file = arguments.Word();
    const auto folder = std::filesystem::absolute(arguments.Rest());
    const auto text = engine::Files::Read(file);
    if (!text)
        throw std::runtime_error("cannot read " + file);
    // The whole text is read before the first file is written, so a faulty line leaves no files
    // behind.
    for (const auto& [name, level] : ReadLevelDrawings(*text))
        engine::Files::WriteAtomically(folder / (name + ".tmx"), level.ToTmx(), engine::Files::Durability::Lazy);
}

engine::Vec2i ReadCell(Arguments& arguments)
{
    const long long column = arguments.Integer();
    return {column, arguments.Integer()};
}

void SwapCells(Script& script, Arguments& arguments)
{
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated.
    const engine::Vec2i from = ReadCell(arguments);
    LevelPlayer(script).Swap(from, ReadCell(arguments));
}

const Commands levelCommands{
    {"level", "N|PATH", "starts a level of the story, or a level file, and plays its opening", StartLevel},
    {"sketch", "ROW / ROW ...", "the same for a board drawn as text: \"g b r / r+ice_1 . #\"", StartSketch},
    {"draw", "FILE FOLDER", "writes a level file for each level that FILE draws as text", DrawLevels},
    {"swap", "COL ROW COL ROW", "swipes between two cells, counted from the bottom left; one cell twice is a double tap",
     SwapCells},
    {"settle", "", "plays until the board rests", [](Script& script, Arguments&) { LevelPlayer(script).Settle(); }},
    {"board", "", "prints the limit, the goals and the cells, with their pixels, as a line of JSON",
     [](Script& script, Arguments&) { script.output() << LevelPlayer(script).Describe() << '\n'; }},
};

}
}
