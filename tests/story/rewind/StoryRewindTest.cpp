#include "boot/loading/Controllers.h"
#include "engine/base/EnumNames.h"
#include "engine/routine/Time.h"
#include "map/LocationMapController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/chapters/WindowChapterFinish.h"
#include "maphud/days/FinishDayController.h"
#include "objects/CharacterOrObject.h"
#include "playtest/script/Script.h"
#include "playtest/script/StoryWalk.h"
#include "services/reviews/ReviewsConfig.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"
#include "story/rewind/CutscenesChangesManager.h"
#include "story/runner/RewindSettings.h"
#include "support/Support.h"

#include <filesystem>
#include <map>
#include <set>

using namespace game;

namespace
{

/// What the story leaves on the map that a rebuild must give back: every area's objects with their looks, and the
/// story's flags and texts.
using MapState = std::map<std::string, std::string>;

/// As the map stands (every area captured), or as the save holds it (`asSaved`).
MapState StateOfTheMap(bool asSaved = false)
{
    if (!asSaved)
    {
        GameState::SaveLocationData();
        // Every area, whether the story has touched it or not.
        for (const auto& [name, area] : LocationMapController::partMaps)
            GameState::SaveLocation(name);
    }
    MapState state;
    for (const auto& location : GameState::saveData().locationsSetSaveData().locationSaveDataList)
        for (const auto& record : location.sceneObjectsList)
        {
            const std::string key = location.name + "/" + record.name.value_or("") + "#" + std::to_string(record.id);
            state[key] = record.Get(CharacterOrObject::textureName) + " idle " + record.Get(CharacterOrObject::idle) +
                         (record.Get(CharacterOrObject::isActivated) ? " on" : "") +
                         (record.Get(CharacterOrObject::isDisactivated) ? " off" : "");
        }
    // A pick of the player leaves its trace, "<look>_<spot>"; the look that a rewind gives in the player's stead leaves
    // none, and nothing reads it.
    std::set<std::string> spots;
    for (const auto& location : GameState::saveData().locationsSetSaveData().locationSaveDataList)
        for (const auto& record : location.sceneObjectsList)
            spots.insert(record.name.value_or(""));
    const auto isPick = [&spots](const std::string& flag) {
        const auto mark = flag.find('_');
        return mark != std::string::npos && spots.contains(flag.substr(mark + 1));
    };
    const auto& globals = GameState::saveData().dictionarySaveData();
    for (const auto& [name, value] : globals.globalVaribles)
        if (!isPick(name))
            state["flag " + name] = value ? "true" : "false";
    // The name is the player's answer, which a rewind does not ask again.
    for (const auto& [name, value] : globals.globalStringVaribles)
        if (name != "playerName")
            state["text " + name] = value;
    return state;
}

/// The differences, one a line, for a failure to show.
std::string Differences(const MapState& expected, const MapState& actual)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : expected)
        keys.insert(key);
    for (const auto& [key, value] : actual)
        keys.insert(key);
    std::string lines;
    for (const auto& key : keys)
    {
        const auto wanted = expected.find(key);
        const auto found = actual.find(key);
        const std::string a = wanted == expected.end() ? "(none)" : wanted->second;
        const std::string b = found == actual.end() ? "(none)" : found->second;
        if (a != b)
            lines += key + ": played " + a + ", rebuilt " + b + "\n";
    }
    return lines;
}

bool MapIsReady()
{
    const auto& map = Controllers::locationMap();
    return map && map->isReady && Controllers::lua;
}

std::vector<MissionNodePtr> TheWholeStory()
{
    std::vector<MissionNodePtr> story;
    for (const auto& chapter : MissionList::GetAllChapters())
        for (const Day& day : chapter->days)
            for (const auto& mission : day.GetMissionNodes())
                story.push_back(mission);
    return story;
}

/// The changes that the game ships for the rewind at the speed Save were recorded from the cutscenes that it ships.
TEST(StoryBakedChanges, EveryStageIsBakedFromItsCutsceneAsItStands)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 30")) << script.error();
    std::vector<MissionNode*> story;
    for (const auto& mission : TheWholeStory())
        story.push_back(mission.get());
    ASSERT_FALSE(story.empty());
    auto& manager = CutscenesChangesManager::instance();
    ASSERT_TRUE(manager.AreAllMissionsBaked(story))
        << "a stage's cutscene has changed since the build recorded the baked changes: build the content target, which "
           "records them again";

    // A stage recorded from another cutscene is not baked.
    auto& prints = manager.loadedChanges->fingerprints.at(story.front()->GetID());
    const std::string recorded = prints.at(0);
    prints.at(0) = "0000000000000000";
    EXPECT_FALSE(manager.AreAllMissionsBaked({story.front()}));
    prints.at(0) = recorded;
}

