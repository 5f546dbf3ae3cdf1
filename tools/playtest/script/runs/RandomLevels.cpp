#include "engine/math/Random.h"
#include "playtest/script/LevelSketch.h"
#include "playtest/script/Script.h"

#include <optional>
#include <ostream>

namespace playtest
{
namespace
{

/// A mechanic that a random level may hold: the words of a sketch that place it, and the goal that it can give.
struct Mechanic
{
    std::vector<std::string> words;
    const char* goal = nullptr;
    int goalCount = -1;
};

/// A new mechanic adds its row.
const std::vector<Mechanic> mechanics{
    {{"#"}},
    {{"H", "V", "W", "C", "D"}},
    {{"box_1", "box_3", "box_red_2", "box_random_1"}},
    {{"r+ice_1", "g+ice_2", "W+ice_1"}},
    {{"b+chain_1", "g+chain_2", "H+chain_1"}},
    {{"stone_1", "stone_3"}},
    {{"grass_1", "grass_2"}},
    {{"jelly_1", "r+jelly_2", "jelly_star_1", "jelly_5"}, "Jelly"},
    {{"dirt_1", "dirt_2", "dirt_emerland_1"}},
    {{"goo_1", "goo_2", "goo_1_source", "goo_2_bottle"}, "Goo"},
    {{"fog", "r+fog", "H+fog", "fog_bottle_2"}, "Fog"},
    {{"book"}, "Book", 3},
    {{"pot"}, "Pot", 3},
    {{"phoenix_1"}, "Phoenix", 1},
    {{"PredatoryFlower_Red_1", "PredatoryFlower_Random_2"}},
    {{"candle_extinct", "candle_burning"}, "candle"},
    {{"unicorn", "unicornEmpty"}, "unicorn"},
};

/// The four ways that gems fall, as the turn of a gravity arrow, and the edge of an area that then generates.
enum class Fall
{
    Down = 0,
    Right = 90,
    Up = 180,
    Left = 270
};

/// Turns the area's gems to fall that way, fed from the edge that they fall away from.
void AddGravity(playtest::BoardSketch& board, engine::Vec2i at, engine::Vec2i size, Fall fall)
{
    const bool isVertical = fall == Fall::Down || fall == Fall::Up;
    const engine::Vec2i edge = isVertical ? engine::Vec2i(size.x, 1) : engine::Vec2i(1, size.y);
    const engine::Vec2i feeder = at + engine::Vec2i(fall == Fall::Left ? size.x - 1 : 0, fall == Fall::Down ? size.y - 1 : 0);
    board.Add({"GravityMarkers", "marker_gravity", at, size, static_cast<int>(fall)})
        .Add({"CellMarkers", "marker_generate", feeder, edge});
}

LevelSketch RandomLevel(engine::Random dice)
{
    const auto anyOf = [&dice](const auto& list) { return list[dice.Index(list.size())]; };
    const auto oneIn = [&dice](int count) { return dice.Range(0, count) == 0; };
    const engine::Vec2i size{dice.Range(6, 12), dice.Range(6, 9)};

    const std::array chosen{anyOf(mechanics), anyOf(mechanics), anyOf(mechanics), anyOf(mechanics)};
    // By column and row from the bottom left. The outer ring stays plain, for the markers, the portals and the objects.
    std::vector<std::vector<std::string>> cells(size.x, std::vector<std::string>(size.y, "."));
    for (int row = 1; row < size.y - 1; ++row)
        for (int column = 1; column < size.x - 1; ++column)
            if (oneIn(3))
                cells[column][row] = anyOf(anyOf(chosen).words);

    // The shape: a plain box, the top corners cut away, or two halves with a row of holes between that portals bridge.
    enum class Shape
    {
        Box,
        Cut,
        Bridged
    };
    const Shape shape = oneIn(3) ? Shape::Cut : oneIn(3) ? Shape::Bridged : Shape::Box;
    const int split = size.y / 2;
    if (shape == Shape::Cut)
        for (int depth = dice.Range(1, 3), row = 0; row < depth; ++row)
            for (int column = 0; column < depth - row; ++column)
                cells[column][size.y - 1 - row] = cells[size.x - 1 - column][size.y - 1 - row] = "#";
    if (shape == Shape::Bridged)
        for (int column = 0; column < size.x; ++column)
            cells[column][split] = "#";

    // Nothing falls through a potion or a basket, so one sits on the bottom row, on plain cells.
    std::optional<SketchedObject> standing;
    if (shape != Shape::Bridged && oneIn(3))
    {
        const engine::Vec2i at{dice.Range(1, size.x - 2), 0};
        standing = oneIn(2) ? SketchedObject{"Potions", "potion", at, {2, 2}, 0, {{"Tasks", "red blue"}, {"Counts", "4 4"}}}
                            : SketchedObject{"Baskets", "basket", at, {2, 2}, 0, {{"lives", "4"}}};
        for (const engine::Vec2i& cell : {at, at + engine::Vec2i(1, 0), at + engine::Vec2i(0, 1), at + engine::Vec2i(1)})
            cells[cell.x][cell.y] = ".";
    }

    // An alarm clock freezes the gem that it stands on.
    std::optional<SketchedObject> clock;
    if (oneIn(4))
    {
        const engine::Vec2i at{dice.Range(1, size.x - 1), dice.Range(1, size.y - 1)};
        clock = SketchedObject{"IceAlarmClocks", "IceAlarmClock_random", at, {1, 1}, 0, {{"timer", "9"}}};
        cells[at.x][at.y] = ".";
    }

    std::vector<std::string> rows(size.y);
    for (int row = 0; row < size.y; ++row)
        for (int column = 0; column < size.x; ++column)
            rows[size.y - 1 - row] += cells[column][row] + " ";

    LevelSketch level(rows);
    level.Colours(anyOf(std::array{"rgby", "rgbyp", "rgbypw"})).Goal("RedGem", dice.Range(10, 50));
    if (const Mechanic& second = anyOf(chosen); second.goal && oneIn(2))
        level.Goal(second.goal, second.goalCount);
    if (oneIn(8))
        level.Seconds(40);
    else
        level.Moves(dice.Range(5, 20));

    BoardSketch& board = level.board();
    for (const auto& object : {standing, clock})
        if (object)
            board.Add(*object);
    for (int walls = dice.Range(0, 4); walls > 0; --walls)
        board.Add({"Barriers", "barrier_" + std::to_string(dice.Range(1, 5)), {walls, dice.Range(0, size.y - 1)}});

    if (shape == Shape::Bridged)
    {
        // Each pair takes what falls out of a cell of the upper half's bottom row into the lower half's top row.
        for (int id = 1, column = dice.Range(0, 2); column < size.x; ++id, column += dice.Range(1, 4))
            board.Add({"Portals", "portal_in", {column, split + 1}, {1, 1}, 0, {{"id", std::to_string(id)}}})
                .Add({"Portals", "portal_out", {column, split - 1}, {1, 1}, 0, {{"id", std::to_string(id)}}});
    }
    // Gems that fall any way but down would never reach the cells beyond a potion or a basket.
    else if (shape == Shape::Box && !standing && oneIn(3))
        AddGravity(board, {0, 0}, size, static_cast<Fall>(90 * dice.Range(0, 4)));
    else if (shape == Shape::Box && !standing && oneIn(3))
    {
        // Two halves that fall their own ways.
        const int half = size.x / 2;
        AddGravity(board, {0, 0}, {half, size.y}, oneIn(2) ? Fall::Down : Fall::Up);
        AddGravity(board, {half, 0}, {size.x - half, size.y}, oneIn(2) ? Fall::Down : Fall::Up);
    }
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
