#pragma once

#include "playtest/script/LevelSketch.h"
#include "playtest/script/Script.h"

namespace game
{
class BoardController;
class SceneController;
}

namespace playtest
{

/// Plays a level with the mouse, as a player does. Each call throws `CommandFailed` when it cannot do its job.
class LevelPlayer
{
public:
    explicit LevelPlayer(Script& script) : script(script) {}

    /// The least that a level needs, without the boot: open bundles and a new game. Does nothing in a running game.
    void OpenGame();
    /// The whole boot, with the player's own save, unless the game is running already.
    void Boot();

    // These load the level's scene, which has woken when they return.
    void Load(int number);
    void Load(const std::filesystem::path& file);
    void Load(const LevelSketch& sketch);
    /// Plays the opening, until the level takes moves.
    void AwaitOpening();

    /// Swipes from one cell to the other; the same cell twice is a double tap.
    void Swap(engine::Vec2i from, engine::Vec2i to);
    void Tap(engine::Vec2i cell);
    /// Plays on until the board rests and takes moves again, or the level has ended.
    void Settle();

    /// The limit, the goals and the cells of the current board, as one line of JSON.
    std::string Describe() const;

    static engine::Ref<game::SceneController> scene();
    static engine::Ref<game::BoardController> board();

private:
    void LoadScene();
    engine::Vec2 ScreenPointOf(engine::Vec2i cell) const;

    Script& script;
};

}
