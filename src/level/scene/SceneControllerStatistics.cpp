/*
 * Fills the level's statistic record anew as a level begins, then passes it to analytics as the
 * level start.
 */
#include "level/scene/SceneController.h"

#include "board/boosters/BoostersManager.h"
#include "board/files/TileMapLevelLoader.h"
#include "boot/loading/NavigationController.h"
#include "services/UniversalAnalyticsController.h"
#include "state/PlayingData.h"

namespace game
{

void SceneController::InitStatisticField()
{
    const PlayingData& playing = PlayingData::instance();
    // Clearing first keeps the values of an earlier level out of the fields that are not set
    // below.
    statistic = {};
    // The attempt now beginning is counted as well, so 2 stored attempts are reported as 3.
    statistic.attempts = playing.currentLevelAttempts() + 1;
    statistic.initialDuration = playing.durationCurrentLevel();
    // Until the level ends, this is the moment at which it began.
    statistic.duration = static_cast<int>(Time::Unscaled());
    statistic.levelName = TileMapLevelLoaderBuilder::Get(NavigationController::lastLevelType)->GetCurrentLevelName();
    statistic.boostersUsed = BoostersManager::instance().GetChoosedBoosters();
    statistic.currentMission = playing.lastMission();
    statistic.difficulty = static_cast<int>(NavigationController::lastDifficulty);
    UniversalAnalyticsController::instance().LevelStart(statistic);
}

}
