#include "board/files/LevelConfig.h"
#include "boot/loading/Controllers.h"
#include "boot/start/GameConfig.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/StageDirector.h"
#include "characters/students/StudentScriptController.h"
#include "debug/bot/BotDebug.h"
#include "engine/describe/Description.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/Time.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayableDirector.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "maphud/chapters/WindowChapterFinish.h"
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
#include "story/runner/StoryWindows.h"
#include "support/Support.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

/// Notes every cutscene that the story runner plays, by the name of its template, as it plays, and each chapter whose
/// window the map shows.
class CutsceneJournal final : public engine::Component
{
public:
    static void Describe(engine::Description<CutsceneJournal>&) {}
    void OnUpdate() override
    {
        if (!Controllers::lua)
            return;
        if (const auto cutscene = Controllers::lua->currentInstantiatedCutscene())
        {
            std::string name = cutscene->Owner().Name();
            if (name.ends_with("(Clone)"))
                name.resize(name.size() - std::string_view("(Clone)").size());
            played().insert(name);
        }
        // The chapter's mark stands from its last day's end until its window is closed.
        if (const int chapter = GameState::GetFinishedChapter(); chapter != -1)
            if (const auto window = engine::FindComponent<WindowChapterFinish>(); window && window->Owner().ActiveInHierarchy())
                chapterWindows().insert(chapter);
    }
    static std::set<std::string>& played()
    {
        static std::set<std::string> names;
        return names;
    }
    static std::set<int>& chapterWindows()
    {
        static std::set<int> numbers;
        return numbers;
    }
};

/// Who of the manor's people (the students aside, who go where they like) stood in another area once a scene of the
/// story had gone than as it ended, each with where they had stood and where they stood then: a scene sends away at its
/// end only the figures of its area that it does not hold, and the story holds whomever it left standing there, so that
/// the map shows each where the story put them. A figure that the scene walks off across a door goes step by step, one
/// sent away is moved at once; a stage that leaves for a level is looked at once the map is back.
class CastLeftInPlace final : public engine::Component
{
public:
    static void Describe(engine::Description<CastLeftInPlace>&) {}
    void OnUpdate() override
    {
        const auto cutscene = Controllers::lua ? Controllers::lua->currentInstantiatedCutscene() : nullptr;
        std::string name = cutscene ? cutscene->Owner().Name() : std::string();
        if (!scene.empty() && name != scene && Controllers::locationMap() && Controllers::stageDirector)
        {
            for (const auto& [who, now] : Places())
                if (const auto before = last.find(who); before != last.end() && before->second.area != now.area &&
                                                        glm::distance(before->second.position, now.position) > steps)
                    moved().push_back(scene + ": " + who + " from " + before->second.area + " to " + now.area);
            scene.clear();
        }
        if (cutscene && Controllers::stageDirector)
        {
            scene = name;
            last = Places();
        }
    }
    static std::vector<std::string>& moved()
    {
        static std::vector<std::string> told;
        return told;
    }

private:
    struct Place
    {
        std::string area;
        Vec2 position{0.0f};
    };
    static std::map<std::string, Place> Places()
    {
        std::map<std::string, Place> places;
        for (const auto& figure : Controllers::stageDirector->characterList)
            if (figure && !figure.Is<StudentScriptController>())
                places[figure->name()] = {figure->currentMapName, Vec2(figure->Owner().Position())};
        return places;
    }
    /// Farther than a few frames' steps of a walk.
    static constexpr float steps = 1.0f;
    std::string scene;
    std::map<std::string, Place> last;
};

/// The cutscenes that the story runner ended because they held with nothing for the player to answer, by name, with
/// what it told of each.
class CutscenesEndedByTheRunner
{
public:
    CutscenesEndedByTheRunner()
        : subscription(engine::Console::OnEntry().Subscribe([this](const engine::Console::Entry& entry) {
              static const std::regex held("The cutscene (.*) held at .* and was ended there");
              if (std::smatch match; entry.kind == engine::Console::Kind::Error && std::regex_match(entry.text, match, held))
                  ended.emplace(match[1].str(), entry.text);
          }))
    {
    }
    std::map<std::string, std::string> ended;

private:
    engine::Subscription subscription;
};

