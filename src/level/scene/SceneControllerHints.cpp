/*
 * Shows the player a possible move after a time without action. CountHelpTimerAndHelp starts
 * ShowMove when the timer is due and the board is at rest, and ShowMove repeats its animation
 * until the board moves, a tutorial begins or a shown gem goes away. The hintCoroutine handle
 * keeps a second hint from starting beside it.
 */
#include "level/scene/SceneController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "core/tween/CommonOperations.h"
#include "debug/bot/BotDebug.h"
#include "level/status/SceneStatusController.h"

namespace game
{

namespace
{

constexpr float hintFlashSeconds = 1.0f;
constexpr float hintFlashProportion = 0.3f;
constexpr int hintFlashLevel = 1;
constexpr float secondsBetweenHints = 0.2f;

} // namespace

bool SceneController::CheckMoves()
{
    isCheckedForMoves = true;
    return currentBoard()->CheckMoves();
}

void SceneController::CountHelpTimerAndHelp()
{
    if (!status->isStaticArea() || status->isStopped() || status->isMortar() || BotDebug::isBot)
        return;
    // The timer is not even checked while a hint is still running.
    if (hintCoroutine.keepWaiting() || !helpTimer.Check())
        return;
    hintCoroutine = StartCoroutine(ShowMove());
    helpTimer.Start();
}

void SceneController::StopHintCoroutines()
{
    // The handle is emptied as it is handed over, so nothing keeps pointing to the stopped hint.
    StopCoroutine(std::exchange(hintCoroutine, {}));
}

Routine SceneController::ShowMove()
{
    Vec2i coordsToMove{};
    const Gems move = FindMoves(coordsToMove);
    // A pending booster may replace one of the gems while the board stays at rest.
    const auto isIntact = [](const Ref<GemController>& gem) { return gem && !gem->destroyed(); };

    while (status->isStaticArea() && !status->isTutorial() && std::ranges::all_of(move, isIntact))
    {
        std::vector<TrackedCoroutine> animations;
        for (const auto& gem : move)
        {
            // Two gems are a bomb and its partner, as colour moves have at least three. They lean
            // towards each other: from (2,3) and (3,3) the offsets are (1,0) and (-1,0).
            if (move.size() == 2)
            {
                const auto& partner = gem == move.front() ? move.back() : move.front();
                // FindMoves appends the travelling gem last, so this one alone moves towards the
                // target and the others animate in place. A single bomb has its own cell as
                // target, which gives a zero offset.
                animations.push_back(StartCoroutine(gem->HintMainCoroutine(partner->coordinates() - gem->coordinates(), true)));
            }
            else if (gem == move.back())
                animations.push_back(StartCoroutine(gem->HintMainCoroutine(coordsToMove - gem->coordinates(), true)));
            else
                animations.push_back(StartCoroutine(gem->HintCoroutine(true)));
            CellAt(gem->coordinates())->FlashLight(hintFlashSeconds, hintFlashProportion, hintFlashLevel);
        }
        co_await CommonOperations::WaitCoroutines(std::move(animations));
        co_await Seconds(secondsBetweenHints);
    }
}

} // namespace game
