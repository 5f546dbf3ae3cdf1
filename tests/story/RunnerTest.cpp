/*
 * Plays missions, cutscenes and rewinds of the fixture's small story and checks the journal of
 * copies, the saved progress and what is left on the map. Most runs are coroutines: a test starts
 * one, steps the game until it stops running or a time limit passes, and only then reads the
 * results. The first group is mainly about ordinary play. The second plays stages from the card,
 * removes what they left behind and expects a rewind to rebuild it, so the order of playing,
 * wiping and rewinding matters there.
 */
#include "engine/describe/Data.h"
#include "map/MouseCameraController.h"
#include "state/LocationsRestoreStatus.h"
#include "state/PlayingData.h"
#include "story/RunnerFixture.h"
#include "story/rewind/CutscenesChangesManager.h"
#include "story/runner/CutsceneTransitionManager.h"
#include <filesystem>

// Registers the fixture's component, which the cutscene templates refer to by name. A program may
// hold only one explicit instantiation definition of a given class, so another test file that uses
// the fixture must not repeat this line.
template class engine::Registered<storytest::StageMark>;

namespace game
{
namespace
{

using storytest::StageMark;

class Runner : public storytest::RunnerTest
{
};

TEST_F(Runner, AStageAdvancesItsMissionAndOnlyTheLastCompletesIt)
{
    PlayFromCard(1);
    EXPECT_TRUE(Mission(1)->completed());
    EXPECT_EQ(Saved().idMissionInProgress, -1) << "a mission of one stage is never in progress";

    // Mission 2 has three stages. The first two plays move currentStage to 1 and then 2 and keep
    // the mission in progress; the third, after the loop, completes it.
    for (int stage = 1; stage <= 2; ++stage)
    {
        PlayFromCard(2);
        EXPECT_EQ(Mission(2)->currentStage(), stage);
        EXPECT_FALSE(Mission(2)->completed());
        EXPECT_EQ(Saved().idMissionInProgress, 2);
    }
    PlayFromCard(2);
    EXPECT_TRUE(Mission(2)->completed());
    EXPECT_EQ(Saved().idLastMission, 2);
    EXPECT_EQ(StageMark::made(), std::vector<std::string>({"Gate0", "Garden0", "Garden1", "Garden2"}));
    // One stage of mission 1 and three of mission 2 make 4.
    EXPECT_EQ(MissionList::GetStage(), 4);
}

TEST_F(Runner, AMissionWithoutACutsceneStillGivesTheMapBack)
{
    const auto camera = MakeCamera();
    lua->mainCamera = camera;
    // Mission 1 comes first because it opens mission 3, the one without a cutscene.
    PlayFromCard(1);

    // Stands for the hold that the card puts on the camera; the run has to release it even though
    // no cutscene plays.
    camera->Block();
    PlayFromCard(3);
    EXPECT_TRUE(Mission(3)->completed());
    EXPECT_TRUE(lua->isEnded());
    EXPECT_FALSE(camera->isBlockedByCounter()) << "the card's hold on the camera is given back";
}

TEST_F(Runner, ACutsceneThatCannotPlayLeavesNoCopyBehind)
{
    // This template is built without a PlayableDirector, so its copy has no timeline to play.
    const auto blank = AssetBundlesManager::instance()->LoadResource<Template>("chapter1_prefabs", "Blank");
    ASSERT_TRUE(blank);
    const auto run = lua->StartCoroutine(lua->RunCutscene(blank, "01_Area", true, false));
    ASSERT_TRUE(support::StepUntil([&] { return !run.IsRunning(); }, 5.0f));
    support::StepSeconds(0.1f);
    EXPECT_FALSE(FindObject("Blank(Clone)"));
    // StageMark sets this variable only when a copy is destroyed, so it shows that a copy was made
    // and removed, not that none was made.
    EXPECT_TRUE(GameState::GetGlobalVariable("Blank")) << "the copy went the way of every copy";
    EXPECT_TRUE(lua->isEnded());
}

TEST_F(Runner, ACutsceneHeldForGoodWithNothingForThePlayerIsEndedAndNamed)
{
    // A clip that holds the time for so many evaluations (about a frame each): a long hold of ten seconds plays through
    // to the scene's own end; one that never lets go is ended once the scene has waited for nobody two minutes past its
    // length, and the log names it.
    struct Case
    {
        const char* name;
        int holdFor;
        bool ended;
    };
    // Slow holds for 600 evaluations, about ten seconds at some sixty frames a second, far below
    // the two minutes; Stuck would outlast any limit used here.
    for (const Case& held : {Case{"Slow", 600, false}, Case{"Stuck", 1000000000, true}})
    {
        SCOPED_TRACE(held.name);
        const std::string name = held.name;
        AssetBundlesManager::instance()->loader->bundles["held"] = support::OpenPack(
            "held",
            {{name + ".timeline.json", fmt::format(R"({{"duration": 1, "tracks": [{{"name": "Hold", "kind": "Probe", "clips": [
                          {{"start": 0, "end": 1, "holdFor": {}}}]}}]}})",
                                                   held.holdFor)},
             {name + ".template.json",
              fmt::format(
                  R"({{"components": {{"PlayableDirector": {{"timeline": "held/{0}"}}, "StageMark": {{"mark": "{0}"}}}}}})",
                  name)}});
        const auto cutscene = AssetBundlesManager::instance()->LoadResource<Template>("held", name);
        ASSERT_TRUE(cutscene);
        support::LogWatch log;
        const auto run = lua->StartCoroutine(lua->RunCutscene(cutscene, "01_Area", true, false));
        // The limit leaves room for the longest run allowed: 1 second of length and two minutes of
        // waiting, about 121 of the 150 seconds.
        ASSERT_TRUE(support::StepUntil([&] { return !run.IsRunning(); }, 150.0f)) << "the story waits for ever";
        support::StepSeconds(0.1f);
        EXPECT_FALSE(FindObject(name + "(Clone)"));
        EXPECT_TRUE(GameState::GetGlobalVariable(name)) << "the copy went the way of every copy";
        EXPECT_TRUE(lua->isEnded());
        // The comparison works both ways: Stuck has to be named in the log, and Slow must not be.
        EXPECT_EQ(log.text.find("The cutscene " + name + " held") != std::string::npos, held.ended) << log.text;
    }
}

