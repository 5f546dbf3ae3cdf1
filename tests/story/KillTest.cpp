#include "engine/scene/Loop.h"
#include "map/LocationMapController.h"
#include "state/PlayingData.h"
#include "story/KillPhases.h"
#include "story/RunnerFixture.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace game
{
namespace
{

constexpr int startCrystals = 40;
/// Every stage of the story, with its price.
constexpr int storyPrice = 1 + (1 + 2 + 3) + 2 + 1 + 2;
constexpr int storyStages = 7;
/// Coins of each finished day of the story.
constexpr int dayRewards[] = {100, 40};

/// What the game was doing when it was killed.
enum class Phase
{
    Resting,
    Paying,
    Playing,
    EndingTheDay
};

Phase phase = Phase::Resting;

std::string PhasesFile()
{
    return (std::filesystem::temp_directory_path() / "kill-phases").string();
}

/// The process ends here and now, as a kill would end it: nothing is saved or cleaned up on the way out.
[[noreturn]] void Die(int code)
{
    if (code == 0)
        if (std::FILE* file = std::fopen(PhasesFile().c_str(), "a"))
        {
            std::fputc('0' + static_cast<int>(phase), file);
            std::fclose(file);
        }
    std::fflush(nullptr);
    _exit(code);
}

/// The world as a new start finds it on disk: the save read again and the story rebuilt from it, the runner new.
Ref<LuaController> Restart()
{
    GameState::saveData() = SaveData();
    GameState::saveIsLoaded = false;
    if (!GameState::Load(LoadType::FromRecAndBackups))
        Die(2);
    MissionList::InitMissions(false);
    const auto lua = SceneObject::Create("LocationMap")->AddComponent<LuaController>();
    lua->Init();
    return lua;
}

int RecordedPrice()
{
    int price = 0;
    for (int id = 1; id <= 5; ++id)
    {
        const auto mission = MissionList::GetMission(id, nullptr, true);
        for (int stage = 0; stage < mission->GetCurrentStageOrCompleted(); ++stage)
            price += mission->stages[static_cast<std::size_t>(stage)].value;
    }
    return price;
}

int RecordedStages()
{
    int stages = 0;
    for (int id = 1; id <= 5; ++id)
        stages += MissionList::GetMission(id, nullptr, true)->GetCurrentStageOrCompleted();
    return stages;
}

/// The coins of the days behind the current one.
int OwedCoins()
{
    int coins = 0;
    const bool storyDone = RecordedStages() == storyStages;
    for (int day = 1; day <= 2; ++day)
        if (day < MissionList::GetDay() || (storyDone && day == 2))
            coins += dayRewards[day - 1];
    return coins;
}

bool Rests(const Ref<LuaController>& lua)
{
    int restingFrames = 0;
    return support::StepUntil(
        [&] {
            restingFrames = lua->isEnded() ? restingFrames + 1 : 0;
            return restingFrames > 30;
        },
        60.0f);
}

/// Opens the book and pays the next stage as its card does, a crystal at a time as each leaves the counter, with a save
/// that comes in the air now and then (the game sent to the background) and the mark of the payment in the save of its last
/// crystal, and hands the stage to the runner once the crystals have landed. False when nothing is left to play.
bool PayAndLaunchNext(const Ref<LuaController>& lua, int& framesLeft)
{
    // As the book does when it opens: the finished task is settled and the tasks it opened join the book.
    GameState::CheckCompletedActiveMissions(false);
    MissionList::InitMissions(false);
    const auto open = MissionList::GetAllActiveMission();
    const auto next = std::ranges::find_if(open, [](const MissionNodePtr& mission) { return !mission->completed(); });
    if (next == open.end())
        return false;
    const MissionNodePtr mission = *next;
    phase = Phase::Paying;
    const auto fly = [&framesLeft](int frames) {
        for (int frame = 0; frame < frames; ++frame, --framesLeft)
        {
            if (framesLeft <= 0)
                Die(0);
            Loop::Step();
        }
    };
    constexpr int framesBetweenCrystals = 18;
    for (int crystal = 0; crystal < mission->currentValue(); ++crystal)
    {
        GameState::PayCrystalOfStage();
        if (crystal % 2 == 1)
            GameState::SaveSync(true);
        fly(framesBetweenCrystals);
    }
    GameState::SetPaidStage(mission->GetID(), mission->currentStage());
    GameState::SaveSync(true);
    // The price's label shows and rises (0.56 s, 0.07 s and 0.35 s) while the last crystals land; then the stage starts.
    constexpr int labelFrames = 59;
    fly(labelFrames);
    lua->LaunchScript(mission, true);
    phase = Phase::Playing;
    return true;
}

/// Once the story is played out, a new game takes it up from the start.
void StartOver()
{
    GameState::NewGame("");
    MissionList::Clear();
    MissionList::ResetCurrentState();
    MissionList::InitMissions(false);
    PlayingData::instance().SetCrystals(startCrystals);
    GameState::SaveSync(true);
}

/// One life of the game: it starts from what the last one left, checks that nothing was lost or paid twice, plays on,
/// and is killed at a frame of its seed's choosing.
[[noreturn]] void Live(unsigned seed)
{
    const auto lua = Restart();
    if (!Rests(lua))
        Die(3);
    if (PlayingData::instance().crystals() + RecordedPrice() != startCrystals)
        Die(4);
    if (PlayingData::instance().coins() != OwedCoins())
        Die(5);

    if (RecordedStages() == storyStages)
        StartOver();
    std::mt19937 random(seed);
    int framesLeft = std::uniform_int_distribution(1, 60 * 4)(random);
    while (framesLeft > 0)
    {
        if (lua->isEnded() && !PayAndLaunchNext(lua, framesLeft))
            Die(0);
        Loop::Step();
        --framesLeft;
        if (LocationMapController::blockInterface == BlockInterface::Block)
            phase = Phase::EndingTheDay;
        else if (lua->isEnded())
            phase = Phase::Resting;
    }
    Die(0);
}

TEST(Kills, AGameKilledAtAnyFrameOfItsStoryLosesNothingAndPaysNothingTwice)
{
    std::remove(PhasesFile().c_str());
    GameState::NewGame("");
    storytest::InstallRunnerStory();
    StartOver();

    const auto live = [](unsigned seed) {
        const pid_t child = fork();
        if (child == 0)
            Live(seed);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // Lives go on until the game has been killed often enough while paying, playing a stage and ending a day.
    std::map<char, int> killsIn;
    for (unsigned life = 0; life < 2000 && (killsIn['1'] < 50 || killsIn['2'] < 100 || killsIn['3'] < 50); ++life)
    {
        ASSERT_EQ(live(life), 0) << "after life " << life;
        killsIn = support::KillsByPhase(PhasesFile());
    }
    std::printf("kills: %d resting, %d paying, %d playing, %d ending a day\n", killsIn['0'], killsIn['1'], killsIn['2'],
                killsIn['3']);
    EXPECT_GE(killsIn['1'] + killsIn['2'] + killsIn['3'], 200);
    EXPECT_GE(killsIn['1'], 50) << "while paying";
    EXPECT_GE(killsIn['2'], 100) << "while a stage played";
    EXPECT_GE(killsIn['3'], 50) << "while a day ended";
}

}
}
