/*
 * Plays a drawn level for a test and reads its state back. The constructor opens the game, seeds
 * the random streams, loads the sketch and waits for the opening; moves then go through the
 * player, while Rows and the counters read the live board and the interface.
 */
#include "support/TestLevel.h"

#include "board/goals/CounterController.h"
#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"
#include "engine/base/Strings.h"
#include "engine/math/Random.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"

namespace support
{
namespace
{

// The bomb type is asked before the name, so a bomb shows its letter whatever its colour. A plain
// gem "RedGem" of colour "Red" becomes "r", while "Box" keeps its full name.
std::string WordFor(const TestLevel::Place& place)
{
    using game::KindBomb;
    static const std::map<KindBomb, std::string> specials{{KindBomb::Horizontal, "H"},
                                                          {KindBomb::Vertical, "V"},
                                                          {KindBomb::Wrapped, "W"},
                                                          {KindBomb::Colour, "C"},
                                                          {KindBomb::Dragonfly, "D"}};
    if (!place.gem)
        return place.cell->isEmpty ? "#" : ".";
    if (specials.contains(place.gem->bombType))
        return specials.at(place.gem->bombType);
    return place.name() == place.gem->color() + "Gem" ? engine::ToLower(place.name().substr(0, 1)) : place.name();
}

}

TestLevel::TestLevel(const LevelSketch& sketch, std::uint32_t seed)
{
    player.OpenGame();
    // Seeded before the sketch loads, so that whatever the loading draws at random comes out the
    // same for the same seed.
    engine::Random::Play().Seed(seed);
    engine::Random::Looks().Seed(seed);
    engine::Random::Life().Seed(seed);
    player.Load(sketch);
    player.AwaitOpening();
}

void TestLevel::OpenGame()
{
    playtest::Script script;
    playtest::LevelPlayer(script).OpenGame();
}

void TestLevel::Play(engine::Vec2i from, engine::Vec2i to)
{
    Swap(from, to);
    Settle();
}

std::vector<std::string> TestLevel::Rows() const
{
    // The drawing ends at the furthest column and row that hold a cell in use; empty cells beyond
    // them are left out.
    engine::Vec2i last(0);
    for (const auto& cell : board()->AllCells())
        if (!cell->isEmpty)
            last = glm::max(last, cell->coordinates());

    std::vector<std::string> rows;
    // Rows count upwards on the board, so the highest comes first, as in a drawing.
    for (int row = last.y; row >= 0; --row)
    {
        std::string& words = rows.emplace_back();
        for (int column = 0; column <= last.x; ++column)
            words += (column == 0 ? "" : " ") + WordFor(At({column, row}));
    }
    return rows;
}

int TestLevel::MovesLeft() const
{
    return scene()->UIface->bar()->limit()->movesLeft;
}

int TestLevel::MovesSpent() const
{
    return scene()->UIface->bar()->limit()->madeMoves();
}

int TestLevel::GoalLeft(int slot) const
{
    return scene()->UIface->bar()->score()->GetCounter(slot)->rest();
}

}
