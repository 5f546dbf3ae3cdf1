#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/Controllers.h"
#include "engine/describe/Template.h"
#include "level/scene/SceneController.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/RunnerFixture.h"
#include "story/missions/MissionNode.h"
#include "support/Support.h"

#include <sstream>

using namespace game;

namespace
{

/// The story's first task, whose one stage is given a cutscene that starts a level halfway and sets a flag after it.
constexpr int task = 101;
constexpr int stageLevel = 1;
constexpr int crystalsAtStart = 5;

MissionNodePtr Task()
{
    return MissionList::FindMissionById(task);
}

/// The stage's cutscene: the level at half a second, a flag of the save at one and a half, which only its end state can
/// set, since the map is left before.
void GiveTheStageALevel()
{
    auto& bundles = AssetBundlesManager::instance()->loader->bundles;
    bundles["levelstage"] = support::OpenPack(
        "levelstage", {{"LevelStage.timeline.json", fmt::format(R"({{"duration": 2, "tracks": [
              {{"name": "Level", "kind": "Level", "clips": [{{"start": 0.5, "end": 0.7, "level": {}}}]}},
              {{"name": "Flags", "kind": "GameState", "clips": [{{"start": 1.5, "end": 1.6, "parameter": "AfterTheLevel",
                "value": true}}]}}]}})",
                                                                stageLevel)},
                       {"LevelStage.template.json", R"({"components": {"PlayableDirector": {"timeline": "levelstage/LevelStage"},
              "TimelineController": {}, "StageMark": {"mark": "LevelStage"}}})"}});
    const auto cutscene = AssetBundlesManager::instance()->LoadResource<Template>("levelstage", "LevelStage", true);
    ASSERT_TRUE(cutscene);
    ASSERT_TRUE(Task());
    Task()->stages.at(0).cutscenePrefab = cutscene;
}

bool InTheLevel()
{
    return SceneController::instance() && SceneController::instance()->status && !Controllers::locationMap();
}

bool OnTheMapAtRest()
{
    static int restingFrames = 0;
    const auto& map = Controllers::locationMap();
    const bool rests = map && map->isReady && Controllers::lua && Controllers::lua->isEnded();
    restingFrames = rests ? restingFrames + 1 : 0;
    return restingFrames > 120;
}

/// A new game pays for the stage on its card and plays it up to the level, which starts; the game is killed there.
bool FirstLifeIsKilledInTheStagesLevel()
{
    playtest::Script script;
    if (!script.Run("start"))
        return false;
    GiveTheStageALevel();
    PlayingData::instance().SetCrystals(crystalsAtStart);
    GameState::SaveSync(true);
    if (!script.Run("task " + std::to_string(task)) || !support::StepUntil(InTheLevel))
        return false;
    return storytest::StageMark::made().size() == 1 && GameState::GetPaidStageLevel() == stageLevel;
}

/// The game comes back to the map, where the stage's run goes on from its level, and is killed again on the way.
bool SecondLifeIsKilledOnTheWayBack()
{
    playtest::Script script;
    if (!script.Run("title\ntap PlayButton"))
        return false;
    GiveTheStageALevel();
    if (!support::StepUntil([] { return Controllers::lua && !Controllers::lua->isEnded(); }))
        return false;
    support::StepSeconds(0.2f);
    return storytest::StageMark::made().empty() && !Controllers::lua->isEnded();
}

/// What the stage leaves, whatever came between: recorded once, paid once, its end state on the map, the map given back.
void ExpectTheStageRecordedOnce(int copiesMade, int crystals)
{
    ASSERT_TRUE(support::StepUntil(OnTheMapAtRest, 120)) << "the map comes back and the story rests";
    EXPECT_TRUE(Task()->completed());
    EXPECT_EQ(PlayingData::instance().crystals(), crystals) << "paid once";
    EXPECT_EQ(GameState::GetPaidStageMission(), -1);
    EXPECT_EQ(GameState::GetPaidStageLevel(), -1);
    EXPECT_TRUE(GameState::GetGlobalVariable("AfterTheLevel")) << "what the cutscene leaves after its level is there";
    EXPECT_EQ(storytest::StageMark::made().size(), static_cast<std::size_t>(copiesMade)) << "the stage is not played again";
    EXPECT_FALSE(SceneController::instance()) << "nor its level started again";
    EXPECT_FALSE(Controllers::cameraController && Controllers::cameraController->isBlocked) << "the camera is free";
    MissionList::InitMissions(false);
    const auto open = MissionList::GetAllActiveMission();
    EXPECT_TRUE(std::ranges::any_of(open, [](const MissionNodePtr& mission) { return !mission->completed(); }))
        << "the tasks that the stage opened are offered";
}

}

TEST(LevelStage, AStageWhoseCutsceneStartsALevelIsRecordedOnTheWayBackThroughKillsInTheLevelAndAfter)
{
    ASSERT_TRUE(support::LivesInAProcessOfItsOwn(FirstLifeIsKilledInTheStagesLevel)) << "the first life failed";
    ASSERT_TRUE(support::LivesInAProcessOfItsOwn(SecondLifeIsKilledOnTheWayBack)) << "the second life failed";

    playtest::Script script;
    ASSERT_TRUE(script.Run("title\ntap PlayButton")) << script.error();
    GiveTheStageALevel();
    ExpectTheStageRecordedOnce(0, crystalsAtStart - Task()->stages.at(0).value);
}

TEST(LevelStage, AStageWhoseCutsceneStartsALevelGoesOnOnceTheLevelIsPlayed)
{
    std::ostringstream output;
    playtest::Script script(output);
    ASSERT_TRUE(script.Run("start")) << script.error();
    GiveTheStageALevel();
    PlayingData::instance().SetCrystals(crystalsAtStart);
    ASSERT_TRUE(script.Run("task " + std::to_string(task))) << script.error();
    ASSERT_TRUE(support::StepUntil(InTheLevel));
    EXPECT_FALSE(Task()->completed()) << "recorded as the player comes back";
    const int paid = PlayingData::instance().crystals();
    EXPECT_EQ(paid, crystalsAtStart - Task()->stages.at(0).value);
    ASSERT_TRUE(script.Run("play")) << script.error();
    // A won story level brings its crystal.
    const bool won = output.str().find(R"("result":"won")") != std::string::npos;
    ExpectTheStageRecordedOnce(1, paid + (won ? 1 : 0));
}
