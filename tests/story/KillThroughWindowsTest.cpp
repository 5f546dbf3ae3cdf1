#include "boot/loading/Controllers.h"
#include "engine/describe/Description.h"
#include "engine/routine/Time.h"
#include "engine/scene/Scene.h"
#include "map/LocationMapController.h"
#include "maphud/chapters/WindowChapterFinish.h"
#include "maphud/days/FinishDayController.h"
#include "playtest/script/Script.h"
#include "playtest/script/StoryWalk.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "story/KillPhases.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"
#include "story/runner/RewindSettings.h"
#include "support/Support.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace game;

namespace killsthroughwindows
{

namespace fs = std::filesystem;

/// What the game was doing when it was killed.
enum class Phase
{
    Resting,
    Paying,
    Playing,
    EndingTheDay
};

Phase NowPlaying()
{
    const auto& lua = Controllers::lua;
    if (!lua || !GameState::saveIsLoaded)
        return Phase::Resting;
    if (GameState::GetIntGlobalVariable("PayingCrystals", 0) > 0)
        return Phase::Paying;
    if (LocationMapController::blockInterface == BlockInterface::Block || engine::FindComponent<FinishDayController>() ||
        engine::FindComponent<WindowChapterFinish>())
        return Phase::EndingTheDay;
    return lua->isEnded() ? Phase::Resting : Phase::Playing;
}

std::string PhasesFile()
{
    return (fs::temp_directory_path() / "kill-phases").string();
}

fs::path PreparedSave()
{
    return fs::temp_directory_path() / "prepared-save";
}

/// The process ends here and now, as a kill would end it: nothing is saved or cleaned up on the way out.
[[noreturn]] void Die(int code, Phase phase)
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

/// When a life ends: in the chosen phase, after so many of its frames, or with so many of the saves written in it, so
/// that a kill comes between two saves of one frame too.
struct Plan
{
    Phase phase = Phase::Playing;
    int frames = 0;
    bool atASave = false;
};

Plan plan;
int framesInPhase = 0;
int savesInPhase = 0;

/// Counts the frames of the chosen phase and ends the life at the planned one.
class Killer final : public engine::Component
{
public:
    static void Describe(engine::Description<Killer>&) {}
    void OnUpdate() override
    {
        if (NowPlaying() == plan.phase && !plan.atASave && ++framesInPhase > plan.frames)
            Die(0, plan.phase);
    }
};

/// The story's price of every stage recorded so far.
int RecordedPrice()
{
    int price = 0;
    for (const auto& chapter : MissionList::GetAllChapters())
        for (const auto& day : chapter->days)
            for (const auto& mission : day.GetMissionNodes())
                for (int stage = 0; stage < mission->GetCurrentStageOrCompleted(); ++stage)
                    price += mission->stages[static_cast<std::size_t>(stage)].value;
    return price;
}

int AmountOf(const std::vector<BonusItem>& items, Boosters kind)
{
    int amount = 0;
    for (const auto& item : items)
        if (item.name == kind)
            amount += item.value;
    return amount;
}

/// What the prepared save held: the last day of the first chapter, its tasks open, with crystals to pay them.
struct Baseline
{
    int day = 0;
    int coins = 0;
    int crystals = 0;
    int price = 0;
    /// What the day's and the chapter's ends pay, once each.
    int endCoins = 0;
    int endCrystals = 0;
};

void CopySaves(const fs::path& from, const fs::path& to)
{
    fs::remove_all(to);
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

std::string Run(playtest::Script& script, const std::string& lines)
{
    return script.Run(lines) ? "" : script.error();
}

/// One life of the game: it starts from what the last one left, taps through what the start brings back (a stage to
/// play again, a day's end, the chapter's window), checks that nothing was lost or paid twice, plays the next stage
/// through its card, its cutscene and the day's and the chapter's ends, and is killed as planned.
[[noreturn]] void Live(unsigned seed, const Baseline& base)
{
    std::mt19937 random(seed);
    plan.phase = static_cast<Phase>(1 + seed % 3);
    plan.atASave = std::uniform_int_distribution(0, 3)(random) == 0;
    // The frames of each phase at four times the game's speed: a card pays in some 11, a stage plays in some 500, and
    // the day's and the chapter's ends take some 560; a card saves once or twice as it pays.
    const int frames = plan.phase == Phase::Paying ? 10 : plan.phase == Phase::Playing ? 500 : 550;
    plan.frames = std::uniform_int_distribution(0, plan.atASave ? (plan.phase == Phase::Paying ? 1 : 3) : frames)(random);
    const auto listening = GameState::saveWritten.Subscribe([] {
        if (plan.atASave && NowPlaying() == plan.phase && ++savesInPhase > plan.frames)
            Die(0, plan.phase);
    });

    std::ostringstream output;
    playtest::Script script(output);
    const auto killer = engine::SceneObject::Create("Killer");
    killer->AddComponent<Killer>();
    engine::KeepAcrossScenes(killer);
    // Through the title to the map, which may start by playing again what a kill cut short.
    if (const std::string error = Run(script, "size 1280 720\ntitle\ntap PlayButton"); !error.empty())
    {
        std::fprintf(stderr, "%s\n", error.c_str());
        Die(2, Phase::Resting);
    }
    if (!support::StepUntil([] { return Controllers::locationMap() && Controllers::locationMap()->isReady; }, 60.0f))
        Die(2, Phase::Resting);
    Time::SetScale(4.0f);
    // What a kill cut short comes back, and is played through as a player would.
    for (int round = 0; round < 20; ++round)
    {
        if (const std::string error = Run(script, "playthrough Ada\nclosewindows\nwait 30"); !error.empty())
        {
            std::fprintf(stderr, "%s\n", error.c_str());
            Die(3, Phase::Resting);
        }
        if (playtest::StoryIsIdle() && GameState::GetUnpaidDay() == -1 && GameState::GetFinishedChapter() == -1 &&
            GameState::GetIntGlobalVariable("PayingCrystals", 0) == 0)
            break;
    }
    const bool ended = MissionList::GetDay() > base.day;
    const int price = RecordedPrice() - base.price;
    if (PlayingData::instance().crystals() + price != base.crystals + (ended ? base.endCrystals : 0))
    {
        std::fprintf(stderr, "crystals %d, paid %d, at first %d; coins %d, at first %d; day %d\n",
                     PlayingData::instance().crystals(), price, base.crystals, PlayingData::instance().coins(), base.coins,
                     MissionList::GetDay());
        Die(4, Phase::Resting);
    }
    if (PlayingData::instance().coins() != base.coins + (ended ? base.endCoins : 0))
    {
        std::fprintf(stderr, "coins %d, at first %d\n", PlayingData::instance().coins(), base.coins);
        Die(5, Phase::Resting);
    }
    if (ended)
    {
        // The story is past the chapter's end: the next life starts over from the prepared save, once this one's last
        // save is written rather than after.
        GameState::FinishWriting();
        CopySaves(PreparedSave(), GameState::GetSavesDirectory());
        Die(0, Phase::Resting);
    }

    // The book builds the day's open tasks, as a player sees them.
    Run(script, "book\nkey Escape\nwait 60\nclosewindows");
    const auto open = MissionList::GetAllActiveMission();
    const auto next = std::ranges::find_if(open, [](const MissionNodePtr& mission) { return !mission->completed(); });
    if (next == open.end())
        Die(6, Phase::Resting);
    if (const std::string error = Run(script, "task " + std::to_string((*next)->GetID()) + "\nplaythrough Ada\nwait 60");
        !error.empty())
    {
        std::fprintf(stderr, "%s\n", error.c_str());
        Die(7, Phase::Resting);
    }
    Die(0, Phase::Resting);
}

}

template class engine::Registered<killsthroughwindows::Killer>;

namespace killsthroughwindows
{

/// The game killed at any frame, or between any two saves, while a card pays a stage crystal by crystal, while the stage
/// plays, and while the day-finished view and the chapter's window pay their rewards, the real ones of the game: at every
/// start after, no crystal, reward or stage is lost or paid twice.
TEST(Kills, AGameKilledWhileItsCardViewAndChapterWindowPayLosesNothingAndPaysNothingTwice)
{
    std::remove(PhasesFile().c_str());
    Baseline base;
    {
        playtest::Script script;
        ASSERT_TRUE(script.Run("size 1280 720\nstart\nwait 30")) << script.error();
        const auto chapter = MissionList::GetAllChapters().front();
        const Day& lastDay = chapter->days.back();
        base.day = lastDay.number;
        // From a new game to the last task of the chapter's last day, as the testers' screen rewinds.
        auto settings = std::make_shared<RewindSettings>();
        settings->skip = TypesOfSkip::Instantly;
        settings->behaviour = StagesPlayBehaviour::PlayUncompletedStages;
        settings->increaseMatch3Level = true;
        settings->secondsToWaitAfterRewind = 0.0f;
        const auto last = MissionList::GetDayMission(base.day, nullptr).back();
        ASSERT_TRUE(Controllers::lua->RewindTo(nullptr, last, settings, nullptr));
        ASSERT_TRUE(support::StepUntil(
            [] { return !LuaController::IsRewind() && Controllers::lua && Controllers::lua->isEnded(); }, 60.0f));
        ASSERT_TRUE(script.Run("wait 60\nclosewindows")) << script.error();
        ASSERT_EQ(MissionList::GetDay(), base.day);
        PlayingData::instance().SetCrystals(12);
        GameState::SaveSync(true);
        base.coins = PlayingData::instance().coins();
        base.crystals = PlayingData::instance().crystals();
        base.price = RecordedPrice();
        const auto dayRewards = MissionList::GetAfterDayBonus(base.day, chapter->number);
        base.endCoins = AmountOf(dayRewards, Boosters::Coins) + AmountOf(chapter->chapterRewards, Boosters::Coins);
        base.endCrystals = AmountOf(dayRewards, Boosters::Crystals) + AmountOf(chapter->chapterRewards, Boosters::Crystals);
        ASSERT_GT(base.endCoins, 0);
        CopySaves(GameState::GetSavesDirectory(), PreparedSave());
    }

    const auto live = [&base](unsigned seed) {
        const pid_t child = fork();
        if (child == 0)
            Live(seed, base);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KILLS_UNDER_THE_SANITIZERS
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(KILLS_UNDER_THE_SANITIZERS)
#define KILLS_UNDER_THE_SANITIZERS
#endif
    // Under the sanitizers, which run the game many times slower, fewer.
#ifdef KILLS_UNDER_THE_SANITIZERS
    constexpr int killsOfEachPhase = 5;
#else
    constexpr int killsOfEachPhase = 20;
#endif
    std::map<char, int> killsIn;
    for (unsigned life = 0;
         life < 600 && (killsIn['1'] < killsOfEachPhase || killsIn['2'] < killsOfEachPhase || killsIn['3'] < killsOfEachPhase);
         ++life)
    {
        ASSERT_EQ(live(life), 0) << "after life " << life;
        killsIn = support::KillsByPhase(PhasesFile());
    }
    std::printf("kills: %d resting, %d paying, %d playing, %d ending a day\n", killsIn['0'], killsIn['1'], killsIn['2'],
                killsIn['3']);
    EXPECT_GE(killsIn['1'], killsOfEachPhase) << "while a card paid";
    EXPECT_GE(killsIn['2'], killsOfEachPhase) << "while a stage played";
    EXPECT_GE(killsIn['3'], killsOfEachPhase) << "while the day's and the chapter's ends paid";
}

}
