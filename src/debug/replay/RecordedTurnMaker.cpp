/*
 * Turns one recorded turn back into an action on the running level. ReplayTurn picks a helper by
 * TurnType and awaits only the mortar one; the others act and return at once, and a click merely
 * leaves a flag in ReplayableInput for the next reader. The level's objects are looked up at the
 * moment of the turn, so the level has to be running by then.
 */
#include "debug/replay/RecordedTurnMaker.h"

#include "board/boards/BoardsManager.h"
#include "board/boosters/MortarButtonController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/goals/ScoreController.h"
#include "board/turn/TurnController.h"
#include "core/log/Logger.h"
#include "debug/replay/ReplayableInput.h"
#include "level/ending/SkipLevelEndCanvasController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"

#include <fmt/format.h>

namespace game
{
namespace
{

void ReplaySwap(const BoardTurn& turn)
{
    SceneController::instance()->turnController->RepeatTaps(turn.StartCoord, turn.TargetCoord);
}

// A coroutine holds its own copy of a by-value parameter, so the turn stays valid while the
// mortar's move is suspended.
Routine ReplayMortar(MortarTurn turn)
{
    const auto board = SceneController::instance()->boardManager->GetBoardByID(turn.BoardId);
    if (const auto gem = board ? board->GetGem(turn.TargetCoord, true) : nullptr)
        co_await SceneController::Panel()->mortarButton()->MakeMortarTurn(gem);
    else
        Logger::LogError(
            fmt::format("Не удается найти гем с координатами ({}, {}) для хода ступой", turn.TargetCoord.x, turn.TargetCoord.y));
}

void ReplayLongTap(const CounterLongTapTurn& turn)
{
    if (const auto counter = SceneController::Goals()->GetCounter(turn.CounterName))
        counter->OnLongTap();
    else
        Logger::LogError("counter is null");
}

void ReplaySkip()
{
    if (const auto overlay = FindComponent<SkipLevelEndCanvasController>())
        overlay->OnClick();
    else
        Logger::LogError("skipLevelController is null");
}

}

Routine RecordedTurnMaker::ReplayTurn(std::shared_ptr<RecordedTurnInfo> turn)
{
    // The casts below are unchecked, so TurnType must match the object's class. NewTurn builds
    // such pairs when a file is read.
    switch (turn->TurnType)
    {
    case TurnType::Click:
        // Read and cleared by one exchange: the next GetMouseButtonUp call returns true whichever
        // button it asks for, and the call after it reports the real mouse again.
        ReplayableInput::shouldSetMouseButtonUp = true;
        break;
    case TurnType::Mortar:
        co_await ReplayMortar(static_cast<const MortarTurn&>(*turn));
        break;
    case TurnType::Board:
        ReplaySwap(static_cast<const BoardTurn&>(*turn));
        break;
    case TurnType::CounterLongTap:
        ReplayLongTap(static_cast<const CounterLongTapTurn&>(*turn));
        break;
    case TurnType::SkipLevelEndClick:
        ReplaySkip();
        break;
    }
}

}
