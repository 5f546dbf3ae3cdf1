#pragma once

#include "core/Game.h"
#include "engine/math/Random.h"

namespace game
{

class CellController;
class SceneController;

/// One search for the bot's next swap. It looks one move ahead and changes nothing.
class BotTurnController
{
public:
    /// A swap and its worth. The same cell twice is a double tap.
    struct BestResult
    {
        bool isMove() const { return score >= 0.0f && startCell && targetCell; }

        /// It wins the level.
        bool win = false;
        /// -1 for a swap that the board refuses.
        float score = -1.0f;
        Ref<CellController> startCell;
        Ref<CellController> targetCell;
    };

    explicit BotTurnController(Ref<SceneController> sceneController) : currentScene(std::move(sceneController)) {}

    BestResult FindRandomMove() const;
    /// The first swap that wins, or else the first of those with the highest score.
    BestResult FindBestMove() const;
    std::vector<Ref<CellController>> FindAvailableTurnsForCell(const Ref<CellController>& startCell) const;

    /// The bot's own generator: its choices and trials never draw from the one that decides the game.
    static inline Random dice;

private:
    std::vector<Ref<CellController>> UsableCells() const;
    bool CanBeMatchSucceed(const Ref<CellController>& startCell, const Ref<CellController>& targetCell) const;
    BestResult MakeTurnOnFakeBoard(const Ref<CellController>& startCell, const Random& trialDice) const;
    static float GetScoreAfterMoveOnScene(SceneController& scene, Vec2i startCoord, Vec2i targetCoord);

    Ref<SceneController> currentScene;
};

}
