#include "board/files/LevelConfig.h"
#include "boot/loading/Controllers.h"
#include "boot/start/GameConfig.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"
#include "support/Support.h"

#include <map>
#include <set>
#include <sstream>

using namespace game;

namespace
{

/// Every task of the content, with its number of stages.
std::map<int, int> TasksOfTheStory()
{
    std::map<int, int> tasks;
    for (const auto& chapter : MissionList::GetAllChapters())
        for (const auto& day : chapter->days)
            for (const auto& mission : day.GetMissionNodes())
                tasks[mission->GetID()] = mission->count();
    return tasks;
}

int Crystals()
{
    return PlayingData::instance().crystals();
}

}

/// From a new game to the story's end as a player who wins each level once would go: a level whenever a stage costs
/// more crystals than there are, every stage played through its card and its cutscene.
TEST(WholeStory, ANewGameRunsThroughEveryTaskAndStageToTheEndOnTheGamesOwnLevels)
{
    std::ostringstream output;
    playtest::Script script(output);
    const auto play = [&](const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); };
    play("size 1280 720\nstart");

    const std::map<int, int> tasks = TasksOfTheStory();
    ASSERT_GE(tasks.size(), 25u);
    const int lastLevel = LevelConfig::instance()->GetMaxLevel() - 1;
    std::set<int> opened;
    int stagesPlayed = 0;
    int levelsPlayed = 0;
    for (int round = 0; round < 200; ++round)
    {
        // The book builds the day's open tasks, as a player sees them.
        play("book\nkey Escape\nwait 60");
        const auto active = MissionList::GetAllActiveMission();
        if (active.empty())
            break;
        for (const auto& mission : active)
            opened.insert(mission->GetID());
        const auto mission = active.front();
        const int id = mission->GetID();
        const int stage = mission->currentStage();
        while (Crystals() < mission->currentValue())
        {
            ASSERT_LE(PlayingData::instance().currentLevel(), lastLevel)
                << "stage " << stage << " of task " << id << " costs " << mission->currentValue() << " crystals, " << Crystals()
                << " are left, and no level is left to win them";
            const int level = PlayingData::instance().currentLevel();
            play("play");
            levelsPlayed += PlayingData::instance().currentLevel() > level ? 1 : 0;
        }
        play("task " + std::to_string(id));
        ASSERT_TRUE(support::StepUntil([] { return !Controllers::lua->isEnded(); }, 10.0f)) << "task " << id;
        play("playthrough Hazel");
        ++stagesPlayed;
        const auto& save = GameState::saveData().missionsSaveData();
        ASSERT_TRUE(save.IsMissionCompleted(id) || save.GetCurrentStage(id) == stage + 1)
            << "stage " << stage << " of task " << id << " was played but not recorded";
    }

    int stages = 0;
    for (const auto& [id, count] : tasks)
    {
        stages += count;
        EXPECT_TRUE(opened.contains(id)) << "task " << id << " never opened";
        EXPECT_TRUE(GameState::saveData().missionsSaveData().IsMissionCompleted(id)) << "task " << id;
    }
    EXPECT_EQ(stagesPlayed, stages);
    EXPECT_LE(levelsPlayed, lastLevel);
    EXPECT_TRUE(MissionList::CheckEndContent()) << "the story has reached its end";
    EXPECT_TRUE(GameState::saveData().missionsSaveData().IsMissionCompleted(GameConfig::instance()->lastMission.missionId));
    EXPECT_EQ(GameState::GetPlayerName(true), "Hazel");

    // The manor is whole: every spot renovated, every area open.
    const auto spots = engine::FindComponents<ChangingObjectScriptController>(true);
    EXPECT_GE(spots.size(), 53u);
    for (const auto& spot : spots)
        if (!spot->Owner().Name().ends_with("_layer")) // the looks of a layered spot, which follow it
            EXPECT_TRUE(spot->isActivated) << spot->Owner().Name() << " was never renovated";
    for (const auto& [name, area] : LocationMapController::partMaps)
        EXPECT_TRUE(area && (!area->disableMask || !area->disableMask->Enabled())) << name << " never opened";
}