/// Notes each day whose finished view the story runner opened, as the map's HUD opens it.
class FinishedDayViews
{
public:
    FinishedDayViews() : launch(StoryWindows::launchFinishDay)
    {
        StoryWindows::launchFinishDay = [this](const Ref<LocationMapCanvasController>& canvas, int day) {
            auto view = launch ? launch(canvas, day) : nullptr;
            if (view)
                shown.insert(day);
            return view;
        };
    }
    ~FinishedDayViews() { StoryWindows::launchFinishDay = launch; }
    FinishedDayViews(const FinishedDayViews&) = delete;
    FinishedDayViews& operator=(const FinishedDayViews&) = delete;
    std::set<int> shown;

private:
    decltype(StoryWindows::launchFinishDay) launch;
};

int Crystals()
{
    return PlayingData::instance().crystals();
}

/// The template of the scene that opens a new game.
constexpr const char* newGameOpening = "100. Start_game";

/// A lost level is played again, as a player plays it again: once the lives are out, after the wait that gives one back.
constexpr int triesOfALevel = 12;

/// The bot plays every level. Under the sanitizers, which run the game many times slower, it plays every sixth, levels
/// of every part of the campaign, and each of the others is won as the testers' button wins it, a crystal and the next
/// level; the stages always play in full.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEVELS_SAMPLED_BY_THE_BOT
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LEVELS_SAMPLED_BY_THE_BOT
#endif
#ifdef LEVELS_SAMPLED_BY_THE_BOT
constexpr int everyNthLevelForTheBot = 6;
#else
constexpr int everyNthLevelForTheBot = 1;
#endif

int Lives()
{
    return GameState::GetVariable(TypesOfVariable::Heart);
}

/// The errors that the game logs by design (tools/logged-errors.txt, whose entries each match the whole text of a line).
std::vector<std::regex> ErrorsLoggedByDesign()
{
    const auto sources = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    std::ifstream table(sources / "tools" / "logged-errors.txt");
    EXPECT_TRUE(table) << "the table of the errors logged by design is at " << sources / "tools" / "logged-errors.txt";
    std::vector<std::regex> patterns;
    for (std::string line; std::getline(table, line);)
        if (!line.empty() && line.front() != '#')
            patterns.emplace_back(line.substr(0, line.find('\t')), std::regex::extended);
    return patterns;
}

/// Every error that the game logs while it lives and the table does not name, each once by its text with the numbers
/// taken out, with how often it came and what the story was doing when it first came.
class UnnamedErrors
{
public:
    explicit UnnamedErrors(const std::string& doing)
        : patterns(ErrorsLoggedByDesign()), doing(doing),
          subscription(engine::Console::OnEntry().Subscribe([this](const engine::Console::Entry& entry) {
              if (entry.kind != engine::Console::Kind::Error)
                  return;
              for (const auto& pattern : patterns)
                  if (std::regex_match(entry.text, pattern))
                      return;
              auto& seen = seenByKind[std::regex_replace(entry.text, std::regex("-?[0-9]+"), "#")];
              if (seen.count++ == 0)
                  seen.first = entry.text + " (first while " + this->doing + ")";
          }))
    {
    }

    std::string Told() const
    {
        std::string told;
        for (const auto& [kind, seen] : seenByKind)
            told += std::to_string(seen.count) + " x " + seen.first + "\n";
        return told;
    }

private:
    struct Seen
    {
        int count = 0;
        std::string first;
    };
    std::vector<std::regex> patterns;
    const std::string& doing;
    std::map<std::string, Seen> seenByKind;
    engine::Subscription subscription;
};

}

