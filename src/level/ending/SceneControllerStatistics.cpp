/*
 * Gathers the figures of one attempt and reports them to analytics, or to the bot's own output.
 * The record is filled when the level starts and completed when it is left, so the start step has
 * to run before anything is sent. A level that wasn't won also writes its attempt and duration
 * back to the player's data, where the next start picks them up.
 */
#include "level/scene/SceneController.h"

#include "board/boosters/BoostersManager.h"
#include "board/files/TileMapLevelLoader.h"
#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"
#include "boot/loading/NavigationController.h"
#include "debug/bot/BotDebug.h"
#include "debug/bot/OutputManager.h"
#include "debug/bot/PlayerBotController.h"
#include "level/hud/CoinBarController.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "mechanics/base/Counters.h"
#include "services/UniversalAnalyticsController.h"
#include "services/statistics/AnalyticsTutorialController.h"
#include "specials/base/BombsCounter.h"
#include "state/GameState.h"
#include "state/PlayingData.h"

namespace game
{

void SceneController::InitStatisticField()
{
    const PlayingData& playing = PlayingData::instance();
    // Cleared first so that no figure of an earlier attempt remains.
    statistic = {};
    // The stored number counts attempts that are over without a win, so with 2 stored this is
    // attempt 3.
    statistic.attempts = playing.currentLevelAttempts() + 1;
    // The duration stored so far goes in with the start time, which lets the time of a lost
    // attempt carry over to the next.
    statistic.SetStartTime(static_cast<int>(Time::Unscaled()), playing.durationCurrentLevel());
    statistic.levelName = TileMapLevelLoaderBuilder::Get(NavigationController::lastLevelType)->GetCurrentLevelName();
    statistic.boostersUsed = BoostersManager::instance().GetChoosedBoosters();
    statistic.currentMission = playing.lastMission();
    statistic.difficulty = static_cast<int>(NavigationController::lastDifficulty);
    UniversalAnalyticsController::instance().LevelStart(statistic);
    AnalyticsTutorialController::OnLevelStart(NavigationController::lastLevelType, NavigationController::lastLevel);
}

void SceneController::SendAnaliticEvent(bool isWin)
{
    const auto panel = UIface->bar();
    statistic.success = isWin;
    statistic.SetEndTime(static_cast<int>(Time::Unscaled()));
    statistic.coinsEarned = panel->score()->coin->count();
    statistic.movesMade = panel->limit()->madeMoves();
    statistic.heartsLive = GameState::GetVariable(TypesOfVariable::Heart);
    statistic.isInfiniteLives = GameState::GetGlobalVariable("InfinityLives");
    statistic.bombCreated = Counters::instance()->bombs().GetStatisticGeneratedBomb();
    statistic.goalsStatistic = panel->score()->GetGoalsForAnalytics();
    UniversalAnalyticsController::instance().LevelFinish(statistic);
    if (!isWin)
        return;

    // SaveData() may already have moved currentLevel() on, so this can be the level just opened
    // rather than the one just won.
    if (NavigationController::lastLevelType == LevelType::Narrative)
        UniversalAnalyticsController::instance().LevelUp(PlayingData::instance().currentLevel());
    AnalyticsTutorialController::OnLevelWin(NavigationController::lastLevelType, NavigationController::lastLevel);
}

void SceneController::PrepareDataAndSend(bool isWin)
{
    // The buttons still take presses while the loading screen fades in.
    if (std::exchange(isStatisticSent, true))
        return;
    SendAnaliticEvent(isWin);
    if (isWin)
        return;
    // Added after sending, so the report keeps the attempt number it was given at the start. The
    // duration also has to wait, because the end time is set in SendAnaliticEvent().
    PlayingData::instance().AddAttemptsCurrentLevel(1);
    PlayingData::instance().SetDurationCurrentLevel(statistic.duration);
}

// Writes two kinds of line: with isBot false, the ending just reached, counted from the limit;
// with isBot true, the result already recorded in BotDebug. The object must carry a
// PlayerBotController, whose continues enter the count.
void SceneController::OutputStatistic(bool isWin, bool isBot)
{
    constexpr const char* version = "0.1";
    const auto limit = UIface->bar()->limit();
    const int addedMoves = GetComponent<PlayerBotController>()->countContinues() * BotDebug::additiveMoves;
    // With 20 whole moves, one continue of 5 and 2 left, the count is 20 + 5 - 2 = 23.
    const int moves = isBot ? BotDebug::GetLastMoves() : limit->WholeMoves + addedMoves - limit->RestMoves;
    // Filled only for a recorded result that is not a clean win. ProcessLevelEndWithBot() has
    // stored the value by then, since such a result gets there only after an earlier failure.
    const int movesForWin = isBot && !isWin ? BotDebug::GetLastMovesForWin() : 0;
    OutputManager::OutputStatistic(NavigationController::lastLevelType, NavigationController::lastLevel, version, isWin, moves,
                                   movesForWin, isBot);
}

}
