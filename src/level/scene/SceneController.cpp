/*
 * Drives a running level from two sides. `UpdateManager` calls `UpdateByObservable` with one key
 * for the board tick and another for the flag of working specials, while `OnUpdate` watches for
 * Escape and for a double press on a won level. The tick gives a moving board new blocks, falls
 * and a search for ready matches, and a resting one its bought specials, hints or a check for
 * moves. The remaining methods leave the level and keep the single selection marker.
 */
#include "level/scene/SceneController.h"

#include "board/boards/BoardsManager.h"
#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/turn/BoardFallsLauncher.h"
#include "board/turn/TurnController.h"
#include "boot/loading/LoadingScreen.h"
#include "boot/loading/NavigationController.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "core/util/SceneFunctions.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "level/ending/SkipLevelEndCanvasController.h"
#include "level/status/SceneStatusController.h"
#include "state/GameState.h"
#include "ui/system/WindowManager.h"

namespace game
{

namespace
{

constexpr float doublePressSeconds = 0.5f;
constexpr float fastCloseTimeScale = 50.0f;
/// The marker lies this far behind its gem.
constexpr float markerDepth = 0.1f;
// Squared, so the marker counts as lying on the gem within about 0.316 units.
constexpr float markerOnGemDistanceSquared = 0.1f;

} // namespace

void SceneController::OnEnable()
{
    // Both flags are static and may still be raised from the level before, so they are lowered as
    // this one starts.
    fastClose = false;
    alreadyFastClosed = false;
    UpdateManager::instance()->AddObserver(this, framesBeforeUpdate);
    UpdateManager::instance()->AddObserver(this, framesBeforeFlagsUpdate);
}

void SceneController::OnDisable()
{
    UpdateManager::instance()->RemoveObserver(this, framesBeforeFlagsUpdate);
    UpdateManager::instance()->RemoveObserver(this, framesBeforeUpdate);
}

void SceneController::UpdateByObservable(int key, float deltaTime)
{
    if (IsOutFromUpdate())
        return;
    if (key == framesBeforeUpdate)
        TickBoard();
    else if (key == framesBeforeFlagsUpdate)
        UpdateFlags(deltaTime);
}

bool SceneController::IsOutFromUpdate() const
{
    if (fake || !status || status->isInterrupted() || status->isPause() || !status->isReady())
        return true;
    const auto board = currentBoard();
    return !board || !board->ready;
}

void SceneController::TickBoard()
{
    if (!status->isStopped() || !status->isStaticArea())
    {
        // The report may change what `isStaticArea` answers, so it comes before the branch below
        // asks.
        if (status->needToCheckStaticArea())
            status->ReportBoardTest(UpdateStaticArea());

        if (status->isStaticArea())
            TickRestingBoard();
        else
        {
            isCheckedForMoves = false;
            helpTimer.Start();
            StopHintCoroutines();
        }
    }

    if (!status->isStaticArea() && !status->isFrozen())
    {
        currentBoard()->GenerateNewBlocks();
        UpdateCellsAndLaunchFalls();
    }

    if (needCheckForCombinations && !status->isFrozen())
    {
        CheckForFreeCombinations();
        // Asked after the search, which may have set the board moving; the request stays up until
        // a check finds the board at rest.
        needCheckForCombinations = !status->isStaticArea();
    }
}

void SceneController::TickRestingBoard()
{
    if (!boughtSpecials.empty() && !status->isBlocked() && !GetGemListForBoosterApplying().empty())
    {
        StartCoroutine(PlaceBoughtSpecials());
        // Ends the tick here, so that the specials get their turn before a hint or a shuffle is
        // considered.
        return;
    }
    if (isCheckedForMoves)
        CountHelpTimerAndHelp();
    else
        isThereMoves = CheckMoves();
    CheckAndActivateNoMoves();
}

bool SceneController::UpdateStaticArea()
{
    if (bombWork || turnController->collecting() || turnController->crushing())
        return false;

    const Gems gems = GemsWhere([](const auto&) { return true; });
    if (std::ranges::any_of(gems, [](const auto& gem) { return gem->isMove || gem->change() || gem->destroyed(); }))
        return false;

    lastCountOfGemsInStatic = static_cast<int>(gems.size());
    // A board without gems does not count as resting, so the tick can go on generating blocks for
    // it.
    return !gems.empty();
}

int SceneController::CountGemsOnBoard() const
{
    return static_cast<int>(GemsWhere([](const auto& gem) { return !gem->destroyed(); }).size());
}

void SceneController::UpdateCellsAndLaunchFalls()
{
    currentBoard()->fallsLauncher.Launch();
}

void SceneController::CheckForFreeCombinations()
{
    const Vec2i size = boardSize();
    for (int column = 0; column < size.x; ++column)
        for (int row = size.y - 1; row >= 0; --row)
            if (IsThereCombination(column, row))
                turnController->DestroyFreeCombinations(column, row);
}

void SceneController::UpdateFlags(float deltaTime)
{
    if (hasFlags)
        bombWork.Update(deltaTime);
}

void SceneController::OnUpdate()
{
    if (fake || !status)
        return;
    const bool won = status->isEnd() && status->isSuccess() && !status->isFailed();
    // Stands outside the `IsOutFromUpdate` test below, so the double press is noticed even when
    // the board may not tick.
    if (won && ExternalSettingsDefinition::instance()->enableMatch3FastClose)
        WatchForFastClose();
    if (!IsOutFromUpdate())
        CheckAndExitFromLevel();
}

void SceneController::WatchForFastClose()
{
    if (!alreadyFastClosed && Input::GetMouseButtonDown() && Functions::IsPointerNotAboveButton())
    {
        // With presses at 0, 0.7 and 1.0 s, the second comes too late and starts a new pair; the
        // third, 0.3 s after it, closes the level if the skip canvas may appear.
        const bool isSecondPress = timeOldClick && *timeOldClick < doublePressSeconds;
        if (isSecondPress &&
            SkipLevelEndCanvasController::CanBeAppeared(NavigationController::lastLevelType, NavigationController::lastLevel))
            FastClose();
        timeOldClick = 0.0f;
    }
    if (timeOldClick)
        *timeOldClick += Time::Delta();
}

void SceneController::FastClose()
{
    fastClose = true;
    alreadyFastClosed = true;
    Time::SetScale(fastCloseTimeScale);

    // The cover is optional: without the prefab the ending still runs at 50 times the speed, a
    // second of scaled time passing in 0.02 s.
    const auto cover = Assets::Find<LoadingScreen>("resources/Match3/Prefabs/Loading");
    if (!cover)
        return;
    loadingScreenFastClose = Instantiate(cover);
    loadingScreenFastClose->SetAlpha(0.0f);
    StartCoroutine(loadingScreenFastClose->Appear());
}

void SceneController::CheckAndExitFromLevel()
{
    if (!Input::GetKeyUp(KeyCode::Escape) || status->isComplete() || status->isTutorial())
        return;
    if (!WindowManager::instance()->IsOpened(true))
        ExitFromLevel();
}

void SceneController::ExitFromLevel()
{
    // A heart taken outside a tutorial brings up the window, and the player stays for now. One
    // taken in a tutorial is given back before leaving, and with none taken the level closes at
    // once.
    if (heartDicreased && !status->isTutorial())
    {
        WindowManager::instance()->LaunchEndGame();
        return;
    }
    if (heartDicreased)
    {
        // Lowered, so that a second press while the scene is closing does not give a second heart.
        heartDicreased = false;
        GameState::AddToVariable(1, TypesOfVariable::Heart, false);
        GameState::SaveAsync();
    }
    BackToLocation(false, true, false);
}

void SceneController::BacklightOn(Vec2i coord)
{
    // An existing marker is moved, not created again. It takes x and y from the cell but its depth
    // from the gem, so a gem at z = 2 puts it at 2.1.
    const auto cell = CellAt(coord);
    const auto gem = GemAt(coord);
    if (!cell || !gem || !gem->CanBeChangedNow(false))
        ClearMarker();
    else if (marker)
        marker->SetPosition(Vec3(Vec2(cell->Owner().Position()), gem->Owner().Position().z + markerDepth));
    else
        marker = cell->SetSelectMarker(gem);
}

void SceneController::CheckSelectMarker(int column, int row)
{
    if (!marker)
        return;
    const auto gem = GemAt({column, row});
    if (gem && !gem->destroyed())
    {
        // Depth is left out of the distance. An offset of (0.3, 0) gives 0.09 and clears the
        // marker; (0.4, 0) gives 0.16 and leaves it.
        const Vec2 offset(marker->Position() - gem->Owner().Position());
        if (glm::dot(offset, offset) >= markerOnGemDistanceSquared)
            return;
    }
    ClearMarker();
}

void SceneController::ClearMarker()
{
    // The member is emptied in the same step, so that `BacklightOn` creates a new marker and does
    // not move a destroyed one.
    Destroy(std::exchange(marker, nullptr));
}

} // namespace game

template class engine::Registered<game::SceneController>;
