/*
 * Carries a level from its won or failed flag to the window that closes it. A success or failure
 * call marks the status and starts a coroutine, which lets the board settle and open windows close
 * before it picks a branch. The winning branch stores the progress, plays a bonus that can be
 * skipped, hides the level and opens a finish window; the losing one offers more moves. The status
 * flags are the shared state: a skip raises the interrupt, and the running coroutine notices it at
 * its next check. With a bot playing, either branch may instead play on or restart.
 */
#include "level/scene/SceneController.h"

#include "board/boards/BackgroundController.h"
#include "board/boosters/BoostersManager.h"
#include "board/field/BoardController.h"
#include "board/files/LevelConfig.h"
#include "board/gems/GemController.h"
#include "board/generation/GenerationController.h"
#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"
#include "board/turn/TurnController.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/LoadingScreen.h"
#include "boot/loading/NavigationController.h"
#include "boot/resources/LoadManager.h"
#include "boot/resources/ResourceFolders.h"
#include "core/tween/CommonOperations.h"
#include "debug/DebugMode.h"
#include "debug/bot/BotDebug.h"
#include "debug/bot/PlayerBotController.h"
#include "debug/replay/TurnsRecorderController.h"
#include "debug/widgets/DebugRetryCanvas.h"
#include "effects/pooled/ShineController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "events/SafeEventController.h"
#include "events/beginners/MagicForBeginnersSettings.h"
#include "events/genie/GenieSettings.h"
#include "level/ending/HeroLevelEndController.h"
#include "level/ending/SkipLevelEndCanvasController.h"
#include "level/hud/CoinBarController.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/hud/buttons/ButtonsController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "level/tutorial/TutorialFirstEndMovesController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "ui/system/WindowManager.h"
#include "ui/widgets/CloudsUIGroupController.h"

