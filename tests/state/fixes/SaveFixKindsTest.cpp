#include "state/fixes/SaveFixKinds.h"
#include "objects/CharacterOrObject.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/SaveData.h"
#include "support/Support.h"

namespace game
{
namespace
{

class SaveFixes : public testing::Test
{
protected:
    SaveFixes()
    {
        GameState::NewGame("");
        LocationSaveData hall;
        hall.name = "02_Hall";
        hall.sceneObjectsList = {CharacterOrObject{"Clock", "02_Hall", 3}, CharacterOrObject{"Clock", "02_Hall", 4}};
        GameState::saveData().locationsSetSaveData().Add(hall);
    }

    static void RunFix(const std::shared_ptr<SaveFix>& fix) { fix->Run().RunWithoutWaiting(); }

    static std::vector<CharacterOrObject>& Hall() { return SaveFix::TryGetLocationData("02_Hall")->sceneObjectsList; }
};

TEST_F(SaveFixes, ProgressKeptInGlobalsMovesIntoTheMissions)
{
    GameState::SetGlobalVariable("Mission_12", true);
    GameState::SetGlobalVariable("mission_13", false);
    GameState::SetGlobalVariable("mission_14_x", true);
    GameState::SetIntGlobalVariable("mission_7_count", 2);
    const auto fix = std::make_shared<SaveFixMigrateToSeparateMissions>();
    RunFix(fix);
    const auto& missions = GameState::saveData().missionsSaveData();
    EXPECT_TRUE(missions.IsMissionCompleted(12));
    EXPECT_FALSE(missions.IsMissionStarted(13));
    EXPECT_FALSE(missions.IsMissionStarted(14));
    EXPECT_EQ(missions.GetCurrentStage(7), 2);
}

TEST_F(SaveFixes, AnIdleIsSetOnlyWhereTheOldOneMatchesAndAMissingObjectIsMade)
{
    const auto fix = std::make_shared<SaveFixChangeIdle>();
    fix->items = {{"02_Hall", "Vase", false, "", "Bloom"}, {"02_Hall", "Rug", false, "Dusty", "Clean"}};
    RunFix(fix);
    ASSERT_EQ(Hall().size(), 4U);
    EXPECT_EQ(Hall()[2].name, "Vase");
    EXPECT_EQ(Hall()[2].id, 0);
    EXPECT_EQ(Hall()[2].Get(CharacterOrObject::idle), "Bloom");
    EXPECT_EQ(Hall()[3].Get(CharacterOrObject::idle), "") << "a new record has no idle to match";
}

TEST_F(SaveFixes, ARenameByIdTouchesOnlyThatRecord)
{
    const auto fix = std::make_shared<SaveFixChangeName>();
    fix->items = {{"02_Hall", "Clock", "Grandfather", true, 4, false, 0}};
    RunFix(fix);
    EXPECT_EQ(Hall()[0].name, "Clock");
    EXPECT_EQ(Hall()[1].name, "Grandfather");
    EXPECT_EQ(Hall()[1].id, 4);
}

TEST_F(SaveFixes, SpecificValuesRaiseOnlyWhenAskedTo)
{
    PlayingData::instance().SetCrystals(10);
    const auto fix = std::make_shared<SaveFixSetSpecificValues>();
    fix->newCrystalsCount = 5;
    fix->newCurrentLevel = 20;
    fix->ignoreIfMoreOrEquals = true;
    RunFix(fix);
    EXPECT_EQ(PlayingData::instance().crystals(), 10);
    EXPECT_EQ(PlayingData::instance().currentLevel(), 20);
    fix->ignoreIfMoreOrEquals = false;
    RunFix(fix);
    EXPECT_EQ(PlayingData::instance().crystals(), 5);
}

TEST_F(SaveFixes, AResetOfTheStoryGivesBackTheCrystalsThatTheLevelsBrought)
{
    PlayingData::instance().SetCrystals(3);
    PlayingData::instance().SetCurrentLevel(10, false);
    PlayingData::instance().AddCoins(70, false);
    GameState::SetGlobalVariable("GateOpen", true);
    const auto fix = std::make_shared<SaveFixResetMissions>();
    RunFix(fix);
    EXPECT_EQ(PlayingData::instance().crystals(), 12);
    EXPECT_EQ(PlayingData::instance().currentLevel(), 10);
    EXPECT_EQ(PlayingData::instance().coins(), 70);
    EXPECT_FALSE(GameState::GetGlobalVariable("GateOpen"));
    EXPECT_TRUE(GameState::GetMissionsReset());
    EXPECT_EQ(GameState::saveData().locationsSetSaveData().player.mapName, "01_Street");
}

}
}
