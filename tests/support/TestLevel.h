#pragma once

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "level/scene/SceneController.h"
#include "playtest/script/LevelPlayer.h"
#include "support/Support.h"

namespace support
{

using playtest::LevelSketch;

/// A drawn level, played through the real level scene with the mouse. `LevelSketch` explains the drawing, and takes goals,
/// a limit, objects and further boards. When the constructor returns, the opening is over and the level takes moves.
class TestLevel
{
public:
    /// What stands in a cell at the moment of asking.
    struct Place
    {
        /// Its namebase name, as "RedGem" or "Box"; empty when nothing is there.
        std::string name() const { return gem ? gem->namebaseName() : ""; }
        bool IsLineBomb() const { return IsBomb(game::KindBomb::Horizontal) || IsBomb(game::KindBomb::Vertical); }
        bool IsBomb(game::KindBomb kind) const { return gem && gem->bombType == kind; }

        engine::Ref<game::CellController> cell;
        engine::Ref<game::GemController> gem;
    };

    TestLevel(std::initializer_list<std::string> rows) : TestLevel(LevelSketch(rows)) {}
    explicit TestLevel(const LevelSketch& sketch, std::uint32_t seed = 1);

    /// Opens the bundles and starts a new game. The constructor does it too; call it first to prepare the save.
    static void OpenGame();

    /// The same cell twice is a double tap.
    void Swap(engine::Vec2i from, engine::Vec2i to) { player.Swap(from, to); }
    void Tap(engine::Vec2i cell) { player.Tap(cell); }
    void Settle() { player.Settle(); }
    /// Swaps and settles.
    void Play(engine::Vec2i from, engine::Vec2i to);

    Place At(engine::Vec2i at) const { return {board()->GetCell(at), board()->GetGem(at)}; }
    /// The current board as it would be drawn, for comparing. What has no letter goes by its namebase name.
    std::vector<std::string> Rows() const;
    int Count(const std::string& namebaseName) const { return board()->CountObjectByNamebaseName(namebaseName, false); }
    int MovesLeft() const;
    int MovesSpent() const;
    /// How many the first (0) or the second (1) goal still misses.
    int GoalLeft(int slot = 0) const;

    static engine::Ref<game::SceneController> scene() { return playtest::LevelPlayer::scene(); }
    static engine::Ref<game::BoardController> board() { return playtest::LevelPlayer::board(); }

    /// For taps on the interface and for screenshots: `level.script.Run("shot /tmp/level.png")`.
    playtest::Script script;

private:
    playtest::LevelPlayer player{script};
};

}