namespace game
{
namespace
{

// Serves both as the base time of Hiding() and as the time LevelSuccess() waits after starting it,
// so a change here moves both.
constexpr float levelHidingSeconds = 0.6f;
constexpr float secondsBetweenFadingCells = 0.08f;
constexpr float skipFadeSeconds = 0.5f;
constexpr int lastOfferNumber = 5;
// Gems fall faster during the bonus.
constexpr float bonusDropSpeed = 0.5f;
constexpr float bonusDropAcceleration = 0.025f;
constexpr int botExtraSeconds = 30;

bool IsBotPlaying()
{
    return DebugMode::enabled() && BotDebug::isBot;
}

bool IsGenieLevel()
{
    return NavigationController::lastLevelType == LevelType::Genie;
}

// Gives null when the resource can't be loaded, so callers have to test the result before they use
// it.
template <class T>
Ref<T> CopyOfResource(const std::string& folder, const std::string& name)
{
    const Ref<T> source = LoadManager::instance()->LoadResource<T>(ResourceFolders::GetPath(folder, name));
    return source ? Instantiate(source) : nullptr;
}

}

// Success overrides failure: if the moves ran out and the cascade then reaches the goals, the
// flags are switched here, and the coroutine that is already waiting picks the winning branch.
void SceneController::InvokeSuccessLevel()
{
    // Has to be read before the flags change. Read afterwards, it would already reflect this call,
    // and the ending would not start.
    const bool wasComplete = status->isComplete();
    status->SetSuccess(true);
    status->SetFailed(false);
    if (!wasComplete)
        StartCoroutine(WaitingAndCompleteLevel(), "WaitingAndCompleteLevel");
}

// Leaves the success flag alone, so a failure reported after a success doesn't take the win away.
void SceneController::InvokeFailedLevel()
{
    const bool wasComplete = status->isComplete();
    status->SetFailed(true);
    if (!wasComplete)
        StartCoroutine(WaitingAndCompleteLevel(), "WaitingAndCompleteLevel");
}

Routine SceneController::WaitingAndCompleteLevel()
{
    status->SetBlocked(true);
    status->SetStopped(true);
    co_await MainWaiting();

    status->SetEnd(true);
    // Only the earliest report gets through: when the level is left later,
    // CheckFinishLevelEvents() finds its flag set and does nothing.
    CheckFinishLevelEvents(status->isSuccess(), PlayingData::instance().currentLevelAttempts());
    if (const auto buttons = UIface->buttons())
        buttons->HideOpened();
    // A fake level stops here, marked as ended but with neither branch run, so no progress is
    // stored and no finish window opens.
    if (fake)
        co_return;

    co_await WaitForWindows();
    // Decided only now: the cascade of the last move may have reached the goals after the moves ran out.
    co_await (status->isSuccess() ? LevelSuccess() : LevelFailed());
}

void SceneController::BeginEnding()
{
    // Counts endings reached, not levels. A failure followed by more moves and a win gives 2, and
    // the code that leaves the level uses this number to tell a win at the first ending from a
    // later one.
    ++NavigationController::countLevelRepeats;
    turnController->ClearChangeableList();
    ClearMarker();
}

Routine SceneController::LevelSuccess()
{
    const auto panel = UIface->bar();
    if (NavigationController::lastLevelType == LevelType::Narrative)
        BoostersManager::instance().CheckLevelAndOpenBoosters(NavigationController::lastLevel);
    generationController->AddDictionary("LevelEnd");
    BeginEnding();
    panel->limit()->CaptureRestMoves();
    if (const auto clouds = panel->clouds())
        clouds->StopSmooth();
    if (MagicForBeginnersSettings::IsEventRunning())
        MagicForBeginnersSettings::IncrementWinCountAndGiveReward();
    // Stands before the first wait of this coroutine, so the save is already under way if the
    // level is left during the bonus.
    if (!NavigationController::onlyMatchBuild())
        SaveData();
    // For a win, true means that the level is already being restarted, so the rest of the ending
    // must not run.
    if (IsBotPlaying() && ProcessLevelEndWithBot(true))
        co_return;

    if (const auto shine = additionComponents->Get<ShineController>())
        shine->StartShine();
    ChangeCharacteristics();
    status->SetAutoExplode(true);
    WindowManager::instance()->LaunchCompleteBar();
    // Holds the score animation back until the windows are closed and the turn controller has
    // finished collecting.
    co_await While([this] { return WindowManager::instance()->IsOpened(true) || turnController->collecting(); });
    co_await panel->score()->Hide();
    co_await panel->score()->UnhideCoin();

    // Put up before the bonus starts, because its button is what cuts the bonus short. May be
    // null, hence the test before Disappear().
    const auto skipCanvas = LaunchSkipCanvas();
    heroLevelEnd = GetHeroAtLevelEnd();
    co_await AfterLevelActivity();
    if (skipCanvas)
        skipCanvas->Disappear();
    status->SetFrozen(true);
    if (IsInterrupted())
        CoinAdditionDueTheInterrupt();

    if (heroLevelEnd)
        StartCoroutine(heroLevelEnd->PlayDisappearAndDestroy(), "Hero.PlayDisappearAndDestroy");
    // Started without being awaited. Hiding() takes a frame, 0.2 s and another 0.6 s, while this
    // coroutine waits 0.6 s, so the next window can open about 0.2 s before the hiding is over.
    StartCoroutine(Hiding(levelHidingSeconds), "LevelSuccess, Hiding");
    co_await Seconds(levelHidingSeconds);
    if (SafeEventController::IsNeedToCollect())
    {
        SafeEventController::CheckAndActivate(true);
        co_await LaunchSafeBar();
    }

    if (DebugMode::enabled())
    {
        if (loadingScreenFastClose)
            Destroy(loadingScreenFastClose->OwnerRef());
        // Restarts after a bot's win whose ending was allowed to play: ProcessLevelEndWithBot()
        // returned false for it and left the restart to this place.
        if (BotDebug::isBot && BotDebug::countOfRepeats < BotDebug::Repeats)
        {
            HandledRestart();
            co_return;
        }
        if (NavigationController::onlyMatchBuild())
            co_await LaunchDebugRestartCanvas();
    }
    if (IsGenieLevel())
        WindowManager::instance()->LaunchGenieFinishLevel(loader);
    else
        WindowManager::instance()->LaunchFinishLevel(loader);
}

void SceneController::SaveData()
{
    PlayingData& playing = PlayingData::instance();
    if (IsGenieLevel())
        GenieSettings::IncrementWinCount();
    else
    {
        // A level file whose name gives no number is none of the story's, and opens none: the story stays where it was.
        // Nor does a level won again (one that a stage of the story plays for a player who has gone further) take the
        // player back: the next level only ever moves on.
        const int next = std::min(NavigationController::lastLevel + 1, LevelConfig::instance()->GetMaxLevel());
        // The clamp keeps the story from passing its last level: with a maximum of 50, winning
        // level 50 gives next = 50, which is not above a stored 50, so nothing is written.
        if (NavigationController::lastLevel >= 0 && next > playing.currentLevel())
            playing.SetCurrentLevel(next, true);
        // The crystal belongs to this branch alone; a Genie level raises its own win count
        // instead. The coins below are paid for both.
        playing.EarnCrystals(1, false);
    }
    // What the bonus adds to this is paid by the level-complete view.
    playing.EarnCoins(CoinBarController::initialCount(), false);
    // The win gives back one heart if heartDicreased says that one was taken.
    if (heartDicreased)
        GameState::AddToVariable(1, TypesOfVariable::Heart, false);
    GameState::SaveAsync();
}

// Has to run before the bonus begins. The values are set on the class, so the gems don't have to
// be visited one by one.
void SceneController::ChangeCharacteristics()
{
    GemController::SetMaxSpeedOfDrop(bonusDropSpeed);
    GemController::SetAcceleration(bonusDropAcceleration);
}

// Plays the bonus and can be cut short by StopAfterLevelActivity(). LevelSuccess() awaits it and
// afterwards checks the interrupt itself to settle the coins.
Routine SceneController::AfterLevelActivity()
{
    if (!IsInterrupted())
    {
        if (additionComponents)
            additionComponents->OnLevelEnd(true);
        const bool isFirstLevel =
            NavigationController::lastLevelType == LevelType::Narrative && NavigationController::lastLevel == 1;
        // Level 1 of the story skips this step, but the bombs left on its board are still set off
        // below.
        if (!isFirstLevel)
            co_await SpendRemains();
    }
    // Checked a second time because the player may have pressed skip while SpendRemains() was
    // running.
    if (IsInterrupted())
        co_return;
    co_await WaitStaticArea();
    co_await DestroyBombsOnBoardWhileExist();
    co_await MainWaiting();
}

// Returns null when the bundle has no such canvas; the ending then goes on without a hero. Init()
// is called before anyone else gets the object.
Ref<HeroLevelEndController> SceneController::GetHeroAtLevelEnd()
{
    const auto source = AssetBundlesManager::instance()->LoadResource<HeroLevelEndController>(Bundles::Match3::hero_bombs(),
                                                                                              "HeroLevelEndCanvas");
    if (!source)
        return nullptr;
    const auto hero = Instantiate(source);
    hero->Init();
    return hero;
}

// Returns the overlay even when skipping isn't allowed, only deactivated, so the caller can
// dismiss it the same way in both cases.
Ref<SkipLevelEndCanvasController> SceneController::LaunchSkipCanvas()
{
    auto overlay = CopyOfResource<SkipLevelEndCanvasController>(ResourceFolders::UI::views(), "SkipLevelEnd");
    if (!overlay)
        return nullptr;
    if (!IsInterrupted() &&
        SkipLevelEndCanvasController::CanBeAppeared(NavigationController::lastLevelType, NavigationController::lastLevel))
        overlay->Launch([level = Ref<SceneController>(this)] { level->StopAfterLevelActivity(); });
    else
        overlay->Disactive();
    return overlay;
}

// Doesn't stop the coroutine. It raises the interrupt and fades a copy of the background in over
// half a second, while AfterLevelActivity() runs on to its next check.
void SceneController::StopAfterLevelActivity()
{
    status->Interrupt();
    StartCoroutine(CommonOperations::ChangeAlpha(GetCopyOfBackground(), 0.0f, 1.0f, skipFadeSeconds));
}

// The renderer is created before the background is tested, so the caller gets an object to fade
// even without a background; it just has no sprite.
Ref<SpriteRenderer> SceneController::GetCopyOfBackground()
{
    const auto copy = SceneObject::Create("BufferBackground")->AddComponent<SpriteRenderer>();
    if (!background || !background->spriteRenderer)
        return copy;
    const SceneObject& original = background->spriteRenderer->Owner();
    // The parent comes first, since the local position and scale copied next are relative to it.
    // With the same parent, the copy lies exactly on the original.
    copy->Owner().SetParent(original.Parent());
    copy->Owner().SetLocalPosition(original.LocalPosition());
    copy->Owner().SetLocalScale(original.LocalScale());
    copy->sprite = background->spriteRenderer->sprite;
    copy->sortingLayer = "UI";
    return copy;
}

// Staggers the hiding: the bar at once, the buttons a frame later, the board after a third of
// baseTime, which is 0.2 s for 0.6 s.
Routine SceneController::Hiding(float baseTime)
{
    StartCoroutine(HideBar(baseTime));
    co_await NextFrame();
    StartCoroutine(HideButtons(baseTime));
    co_await Seconds(baseTime / 3.0f);
    Interrupt<ParticleSystem>();
    StartCoroutine(HideBoard(baseTime));
    co_await Seconds(baseTime);
}

Routine SceneController::HideBar(float time)
{
    return UIface->bar()->Hide(time);
}

Routine SceneController::HideButtons(float time)
{
    return UIface->buttons()->Hide(time);
}

Routine SceneController::HideBoard(float time)
{
    constexpr int anySweep = -1;
    SoundManager::instance()->PlayBoardFadeout();
    const auto board = currentBoard();
    board->BoardDisplay(true);
    co_await board->Fading(time, secondsBetweenFadingCells, 1.0f, 0.0f, false, anySweep);
}

// Returns only when the windows are closed, which keeps the finish window from opening on top of
// this one.
Routine SceneController::LaunchSafeBar()
{
    WindowManager::instance()->LaunchVaultBar(UIface->bar()->score()->coin->count(), IsInterrupted());
    co_await WaitForWindows();
}

Routine SceneController::LevelFailed()
{
    BeginEnding();
    if (additionComponents)
        additionComponents->OnLevelEnd(false);
    if (IsBotPlaying() && ProcessLevelEndWithBot(false))
        co_return;
    if (NavigationController::onlyMatchBuild())
        co_await LaunchDebugRestartCanvas();

    // Raised before the tutorial check, so a failure that leads into the tutorial is counted too.
    PlayingData::instance().IncrementTotalEndMoves();
    if (TutorialFirstEndMovesController::canBeStarted())
    {
        StartCoroutine(TutorialFirstEndMovesController::StartActions());
        co_return;
    }
    // Only the offer made with attempts at 1 can be free, and only while the booster time is not
    // -1. The window must get attempts before it is increased below.
    const bool isFree = attempts == 1 && GameState::CheckInfinityBoosterTime(Boosters::InfinityMoves5) != -1;
    WindowManager::instance()->LaunchEndMoves(attempts, isFree);
    IncreaseAttempts();
}

// Counts 1, 2, 3, 4, 5 and then stays at 5, so every later failure repeats the last offer.
void SceneController::IncreaseAttempts()
{
    attempts = std::min(attempts + 1, lastOfferNumber);
}

TrackedCoroutine SceneController::LaunchDebugRestartCanvas()
{
    const auto prompt = CopyOfResource<DebugRetryCanvas>(ResourceFolders::UI::debug(), "DebugRetryCanvas");
    return prompt ? StartCoroutine(prompt->Launch()) : nullptr;
}

// Returns true when the bot has taken over, by playing on or restarting, and the caller must stop.
// False lets the normal ending continue, also when the series of repeats is complete.
bool SceneController::ProcessLevelEndWithBot(bool isWin)
{
    if (!BotDebug::isBot || !CheckBotEnabled() || BotDebug::wins + BotDebug::loses >= BotDebug::Repeats)
        return false;
    // Must come before AddMoves() and AddContinue(), because the reported moves are computed from
    // the limit and the number of continues.
    OutputStatistic(isWin, false);
    if (const auto recorder = TurnsRecorderController::instance())
        recorder->SaveToFile();

    const auto bot = GetComponent<PlayerBotController>();
    const auto limit = UIface->bar()->limit();
    if (!isWin && !bot->alreadyFailed())
    {
        // The bot plays on, to learn how many more moves the level would have taken.
        limit->AddMoves(BotDebug::additiveMoves, botExtraSeconds);
        bot->AddContinue();
        // The flags set on the way to this ending are taken back, since a status that still counts
        // as complete would keep the next success or failure from starting an ending.
        status->SetStopped(false);
        status->SetSuccess(false);
        status->SetEnd(false);
        status->SetFailed(false);
        return true;
    }

    // A win reached only after a continue is recorded as not clean and goes into the statistics as
    // a loss.
    const bool isCleanWin = isWin && !bot->alreadyFailed();
    // With 20 whole moves, 2 left and one continue of 5, this is 20 - 2 + 5 = 23, and the moves
    // recorded beyond the level's own are 23 - 20 = 3.
    const int moves = limit->WholeMoves - limit->RestMoves + bot->countContinues() * BotDebug::additiveMoves;
    BotDebug::AddWin(isCleanWin);
    BotDebug::AddEndMoves(moves);
    if (bot->alreadyFailed())
        BotDebug::AddMovesForWin(moves - limit->WholeMoves);
    // Has to follow the Add calls, because with isBot set the report reads the last recorded
    // values back from BotDebug.
    OutputStatistic(isCleanWin, true);

    // Kept in a local because BotDebug::Reset() may run before the value is used again below.
    const bool isSeriesOver = BotDebug::countOfRepeats >= BotDebug::Repeats;
    if (isSeriesOver && BotDebug::isNextLevel)
    {
        BotDebug::Reset();
        NextLevel();
    }
    // A win with skipEnding off returns false so that its ending is shown; LevelSuccess() restarts
    // the level afterwards.
    if (isSeriesOver || (isWin && !BotDebug::skipEnding))
        return false;
    Restart();
    return true;
}

}