TEST_F(Runner, ARewindOfTheLastMissionStopsAtItsTargetStage)
{
    PlayFromCard(1);
    auto settings = std::make_shared<RewindSettings>();
    settings->skip = TypesOfSkip::Instantly;
    settings->behaviour = StagesPlayBehaviour::PlayAllStages;
    // The index counts from zero and includes its stage: 1 plays Garden0 and Garden1 and leaves
    // the mission at stage 2 of its three.
    settings->targetStageIndex = 1;
    settings->includeMission = true;
    settings->secondsToWaitAfterRewind = 0.0f;
    // Drops Gate0, which the play from the card has noted, so the journal holds only what the
    // rewind plays.
    StageMark::made().clear();
    const auto rewind = lua->RewindToStandalone(Mission(1), Mission(2), settings, nullptr);
    ASSERT_TRUE(rewind);
    // This has to be asked while the first rewind still runs; the refusal is an empty result.
    EXPECT_FALSE(lua->RewindTo(nullptr, Mission(2), std::make_shared<RewindSettings>(), nullptr)) << "one rewind at a time";
    ASSERT_TRUE(support::StepUntil([&] { return !rewind->IsRunning(); }, 30.0f));

    EXPECT_EQ(StageMark::made(), std::vector<std::string>({"Garden0", "Garden1"}));
    EXPECT_EQ(Mission(2)->currentStage(), 2);
    EXPECT_FALSE(Mission(2)->completed());
    EXPECT_FALSE(LuaController::IsRewind());
}

TEST_F(Runner, AnEmptyQueueOfCutscenesLeavesARunningStageRunning)
{
    // Pretends that a stage is running. An empty queue must neither wait for that stage nor mark
    // the story as ended.
    lua->SetIsEnded(false);
    lua->SetSaveAfterDelayedCutscenes(true);
    const auto empty = lua->StartCoroutine(lua->RunDelayedCutscenes(false, false));
    ASSERT_TRUE(support::StepUntil([&] { return !empty.IsRunning(); }, 1.0f));
    EXPECT_FALSE(lua->isEnded());
    EXPECT_FALSE(lua->saveAfterDelayedCutscenes()) << "it saved all the same";

    // A queue waits for the stage, and holds the story while its own cutscene plays.
    lua->AddDelayedCutscene(AssetBundlesManager::instance()->LoadResource<Template>("chapter1_prefabs", "Hall0"));
    const auto queue = lua->StartCoroutine(lua->RunDelayedCutscenes(false, false));
    lua->mainCamera = MakeCamera();
    // For this half second the story is still marked as running, so the queued cutscene must not
    // have made its copy yet.
    support::StepSeconds(0.5f);
    EXPECT_TRUE(StageMark::made().empty());
    lua->SetIsEnded(true);
    ASSERT_TRUE(support::StepUntil([&] { return !StageMark::made().empty(); }, 5.0f));
    // Checked as soon as the copy appears, while its timeline of one second has yet to finish.
    EXPECT_FALSE(lua->isEnded());
    ASSERT_TRUE(support::StepUntil([&] { return !queue.IsRunning(); }, 10.0f));
    EXPECT_TRUE(lua->isEnded());
}

