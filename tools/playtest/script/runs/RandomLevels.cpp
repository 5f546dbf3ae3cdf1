#include "engine/math/Random.h"
#include "playtest/script/LevelSketch.h"
#include "playtest/script/Script.h"

#include <ostream>

namespace playtest
{
namespace
{

/// What a random level may hold: each row is one mechanic, as words of a sketch. A new mechanic adds its row.
const std::vector<std::vector<std::string>> mechanicWords{
    {"#"},
    {"H", "V", "W", "C", "D"},
    {"box_1", "box_3", "box_red_2", "box_random_1"},
    {"r+ice_1", "g+ice_2", "W+ice_1"},
    {"b+chain_1", "g+chain_2", "H+chain_1"},
    {"stone_1", "stone_3"},
    {"grass_1", "grass_2"},
};

LevelSketch RandomLevel(engine::Random dice)
{
    const auto anyOf = [&dice](const auto& list) { return list[dice.Index(list.size())]; };
    const auto oneIn = [&dice](int count) { return dice.Range(0, count) == 0; };
    const engine::Vec2i size{dice.Range(6, 12), dice.Range(6, 9)};

    const std::array mechanics{anyOf(mechanicWords), anyOf(mechanicWords), anyOf(mechanicWords), anyOf(mechanicWords)};
    std::vector<std::string> rows(size.y);
    // The outer ring stays plain, for the markers and the portals.
    for (int row = 0; row < size.y; ++row)
        for (int column = 0; column < size.x; ++column)
        {
            const bool isInside = row > 0 && column > 0 && row < size.y - 1 && column < size.x - 1;
            rows[row] += (isInside && oneIn(3) ? anyOf(anyOf(mechanics)) : ".") + " ";
        }

    LevelSketch level(rows);
    level.Colours(anyOf(std::array{"rgby", "rgbyp", "rgbypw"})).Goal("RedGem", dice.Range(10, 50));
    if (oneIn(8))
        level.Seconds(40);
    else
        level.Moves(dice.Range(5, 20));

    BoardSketch& board = level.board();
    for (int walls = dice.Range(0, 4); walls > 0; --walls)
        board.Add({"Barriers", "barrier_" + std::to_string(dice.Range(1, 5)), {walls, dice.Range(0, size.y - 1)}});
    if (oneIn(4))
        board.Add({"GravityMarkers", "marker_gravity", {0, 0}, size, 90})
            .Add({"CellMarkers", "marker_generate", {0, 0}, {1, size.y}});
    else if (oneIn(3))
        board.Add({"Portals", "portal_in", {0, 0}, {1, 1}, 0, {{"id", "1"}}})
            .Add({"Portals", "portal_out", size - 1, {1, 1}, 0, {{"id", "1"}}});
    return level;
}

void WriteRandomLevel(Script& script, Arguments& arguments)
{
    const engine::Random dice(static_cast<std::uint32_t>(arguments.Integer()));
    const std::filesystem::path folder = arguments.Rest();
    script.output() << RandomLevel(dice).WriteTo(folder).string() << '\n';
}

const Commands randomLevelCommands{
    {"random-level", "SEED DIR", "writes a level that mixes mechanics at random below DIR, and prints its path",
     WriteRandomLevel},
};

}
}
