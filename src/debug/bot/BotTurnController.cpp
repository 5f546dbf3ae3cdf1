/*
 * Finds a swap for the bot, either by lot or by playing each candidate on a copy of the level.
 * UsableCells gives the starting cells and FindAvailableTurnsForCell their targets; the random
 * search picks from these pairs, while the best search scores them through MakeTurnOnFakeBoard.
 * The cells in a result belong to the real level, and a result without a move keeps the score -1.
 */
#include "debug/bot/BotTurnController.h"

#include "board/boards/BoardsManager.h"
#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/goals/LimitationController.h"
#include "debug/bot/SceneCopy.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/Counters.h"

namespace game
{
namespace
{

bool CanCellBeUsedForMove(const Ref<CellController>& cell)
{
    return cell && cell->CanBeChanged(false);
}

bool CarriesTag(const Ref<GemController>& gem, std::string_view tag)
{
    return gem && gem->Owner().Tag() == tag;
}

}

std::vector<Ref<CellController>> BotTurnController::UsableCells() const
{
    const auto board = currentScene->currentBoard();
    auto cells = board->AllCells();
    std::erase_if(cells, [&board](const auto& cell) {
        const auto gem = board->GetGem(cell);
        return !gem || !gem->CanBeChangedNow(false) || !CanCellBeUsedForMove(cell);
    });
    return cells;
}

std::vector<Ref<CellController>> BotTurnController::FindAvailableTurnsForCell(const Ref<CellController>& startCell) const
{
    auto targets = startCell->cellAroundForChange.GetCellsAroundCrossed();
    if (const auto gem = currentScene->currentBoard()->GetGem(startCell); gem && gem->kind() == Kinds::Bombs)
        targets.push_back(startCell);
    std::erase_if(targets,
                  [&](const auto& target) { return !CanCellBeUsedForMove(target) || !CanBeMatchSucceed(startCell, target); });
    return targets;
}

bool BotTurnController::CanBeMatchSucceed(const Ref<CellController>& startCell, const Ref<CellController>& targetCell) const
{
    const auto board = currentScene->currentBoard();
    const auto gem = board->GetGem(startCell);
    // A tagged gem on either side settles the matter without a colour match.
    if (CarriesTag(gem, "Bomb") || CarriesTag(board->GetGem(targetCell), "Bomb"))
        return true;
    // Not only plain gems: whatever the board counts as a move takes part in a swap, as an alarm clock does.
    const Direction direction = startCell->cellAroundForMatch.GetDirection(targetCell);
    const std::string_view color = BoardController::MoveColorOf(gem);
    // The colour is looked for from the target's place, where the gem would land; fewer than two
    // entries mean no match.
    return direction != Direction::None && !color.empty() &&
           currentScene->FindCombinations(targetCell->column, targetCell->row, std::string(color), direction).size() > 1;
}

BotTurnController::BestResult BotTurnController::FindRandomMove() const
{
    std::vector<BestResult> moves;
    for (const auto& cell : UsableCells())
        for (const auto& target : FindAvailableTurnsForCell(cell))
            moves.push_back({false, 1.0f, cell, target});
    // Without candidates the default result is returned, whose isMove() is false.
    return moves.empty() ? BestResult() : moves[dice.Index(moves.size())];
}

BotTurnController::BestResult BotTurnController::FindBestMove() const
{
    // Every trial of one search gets the same luck.
    const Random trialDice(dice.Next());
    BestResult best;
    for (const auto& cell : UsableCells())
    {
        const BestResult result = MakeTurnOnFakeBoard(cell, trialDice);
        if (result.win)
            return result;
        // The comparison is strict, so of equal scores the first found stays; as the best starts
        // at -1, a score of 0 is enough to be a move.
        if (result.score > best.score)
            best = result;
    }
    return best;
}

BotTurnController::BestResult BotTurnController::MakeTurnOnFakeBoard(const Ref<CellController>& startCell,
                                                                     const Random& trialDice) const
{
    BestResult best;
    for (const auto& target : FindAvailableTurnsForCell(startCell))
    {
        // A new copy for each target, made with the same dice, keeps one trial's changes out of
        // the next and makes their scores comparable.
        const SceneCopy copy(currentScene, trialDice);
        SceneController& level = copy.level();
        // Counted before the turn, so that the test below sees only boards that this swap
        // finishes.
        const int doneBoards = level.boardManager->CountOfDoneBoards();
        const float score = GetScoreAfterMoveOnScene(level, startCell->coordinates(), target->coordinates());
        if (score < 0.0f)
            continue;
        if (level.status->isSuccess())
            return {true, score, startCell, target};
        // Finishing a board outweighs the score here: with the best at 12, a swap worth 5 that
        // completes another board replaces it.
        if (score > best.score || level.boardManager->CountOfDoneBoards() > doneBoards)
            best = {false, score, startCell, target};
    }
    return best;
}

float BotTurnController::GetScoreAfterMoveOnScene(SceneController& scene, Vec2i startCoord, Vec2i targetCoord)
{
    const auto limit = scene.UIface->bar()->limit();
    // Not the moves left: a swap that wins at once stops the level before its move is taken off.
    const int movesBefore = limit->madeMoves();
    scene.MakeFakeTurn(startCoord, targetCoord);
    // An unchanged count of made moves means that the swap was refused. A negative counter score
    // is raised to 0, since MakeTurnOnFakeBoard skips scores below 0 as refusals.
    return limit->madeMoves() == movesBefore ? -1.0f : std::max(0.0f, Counters::instance()->GetScoreForBot());
}

}