TEST_F(Runner, AnOpeningCutsceneIsPlayedBehindItsBlackOutAndThenForgotten)
{
    CutsceneTransitionInfo opening(AssetBundlesManager::instance()->LoadResource<Template>("chapter1_prefabs", "Door0"),
                                   TransitionType::Blackout);
    lua->AddAfterMissionCutscene(opening);
    const auto run = lua->StartCoroutine(lua->RunOpeningCutsceneIfNeed(Mission(1)));
    ASSERT_TRUE(support::StepUntil([&] { return !run.IsRunning(); }, 10.0f));
    EXPECT_EQ(StageMark::made(), std::vector<std::string>({"Door0"}));
    EXPECT_FALSE(lua->cutsceneTransitionManager->HasPending());

    // A record without a cutscene that shows no transition waits for the next one.
    lua->AddAfterMissionCutscene(CutsceneTransitionInfo(nullptr, TransitionType::Blackout));
    // This run has to end within a second and leave the record pending, unlike the one above,
    // which was dropped once played.
    const auto nothing = lua->StartCoroutine(lua->RunOpeningCutsceneIfNeed(Mission(1)));
    ASSERT_TRUE(support::StepUntil([&] { return !nothing.IsRunning(); }, 1.0f));
    EXPECT_TRUE(lua->cutsceneTransitionManager->HasPending());
}

}
}

namespace game
{
namespace
{

// Adds to the runner's story the baked changes that a rewind at Save speed applies, and a reader
// for the garden's saved objects.
class Rewind : public storytest::RunnerTest
{
protected:
    // In the order of play: the first belongs to mission 1, the other three to the stages of
    // mission 2.
    static constexpr const char* marks[] = {"Gate0", "Garden0", "Garden1", "Garden2"};

    /// What the build bakes from the cutscenes: each stage sets its mark.
    static void BakeMarks()
    {
        std::string missions;
        // The ids and names have to match the fixture's story. Mission 1 gets one entry in
        // cutscenesChanges and mission 2 gets three, in stage order.
        for (const auto& [id, stages] :
             std::vector<std::pair<int, std::vector<std::string>>>{{1, {"Gate0"}}, {2, {"Garden0", "Garden1", "Garden2"}}})
        {
            std::string list;
            for (const auto& stage : stages)
                list += fmt::format(
                    R"({0}{{"dictionaryChanges": {{"globalVariables": [{{"diffType": 1, "key": "{1}", "value": true}}]}},
                        "locationsChanges": [{{"name": "01_Area",
                            "sceneObjectsList": [{{"name": "{1}", "mapName": "01_Area", "id": 0}}]}}]}})",
                    list.empty() ? "" : ",", stage);
            missions += fmt::format(R"({}"{}": {{"cutscenesChanges": [{}]}})", missions.empty() ? "" : ",", id, list);
        }
        CutscenesChangesManager::instance().loadedChanges =
            MissionsChangesInfo::Read(Data::Parse("{\"dict\": {" + missions + "}}", "baked"));
    }

    // Keeps the order of the records and any duplicates, so comparing two results also catches an
    // object added twice or out of place. A record without a name counts as an empty text.
    static std::vector<std::string> GardenObjects()
    {
        std::vector<std::string> names;
        for (const auto& record : GameState::FindOrLoadLocation("01_Area").sceneObjectsList)
            names.push_back(record.name.value_or(""));
        return names;
    }
};

