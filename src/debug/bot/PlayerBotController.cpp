/*
 * Plays a level by itself: a coroutine waits until the level accepts a move, lets the set time
 * pass, and then makes a swap, taps the goals or asks for a shuffle. Enabling goes through
 * `SetEnable`, which clears away the former coroutine and panel before it builds new ones.
 * `Launch` picks up the current level, and the steps after it read the level from there, so it has
 * to run before a move is made. The static `mode` decides whether there is a panel and whether the
 * coroutine starts at all.
 */
#include "debug/bot/PlayerBotController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/goals/CounterController.h"
#include "board/goals/ScoreController.h"
#include "boot/resources/LoadManager.h"
#include "debug/bot/BotDebug.h"
#include "debug/bot/BotTurnController.h"
#include "debug/bot/PlayerBotGUIController.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Description.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"

namespace game
{

void PlayerBotController::Describe(Description<PlayerBotController>& d)
{
    d.Operation("StopWaitingCoroutine", &PlayerBotController::StopWaitingCoroutine);
}

void PlayerBotController::SetEnable(bool enable)
{
    BotDebug::Activate(enable);
    SetEnabled(enable);
    // Stopping comes first even when enabling, so a second call replaces the running coroutine and
    // panel instead of adding another pair.
    StopWaitingCoroutine();
    DestroyPlayerBotGui();
    if (!enable)
        return;
    if (mode == Mode::Attended)
        InstantiatePlayerBotGui();
    Launch();
}

void PlayerBotController::InstantiatePlayerBotGui()
{
    const auto source = LoadManager::instance()->LoadResource<PlayerBotGUIController>("UI/Debug/DebugPlayerBotGUI");
    if (!source)
        return;
    const auto gui = Instantiate(source);
    gui->SetBotController(this);
    panel = gui->OwnerRef();
}

void PlayerBotController::DestroyPlayerBotGui()
{
    // The member is emptied in the same step, so it doesn't go on pointing at a destroyed panel.
    Destroy(std::exchange(panel, nullptr));
}

void PlayerBotController::Launch()
{
    currentScene = SceneController::instance();
    // A copy of the level made for a search reports itself as fake and gets no bot of its own.
    if (BotDebug::isBot && !currentScene->isFake() && mode != Mode::Idle)
        waitingCoroutine = StartCoroutine(WaitAndMakeMove(), "WaitAndMakeMove");
}

void PlayerBotController::StopWaitingCoroutine()
{
    std::exchange(waitingCoroutine, {}).Stop();
}

bool PlayerBotController::MayMove() const
{
    const SceneStatusController& status = *currentScene->status;
    // A board still in motion holds the bot back unless the setting allows moves on it; the other
    // conditions hold in either case.
    return status.isReady() && (BotDebug::canMakeMovesIfNonStatic || status.isStaticArea()) && !status.isStopped() &&
           !status.isSuccess() && !status.isEnd() && !status.isPause();
}

Routine PlayerBotController::WaitAndMakeMove()
{
    // A long series would otherwise keep every picture that any of its levels ever showed.
    constexpr int movesBetweenReleases = 12;
    int moves = 0;
    while (BotDebug::isBot)
    {
        co_await Until([this] { return MayMove(); });
        co_await Seconds(BotDebug::timePerMove);
        // A replay feeds its turns in at this same point of the step.
        co_await EndOfFrame();
        // The bot may have been switched off, or the level paused or ended, during the two waits,
        // so both are tested anew; `continue` leads back to the loop's own test.
        if (!BotDebug::isBot || !MayMove())
            continue;

        if (BotDebug::onlyEnding)
            co_await CompleteGoals();
        else if (currentScene->currentBoard()->CheckMoves())
        {
            // The turn counts even if the search finds no swap; unused assets are released after
            // the 12th, the 24th and so on.
            SetMove();
            if (++moves % movesBetweenReleases == 0)
                Assets::ReleaseUnused();
        }
        else if (mode == Mode::Attended && currentScene->status->isStaticArea())
            co_await currentScene->NoMoreMoves();
    }
}

Routine PlayerBotController::CompleteGoals()
{
    constexpr float secondsBetweenGoals = 0.5f;
    // Loops over a copy of the list, since a tap or the wait after it may let the level change its
    // counters while the loop is suspended.
    for (const auto& counter : std::vector(currentScene->UIface->bar()->score()->counters()))
    {
        counter->OnLongTap();
        co_await Seconds(secondsBetweenGoals);
    }
}

void PlayerBotController::SetMove()
{
    const BotTurnController search(currentScene);
    Searching(true);
    const auto move = BotDebug::currentLevel == BotLevel::RandomMoves ? search.FindRandomMove() : search.FindBestMove();
    Searching(false);
    // A search without a result makes no turn, and the coroutine's next round tries again.
    if (move.isMove())
        currentScene->MakeFakeTurn(move.startCell->coordinates(), move.targetCell->coordinates());
}

}

template class engine::Registered<game::PlayerBotController>;