template class engine::Registered<CutsceneJournal>;
template class engine::Registered<CastLeftInPlace>;

/// From a new game to the story's end as a player would go: the bot plays a level whenever a stage costs more crystals
/// than there are, a lost one again, and every stage is played through its card and its cutscene.
TEST(WholeStory, ANewGameRunsThroughEveryTaskAndStageToTheEndOnTheGamesOwnLevels)
{
    // Whatever the game logs as an error is a fault of the game, unless it is one that the game logs by design.
    std::string doing = "starting a new game";
    const UnnamedErrors errors(doing);
    const CutscenesEndedByTheRunner endedByTheRunner;
    const FinishedDayViews dayViews;
    std::ostringstream output;
    playtest::Script script(output);
    const auto play = [&](const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); };
    // Every cutscene is watched from the new game's opening on; a stage may leave the map for a level and come back to
    // a map scene of its own.
    CutsceneJournal::played().clear();
    CutsceneJournal::chapterWindows().clear();
    const auto journal = engine::SceneObject::Create("CutsceneJournal");
    journal->AddComponent<CutsceneJournal>();
    CastLeftInPlace::moved().clear();
    journal->AddComponent<CastLeftInPlace>();
    engine::KeepAcrossScenes(journal);
    play("size 1280 720\nstart");

    const std::map<int, int> tasks = TasksOfTheStory();
    ASSERT_GE(tasks.size(), 25u);
    const int lastLevel = LevelConfig::instance()->GetMaxLevel() - 1;
    std::set<int> opened;
    int stagesPlayed = 0;
    int levelsPlayed = 0;
    int levelRuns = 0;
    int tries = 0;
    int levelsGivenUp = 0;
    std::uint64_t levelSteps = 0, stageSteps = 0;
    for (int round = 0; round < 200; ++round)
    {
        // What the map shows after a level or a day (a letter, an offer, a gift) is closed as a player would, and the
        // book builds the day's open tasks, as a player sees them.
        doing = "closing what the map shows after round " + std::to_string(round);
        play("closewindows\nbook\nkey Escape\nwait 60\nclosewindows");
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
            doing = "playing level " + std::to_string(level);
            if (level % everyNthLevelForTheBot != 1 % everyNthLevelForTheBot)
            {
                PlayingData::instance().AddCrystals(1, true);
                PlayingData::instance().SetCurrentLevel(level + 1, true);
                ++levelsPlayed;
                continue;
            }
            const auto before = Time::Step();
            // The bot plays as testers let it, without the show between its moves, the game four times faster.
            BotDebug::isFast = true;
            Time::SetScale(4.0f);
            ASSERT_TRUE(script.Run("play")) << "level " << level << ": " << script.error();
            Time::SetScale(1.0f);
            BotDebug::isFast = false;
            levelSteps += Time::Step() - before;
            ++levelRuns;
            if (PlayingData::instance().currentLevel() > level)
            {
                ++levelsPlayed;
                tries = 0;
                continue;
            }
            // A level that the bot seldom wins (a few of the hardest) is won as the testers' button wins it once the
            // bot has lost it often enough; the story, not the bot's skill, is what this test plays through.
            if (++tries == triesOfALevel)
            {
                PlayingData::instance().AddCrystals(1, true);
                PlayingData::instance().SetCurrentLevel(level + 1, true);
                ++levelsPlayed;
                ++levelsGivenUp;
                tries = 0;
                continue;
            }
            if (Lives() == 0)
                play("clock 1800\nwait 30\nclosewindows");
            ASSERT_GT(Lives(), 0) << "the lives came back with the wait";
        }
        doing = "playing stage " + std::to_string(stage) + " of task " + std::to_string(id);
        play("closewindows\ntask " + std::to_string(id));
        ASSERT_TRUE(support::StepUntil([] { return !Controllers::lua->isEnded(); }, 10.0f)) << "task " << id;
        // The scene plays at four times its speed: the same clips, holds and taps in fewer frames.
        Time::SetScale(4.0f);
        const auto before = Time::Step();
        play("playthrough Hazel");
        stageSteps += Time::Step() - before;
        Time::SetScale(1.0f);
        // A stage that starts a level goes on once its level is played, back on the map.
        if (!Controllers::locationMap())
            play("play");
        ++stagesPlayed;
        const auto& save = GameState::saveData().missionsSaveData();
        ASSERT_TRUE(save.IsMissionCompleted(id) || save.GetCurrentStage(id) == stage + 1)
            << "stage " << stage << " of task " << id << " was played but not recorded";
    }

    std::printf("levels passed %d (%d won by the testers' button after the bot lost them %d times), the bot's runs %d; steps: "
                "levels %llu, stages %llu, all %llu\n",
                levelsPlayed, levelsGivenUp, triesOfALevel, levelRuns, static_cast<unsigned long long>(levelSteps),
                static_cast<unsigned long long>(stageSteps), static_cast<unsigned long long>(Time::Step()));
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

    // Every scene played, and ran to its end: the new game's opening, each stage's, each day's opening and each task's
    // that opens with one. Each day ended on its finished view, and each chapter on its window.
    const auto& played = CutsceneJournal::played();
    EXPECT_TRUE(played.contains(newGameOpening)) << "the new game's opening " << newGameOpening << " never played";
    for (const auto& chapter : MissionList::GetAllChapters())
    {
        EXPECT_TRUE(CutsceneJournal::chapterWindows().contains(chapter->number))
            << "the window of chapter " << chapter->number << " was never shown";
        for (const auto& day : chapter->days)
        {
            EXPECT_TRUE(dayViews.shown.contains(day.number)) << "the finished view of day " << day.number << " was never shown";
            if (day.transitionInfo && day.transitionInfo->cutsceneToTransition)
                EXPECT_TRUE(played.contains(day.transitionInfo->cutsceneToTransition->name))
                    << "the opening of day " << day.number << " never played";
            for (const auto& mission : day.GetMissionNodes())
            {
                if (mission->openningCutscenePrefab)
                    EXPECT_TRUE(played.contains(mission->openningCutscenePrefab->name))
                        << "the opening of task " << mission->GetID() << " never played";
                for (int index = 0; index < mission->count(); ++index)
                {
                    const auto& cutscene = mission->stages[static_cast<std::size_t>(index)].cutscenePrefab;
                    EXPECT_TRUE(cutscene) << "stage " << index << " of task " << mission->GetID() << " has no cutscene";
                    if (cutscene)
                        EXPECT_TRUE(played.contains(cutscene->name)) << "the cutscene " << cutscene->name << " of stage " << index
                                                                     << " of task " << mission->GetID() << " never played";
                }
            }
        }
    }
    for (const auto& [name, told] : endedByTheRunner.ended)
        ADD_FAILURE() << "the cutscene " << name << " did not run to its end: " << told;
    // The story's people stay where its scenes leave them.
    for (const auto& told : CastLeftInPlace::moved())
        ADD_FAILURE() << "sent away as the scene ended: " << told;
    engine::DestroyImmediate(journal);

    // The manor is whole: every spot renovated, every area open.
    const auto spots = engine::FindComponents<ChangingObjectScriptController>(true);
    EXPECT_GE(spots.size(), 58u);
    for (const auto& spot : spots)
        if (!spot->Owner().Name().ends_with("_layer")) // the looks of a layered spot, which follow it
            EXPECT_TRUE(spot->isActivated) << spot->Owner().Name() << " was never renovated";
    for (const auto& [name, area] : LocationMapController::partMaps)
        EXPECT_TRUE(area && (!area->disableMask || !area->disableMask->Enabled())) << name << " never opened";

    EXPECT_EQ(errors.Told(), "") << "the game logged errors that tools/logged-errors.txt does not name, each a fault to mend";
}