TEST_F(Rewind, EverySpeedRebuildsWhatTheStagesLeftOnTheMap)
{
    for (const int id : {1, 2, 2, 2})
        PlayFromCard(id);
    BakeMarks();
    const int stage = MissionList::GetStage();
    const auto garden = GardenObjects();
    // One object for each of the four stages. Without this check an empty garden would match an
    // equally empty rebuild.
    ASSERT_EQ(garden.size(), 4U);
    for (const TypesOfSkip skip : {TypesOfSkip::Normal, TypesOfSkip::Fastx2, TypesOfSkip::Fastx5, TypesOfSkip::Fastx10,
                                   TypesOfSkip::MaxFast, TypesOfSkip::Instantly, TypesOfSkip::Save})
    {
        // Each speed starts from wiped marks and an empty garden, while the missions stay
        // completed, so whatever is found afterwards was put there by this rewind.
        for (const char* mark : marks)
            GameState::RemoveGlobalVariable(mark);
        GameState::FindOrLoadLocation("01_Area").sceneObjectsList.clear();
        auto settings = std::make_shared<RewindSettings>();
        settings->skip = skip;
        settings->behaviour = StagesPlayBehaviour::PlayCompletedStages;
        settings->includeMission = true;
        settings->secondsToWaitAfterRewind = 0.0f;
        settings->reloadAfterSaveRewind = false;
        const auto status = std::make_shared<LocationsRestoreStatus>();
        const auto rewind = lua->RewindTo(nullptr, Mission(2), settings, status);
        ASSERT_TRUE(rewind) << static_cast<int>(skip);
        ASSERT_TRUE(support::StepUntil([&] { return !rewind->IsRunning(); }, 60.0f)) << static_cast<int>(skip);
        Settle();

        for (const char* mark : marks)
            EXPECT_TRUE(GameState::GetGlobalVariable(mark)) << mark << " at speed " << static_cast<int>(skip);
        EXPECT_EQ(GardenObjects(), garden) << "at speed " << static_cast<int>(skip);
        EXPECT_EQ(status->RewindMaxIndex, 2);
        // The prices of the stages covered: 1 for Gate0, then 1, 2 and 3 for the garden's, 7 in
        // all.
        EXPECT_EQ(status->PotentiallySpentCrystals, 1 + 1 + 2 + 3);
        EXPECT_TRUE(Mission(2)->completed());
        EXPECT_EQ(MissionList::GetStage(), stage) << "replaying what was played plays nothing anew";
        // The faster speeds must give back the normal time scale, or the next round would start at
        // the wrong pace.
        EXPECT_EQ(Time::Scale(), 1.0f);
        EXPECT_FALSE(LuaController::IsRewind());
        EXPECT_FALSE(lua->isNormalRun);
    }
}

TEST_F(Rewind, ASaveWithoutItsMapFilesIsRebuiltFromTheStory)
{
    for (const int id : {1, 2, 2, 2})
        PlayFromCard(id);
    // Writes the progress to disk before the map files are removed, so that only the garden is
    // lost.
    GameState::SaveSync(true);
    const auto garden = GardenObjects();
    std::filesystem::remove(GameState::GetSavesDirectory() + "Location_01_Area.MAP");
    // The backup has to go as well, since the load below also reads backups and could bring the
    // garden back from it.
    std::filesystem::remove(GameState::GetSavesDirectory() + "Location_01_Area.BackupMAP");

    // Empties the state in memory and clears the loaded flag, so that what follows comes from the
    // files.
    GameState::saveData() = SaveData();
    GameState::saveIsLoaded = false;
    ASSERT_TRUE(GameState::Load(LoadType::FromRecAndBackups));
    ASSERT_TRUE(GameState::needToRewind) << "the start knows the maps are to be rebuilt";
    // The garden has to be empty before the rewind, or the comparison at the end would prove
    // nothing.
    EXPECT_TRUE(GardenObjects().empty());

    // What the restore of locations asks of the runner: every completed stage up to the last completed mission.
    auto settings = std::make_shared<RewindSettings>();
    settings->skip = TypesOfSkip::Instantly;
    settings->behaviour = StagesPlayBehaviour::PlayCompletedStages;
    settings->includeMission = true;
    settings->secondsToWaitAfterRewind = 0.0f;
    // The target comes from the loaded save, whose last completed mission is 2; its progress
    // survived although its map did not.
    const auto rewind = lua->RewindTo(nullptr, MissionList::FindMissionById(GameState::GetLastMission()), settings, nullptr);
    ASSERT_TRUE(rewind);
    ASSERT_TRUE(support::StepUntil([&] { return !rewind->IsRunning(); }, 60.0f));
    EXPECT_EQ(GardenObjects(), garden);
}

TEST_F(Rewind, ASaveRewindOverStagesThatAreNotBakedReplaysThemInstantly)
{
    for (const int id : {1, 2, 2, 2})
        PlayFromCard(id);
    // Leaves no baked changes for any mission, so a rewind at Save speed has nothing to apply.
    CutscenesChangesManager::instance().loadedChanges = MissionsChangesInfo();
    for (const char* mark : marks)
        GameState::RemoveGlobalVariable(mark);
    auto settings = std::make_shared<RewindSettings>();
    settings->skip = TypesOfSkip::Save;
    settings->behaviour = StagesPlayBehaviour::PlayCompletedStages;
    settings->includeMission = true;
    settings->reloadAfterSaveRewind = false;
    const auto rewind = lua->RewindTo(nullptr, Mission(2), settings, nullptr);
    ASSERT_TRUE(rewind);
    ASSERT_TRUE(support::StepUntil([&] { return !rewind->IsRunning(); }, 60.0f));
    // The runner changes the caller's settings object itself, so the fallback from Save to
    // Instantly can be read here.
    EXPECT_EQ(settings->skip, TypesOfSkip::Instantly);
    for (const char* mark : marks)
        EXPECT_TRUE(GameState::GetGlobalVariable(mark)) << mark;
}

}
}