/// The story's first tasks, played from a new game through their cards as a player plays them; then the same map is
/// rebuilt from a new game by a rewind to the last of them.
class StoryRewind : public testing::TestWithParam<TypesOfSkip>
{
protected:
    void SetUp() override
    {
        Play("start\nwait 30");
        PlayingData::instance().SetCrystals(40);
        for (int round = 0; round < 12 && played.size() < 4; ++round)
        {
            // The book builds the day's open tasks, as a player sees them.
            Play("closewindows\nbook\nkey Escape\nwait 60\nclosewindows");
            const auto active = MissionList::GetAllActiveMission();
            ASSERT_FALSE(active.empty());
            const int id = active.front()->GetID();
            Play("task " + std::to_string(id));
            ASSERT_TRUE(support::StepUntil([] { return !Controllers::lua->isEnded(); }, 10.0f)) << "task " << id;
            Play("playthrough Ada\nwait 30");
            if (GameState::saveData().missionsSaveData().IsMissionCompleted(id))
                played.push_back(id);
        }
        ASSERT_EQ(played.size(), 4u);
        Play("closewindows");
        played_ = StateOfTheMap();
    }

    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }

    /// A new game from no files at all, its opening played as a player plays it.
    void StartANewGame()
    {
        // Once the save being written in the background is on the disk, rather than into the emptied folder.
        GameState::AwaitWriting();
        GameState::saveIsLoaded = false;
        for (const auto& file : std::filesystem::directory_iterator(GameState::GetSavesDirectory()))
            std::filesystem::remove_all(file.path());
        Play("start\nwait 30\nclosewindows");
        ASSERT_TRUE(GameState::isNewGame() || !GameState::saveData().missionsSaveData().IsMissionStarted(played.front()));
    }

    /// Plays the rewind through: where it plays cutscenes, as a player taps through them; where it rebuilds the map from
    /// the save, until the map is back.
    void RewindTo(int missionId)
    {
        auto settings = std::make_shared<RewindSettings>();
        settings->skip = GetParam();
        settings->behaviour = StagesPlayBehaviour::PlayAllStages;
        settings->includeMission = true;
        settings->secondsToWaitAfterRewind = 0.0f;
        const auto rewind = Controllers::lua->RewindTo(nullptr, MissionList::FindMissionById(missionId), settings, nullptr);
        ASSERT_TRUE(rewind);
        const auto over = [] {
            return MapIsReady() && !LuaController::IsRewind() && !Controllers::lua->isNormalRun && playtest::StoryIsIdle();
        };
        for (int wait = 0; !over() || rewind->IsRunning(); ++wait)
        {
            ASSERT_LT(wait, 3000) << "the rewind did not end";
            if (MapIsReady() && !Controllers::lua->isEnded())
                Play("playthrough Ada");
            else
                Play("wait 10");
        }
        Play("wait 30\nclosewindows");
    }

    playtest::Script script;
    std::vector<int> played;
    MapState played_;
};

TEST_P(StoryRewind, ARewindToATaskRebuildsTheMapThatPlayingToItLeft)
{
    StartANewGame();
    RewindTo(played.back());
    for (const int id : played)
        EXPECT_TRUE(GameState::saveData().missionsSaveData().IsMissionCompleted(id)) << "task " << id;
    EXPECT_EQ(Time::Scale(), 1.0f);
    const MapState rebuilt = StateOfTheMap();
    EXPECT_EQ(Differences(played_, rebuilt), "");
}

