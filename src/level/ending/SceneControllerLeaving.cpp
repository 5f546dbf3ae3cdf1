/*
 * Takes the player out of a level: to the map, to the level picker, to the same level again or to
 * a neighbouring one. The ways out that settle the result first match the events and then send the
 * statistics, each guarded by a flag so that an ending already reported isn't reported twice. All
 * of them finish in the loader, which gets either a level path, a type with a number, or a scene
 * name.
 */
#include "level/scene/SceneController.h"

#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/resources/CacheManager.h"
#include "core/log/Logger.h"
#include "debug/bot/BotDebug.h"
#include "debug/pickers/DebugLevelSelector.h"
#include "events/GameEventController.h"
#include "events/TransitEventManager.h"
#include "events/assistant/MagicAssistantSettings.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/MechanicsInfo.h"
#include "state/GameState.h"
#include "state/PlayingData.h"

namespace game
{
namespace
{

constexpr int noLevel = -1;

// The order of the tests is the priority: lack of lives beats the pause menu, which beats the
// result. With no ending counted, the pause menu gives QuitInstantly; a win gives FirstWin at a
// count of 1 and Win at 2.
MatchQuit HowTheLevelWasLeft(bool isShowNoLives, bool byPauseMenu, bool win)
{
    const int levelEnds = NavigationController::countLevelRepeats;
    if (isShowNoLives)
        return MatchQuit::EndLives;
    if (byPauseMenu)
        return levelEnds == 0 ? MatchQuit::QuitInstantly : MatchQuit::QuitAfterLose;
    if (win)
        return levelEnds > 1 ? MatchQuit::Win : MatchQuit::FirstWin;
    return MatchQuit::Lose;
}

}

void SceneController::BackToLocation(bool isShowNoLives, bool byPauseMenu, bool win)
{
    // Stands before PrepareDataAndSend(), which adds an attempt when the level wasn't won; the
    // events must see the count without it.
    CheckFinishLevelEvents(win, PlayingData::instance().currentLevelAttempts());
    PrepareDataAndSend(win);
    status->SetReady(false);

    NavigationController::SetStatusAfterMatchQuit(HowTheLevelWasLeft(isShowNoLives, byPauseMenu, win));
    if (isShowNoLives)
        TransitEventManager::instance().AddEvent("NoLives", 0);
    if (MagicAssistantSettings::IsEventRunning())
    {
        // Keeps a streak: 3 becomes 4 after a win, and leaving in any other way sets it to 0.
        MagicAssistantSettings::SetWinCount(win ? MagicAssistantSettings::WinCount() + 1 : 0);
        GameState::SaveAsync();
    }

    BotDebug::Reset();
    CacheManager::instance()->FreeCacheIfLowRam(LevelCachedList());
    MechanicsInfo::Destroy();
    LoadScene(NavigationController::onlyMatchBuild() ? SceneNames::levelPicker : SceneNames::map);
}

void SceneController::BackToMenu()
{
    HadnledLevelEnd();
    LoadScene(SceneNames::levelPicker);
}

// Sends no statistics itself; HandledRestart() does that first. If there is neither a usable level
// nor a scene name, nothing is loaded.
void SceneController::Restart()
{
    if (LoadLevelFrom(NavigationController::targetLevelPath, NavigationController::targetLevelType,
                      NavigationController::targetLevel))
        return;
    if (!NavigationController::targetSceneName.empty())
        LoadScene(NavigationController::targetSceneName);
}

void SceneController::HandledRestart()
{
    HadnledLevelEnd();
    Restart();
}

// Reports the level as not won. If an ending has already matched the events, that earlier result
// stands.
void SceneController::HadnledLevelEnd()
{
    CheckFinishLevelEvents(false, PlayingData::instance().currentLevelAttempts());
    PrepareDataAndSend(false);
}

void SceneController::CheckFinishLevelEvents(bool isSuccess, int levelAttempts)
{
    // The exchange sets the flag and returns its old value, so just the first call gets through.
    if (!std::exchange(isEventsMathced, true))
        GameEventController::CheckEventsFinishLevel(isSuccess, levelAttempts);
}

void SceneController::NextLevel()
{
    if (const auto& list = NavigationController::debugLevelSelector)
        LoadLevel(list->GetNextLevel());
    else
        LoadLevelFrom("", NavigationController::lastLevelType, NavigationController::lastLevel + 1);
}

// Without a selector list, going back from level 0 asks for -1, which LoadLevelFrom() refuses, so
// the player stays where they are.
void SceneController::PreviousLevel()
{
    if (const auto& list = NavigationController::debugLevelSelector)
        LoadLevel(list->GetPreviousLevel());
    else
        LoadLevelFrom("", NavigationController::lastLevelType, NavigationController::lastLevel - 1);
}

void SceneController::LoadLevel(const DebugLevelInfo* levelInfo)
{
    if (!levelInfo)
    {
        Logger::LogError("levelInfo is null");
        return;
    }
    // Set before loading, because a load by path passes the loader neither a type nor a number.
    NavigationController::lastLevel = levelInfo->lastLevel;
    NavigationController::lastLevelType = levelInfo->lastLevelType;
    LoadLevelFrom(levelInfo->targetLevelPath, levelInfo->targetLevelType, levelInfo->targetLevel);
}

// A path wins over type and number. Level 0 is valid; a negative number or the type None without a
// path starts nothing and returns false.
bool SceneController::LoadLevelFrom(const std::string& path, LevelType type, int level)
{
    if (!path.empty())
        loader->Loading(LevelType::None, noLevel, "", path, false, true);
    else if (level >= 0 && type != LevelType::None)
        loader->Loading(type, level, "", "", false, true);
    else
        return false;
    return true;
}

void SceneController::LoadScene(const std::string& sceneName)
{
    loader->Loading(LevelType::None, noLevel, sceneName, "", false, true);
}

}