INSTANTIATE_TEST_SUITE_P(EverySpeed, StoryRewind,
                         testing::Values(TypesOfSkip::Normal, TypesOfSkip::Fastx2, TypesOfSkip::Fastx5, TypesOfSkip::Fastx10,
                                         TypesOfSkip::MaxFast, TypesOfSkip::Instantly, TypesOfSkip::Save),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

/// The story, rebuilt from a new game by the baked changes, stands as a rewind that plays every cutscene leaves it, and as
/// one that sets each cutscene's end state: to the end of the first chapter, and to the end of the story.
class WholeStoryRewind : public StoryRewind
{
protected:
    void SetUp() override { Play("start\nwait 30"); }

    /// Runs a rewind to `end`, tapping through what it plays, until the map stands idle again.
    void RewindAndWait(const MissionNodePtr& end, const std::shared_ptr<RewindSettings>& settings)
    {
        const auto rewind = Controllers::lua->RewindTo(nullptr, end, settings, nullptr);
        EXPECT_TRUE(rewind);
        const auto over = [] {
            return MapIsReady() && !LuaController::IsRewind() && !Controllers::lua->isNormalRun && playtest::StoryIsIdle();
        };
        for (int wait = 0; rewind && (!over() || rewind->IsRunning()); ++wait)
        {
            if (wait > 3000)
            {
                ADD_FAILURE() << "the rewind did not end";
                break;
            }
            if (MapIsReady() && !Controllers::lua->isEnded())
                Play("playthrough Ada");
            else
                Play("wait 10");
        }
        Play("wait 30\nclosewindows");
    }

    MapState RewoundTo(const MissionNodePtr& end, TypesOfSkip skip)
    {
        StartANewGame();
        auto settings = std::make_shared<RewindSettings>();
        settings->skip = skip;
        settings->behaviour = StagesPlayBehaviour::PlayAllStages;
        settings->includeMission = true;
        settings->secondsToWaitAfterRewind = 0.0f;
        RewindAndWait(end, settings);
        EXPECT_TRUE(GameState::saveData().missionsSaveData().IsMissionCompleted(end->GetID()))
            << "task " << end->GetID() << " at " << engine::EnumName(skip);
        return StateOfTheMap();
    }
};

TEST_F(WholeStoryRewind, TheBakedChangesRebuildTheMapThatPlayingEveryCutsceneLeaves)
{
    const auto story = TheWholeStory();
    const auto chapters = MissionList::GetAllChapters();
    ASSERT_GE(chapters.size(), 2u);
    const auto endOfChapterOne = chapters.front()->days.back().GetMissionNodes().back();
    played.push_back(story.front()->GetID());
    for (const auto& end : {endOfChapterOne, story.back()})
    {
        SCOPED_TRACE("to task " + std::to_string(end->GetID()));
        const MapState playedFast = RewoundTo(end, TypesOfSkip::Fastx10);
        EXPECT_EQ(Differences(playedFast, RewoundTo(end, TypesOfSkip::Instantly)), "") << "instantly";
        EXPECT_EQ(Differences(playedFast, RewoundTo(end, TypesOfSkip::Save)), "") << "baked";
    }
}

/// A rewind that sets end states without playing them (as the testers' screen starts one, over the stages still to play)
/// keeps in the save what it rebuilt, as one that plays them does: a restart finds the same map.
TEST_F(WholeStoryRewind, ARewindThatSetsEndStatesKeepsWhatItRebuiltInTheSave)
{
    const auto end = MissionList::FindMissionById(111);
    ASSERT_TRUE(end);
    played.push_back(101); // the story's first task, which a new game has not begun
    const auto saved = [&](TypesOfSkip skip) {
        StartANewGame();
        auto settings = std::make_shared<RewindSettings>();
        settings->skip = skip;
        settings->behaviour = StagesPlayBehaviour::PlayUncompletedStages;
        settings->increaseMatch3Level = true;
        settings->secondsToWaitAfterRewind = 0.0f;
        RewindAndWait(end, settings);
        return StateOfTheMap(true);
    };
    // The rewind that sets end states goes first, in a game that has not yet played or shown any look of a spot.
    const MapState instantly = saved(TypesOfSkip::Instantly);
    const MapState fast = saved(TypesOfSkip::Fastx10);
    ASSERT_TRUE(fast.contains("01_Area/garden_path#101"));
    // What the played rewind saved, the other saved alike; it may keep areas besides that no stage touched.
    const auto asFastSawIt = [&fast](const MapState& rebuilt) {
        MapState same;
        for (const auto& [key, value] : fast)
            if (const auto found = rebuilt.find(key); found != rebuilt.end())
                same[key] = found->second;
        return same;
    };
    EXPECT_EQ(Differences(fast, asFastSawIt(instantly)), "") << "instantly";
    // The fastest rewind that still plays its cutscenes, unwatched, ends and leaves the same.
    const MapState maxFast = saved(TypesOfSkip::MaxFast);
    EXPECT_EQ(Differences(fast, asFastSawIt(maxFast)), "") << "at MaxFast";

    // As the testers' screen starts it: the task's row (the third day's first task, at the top) at its first speed.
    StartANewGame();
    Play("size 1280 720\ndebug on\nwait 30\ntap Tools/Story\nwait 30\nclick 386 133\nwait 10\nclick 386 133\nwait 10\n"
         "click 836 196\nwait 1200\ndebug off\nwait 30\nclosewindows");
    EXPECT_EQ(Differences(fast, asFastSawIt(StateOfTheMap(true))), "") << "through the testers' screen";
    const auto& button = Controllers::locationMap()->playButton;
    EXPECT_TRUE(button && button->visible) << "the map's buttons are back";
}

/// A rewind over a day's end, and over a chapter's, leaves the save as playing to its target would: the rewards of the
/// day whose end it shows are paid once, those of the days it passes without showing them are never paid later, and
/// nothing of a day's or a chapter's end is left for the next start to show.
class RewindAcrossTheEnds : public WholeStoryRewind
{
protected:
    /// Rewinds (as the testers' screen does, over the stages still to play) up to the first task of `day`.
    void RewindToTheStartOf(int day, TypesOfSkip skip)
    {
        const auto missions = MissionList::GetDayMission(day, nullptr);
        ASSERT_FALSE(missions.empty()) << "day " << day;
        auto settings = std::make_shared<RewindSettings>();
        settings->skip = skip;
        settings->behaviour = StagesPlayBehaviour::PlayUncompletedStages;
        settings->increaseMatch3Level = true;
        settings->secondsToWaitAfterRewind = 0.0f;
        RewindAndWait(missions.front(), settings);
        ASSERT_EQ(MissionList::GetDay(), day) << engine::EnumName(skip);
    }

    /// The same, up to the last task of `day`, which is left to play.
    void RewindToTheLastTaskOf(int day)
    {
        const auto missions = MissionList::GetDayMission(day, nullptr);
        ASSERT_FALSE(missions.empty()) << "day " << day;
        auto settings = std::make_shared<RewindSettings>();
        settings->skip = TypesOfSkip::Instantly;
        settings->behaviour = StagesPlayBehaviour::PlayUncompletedStages;
        settings->increaseMatch3Level = true;
        settings->secondsToWaitAfterRewind = 0.0f;
        RewindAndWait(missions.back(), settings);
        ASSERT_EQ(MissionList::GetDay(), day);
    }

    static int Coins() { return PlayingData::instance().coins(); }

    static int CoinsOfDay(int day)
    {
        int coins = 0;
        for (const auto& item : MissionList::GetAfterDayBonus(day, 0))
            if (item.name == Boosters::Coins)
                coins += item.value;
        return coins;
    }

    /// Nothing of a day's or a chapter's end waits to be shown or paid.
    static std::string Pending()
    {
        std::string pending;
        for (const char* mark : {"ShowAfterDayWindow", "ShowAfterChapterWindow", "UnpaidDay"})
            if (const int value = GameState::GetIntGlobalVariable(mark, -1); value != -1)
                pending += std::string(mark) + " " + std::to_string(value) + " ";
        if (!engine::FindComponents<FinishDayController>(true).empty())
            pending += "the day-finished view ";
        if (!engine::FindComponents<WindowChapterFinish>(true).empty())
            pending += "the chapter's window ";
        return pending;
    }

    /// The game started again on its save, a few seconds on the map.
    void Restart()
    {
        // The levels that the rewinds won may make the map ask for a rating, which would stand open over it: the player
        // here has rated already.
        ReviewsConfig::SetUserAlreadyEstimated(true);
        GameState::SaveSync(true);
        Play("start\nwait 30");
        ASSERT_TRUE(support::StepUntil([] { return MapIsReady() && playtest::StoryIsIdle(); }, 60.0f));
        Play("wait 240");
    }

    /// Rewinds over the end of `day` at the speed of the test from a game that stands before its last task, then starts
    /// the game again.
    void CrossTheEndOf(int day)
    {
        SCOPED_TRACE("the end of day " + std::to_string(day));
        RewindToTheLastTaskOf(day);
        const int coins = Coins();
        RewindToTheStartOf(day + 1, GetParam());
        // The day's end plays at the speeds that show it, and pays the day's coins with its view; the faster ones pass
        // it unseen, and pay nothing.
        const bool shown = GetParam() == TypesOfSkip::Normal || GetParam() == TypesOfSkip::Fastx2;
        EXPECT_EQ(Coins(), coins + (shown ? CoinsOfDay(day) : 0));
        EXPECT_EQ(Pending(), "");
        const int rewound = Coins();
        const int crystals = PlayingData::instance().crystals();
        Restart();
        EXPECT_EQ(Pending(), "") << "after a restart";
        EXPECT_EQ(Coins(), rewound) << "after a restart";
        EXPECT_EQ(PlayingData::instance().crystals(), crystals) << "after a restart";
        EXPECT_EQ(MissionList::GetDay(), day + 1);
    }
};

TEST_P(RewindAcrossTheEnds, ARewindOverADaysAndAChaptersEndLeavesNothingOfThemForTheNextStart)
{
    played.push_back(101); // the story's first task, which a new game has not begun
    StartANewGame();
    CrossTheEndOf(1);
    const int lastDayOfChapterOne = MissionList::GetAllChapters().front()->days.back().number;
    CrossTheEndOf(lastDayOfChapterOne);
    EXPECT_EQ(MissionList::GetChapter(), 2);
}

INSTANTIATE_TEST_SUITE_P(EverySpeed, RewindAcrossTheEnds,
                         testing::Values(TypesOfSkip::Normal, TypesOfSkip::Fastx2, TypesOfSkip::Fastx5, TypesOfSkip::Fastx10,
                                         TypesOfSkip::MaxFast, TypesOfSkip::Instantly, TypesOfSkip::Save),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

/// A rewind that applies the baked end states and keeps the map, without loading it again, gives the player the map's
/// buttons back.
TEST_F(WholeStoryRewind, ABakedRewindThatKeepsTheMapShowsItsButtonsAgain)
{
    played.push_back(101); // the story's first task, which a new game has not begun
    StartANewGame();
    auto settings = std::make_shared<RewindSettings>();
    settings->skip = TypesOfSkip::Save;
    settings->behaviour = StagesPlayBehaviour::PlayUncompletedStages;
    settings->reloadAfterSaveRewind = false;
    settings->secondsToWaitAfterRewind = 0.0f;
    RewindAndWait(MissionList::FindMissionById(111), settings);
    Play("wait 120");
    const auto& button = Controllers::locationMap()->playButton;
    EXPECT_TRUE(button && button->visible) << "the play button is back";
    EXPECT_TRUE(Controllers::lua->isEnded());
}

/// A save whose maps' files are lost rebuilds them from its story at the next start.
TEST(StoryRebuild, ASaveWithoutItsMapFilesComesBackAsItWasPlayed)
{
    playtest::Script script;
    const auto play = [&](const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); };
    play("start\nwait 30");
    PlayingData::instance().SetCrystals(40);
    for (int round = 0; round < 3; ++round)
    {
        play("closewindows\nbook\nkey Escape\nwait 60\nclosewindows");
        const auto active = MissionList::GetAllActiveMission();
        ASSERT_FALSE(active.empty());
        play("task " + std::to_string(active.front()->GetID()));
        ASSERT_TRUE(support::StepUntil([] { return !Controllers::lua->isEnded(); }, 10.0f));
        play("playthrough Ada\nwait 30");
    }
    play("closewindows");
    const MapState played = StateOfTheMap();
    GameState::SaveSync(true);
    int removed = 0;
    for (const auto& file : std::filesystem::directory_iterator(GameState::GetSavesDirectory()))
        if (file.path().filename().string().starts_with("Location_"))
            removed += std::filesystem::remove(file.path()) ? 1 : 0;
    ASSERT_GT(removed, 0);

    // The start rebuilds the maps under its cover, and lifts the cover once they stand.
    play("start");
    play("wait 30");
    ASSERT_TRUE(support::StepUntil([] { return MapIsReady() && !GameState::needToRewind && playtest::StoryIsIdle(); }, 120.0f));
    play("wait 30\nclosewindows");
    EXPECT_EQ(Differences(played, StateOfTheMap()), "");
}

}
