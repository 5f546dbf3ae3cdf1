/*
 * The tests check how GameState keeps lives, timed bonuses, currencies, attempts and variables,
 * and what of them survives a restart. The fixture freezes the calendar and starts a new game for
 * each test, so time moves by exact amounts. The state lives in process-wide objects, and a
 * restart is played by clearing the save in memory and loading it from disk. Save fixes are run in
 * a similar way, with a fresh manager for each start.
 */
#include "state/GameState.h"
#include "board/boosters/BoostersManager.h"
#include "core/services/TimeController.h"
#include "engine/base/Fault.h"
#include "engine/render/text/RichText.h"
#include "locale/TextFunctions.h"
#include "playtest/script/Script.h"
#include "shop/BonusItem.h"
#include "state/PlayingData.h"
#include "state/fixes/SavesFixesManager.h"
#include "state/records/SaveData.h"
#include "support/Support.h"

namespace game
{
namespace
{

class Progress : public testing::Test
{
protected:
    Progress()
    {
        Calendar::Freeze(DateTime(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc));
        GameState::NewGame("");
    }

    static void StayAway(int seconds)
    {
        // The order matters: the save is written before the clock moves, so the load sees the
        // whole absence. Clearing the save in memory makes sure that what comes back was read from
        // disk.
        GameState::SaveSync();
        GameState::saveData() = SaveData();
        GameState::saveIsLoaded = false;
        Calendar::Advance(TimeSpan::FromSeconds(seconds));
        ASSERT_TRUE(GameState::Load(LoadType::FromRecAndBackups));
    }

    static int Hearts() { return GameState::GetVariable(TypesOfVariable::Heart); }

    PlayingData& playing = PlayingData::instance();
};

TEST_F(Progress, HeartsComeBackWhileTheGameIsClosed)
{
    // One heart of five is left, and the next takes 1800 seconds. After 1675 of them 125 remain,
    // shown as 2 : 05. The further 2000 make 3675 in all: two more hearts, with the countdown at a
    // full 1800 again and not at 1725. The long absence stops at five, and the countdown is then
    // empty.
    GameState::AddToVariable(-4, TypesOfVariable::Heart, false);
    StayAway(1675);
    EXPECT_EQ(Hearts(), 1);
    EXPECT_EQ(Functions::GetHeartTime(false, true), "2 : 05");
    StayAway(2000);
    EXPECT_EQ(Hearts(), 3);
    EXPECT_EQ(GameState::CheckLivesTime(), 1800);
    StayAway(100000);
    EXPECT_EQ(Hearts(), 5);
    EXPECT_EQ(Functions::GetHeartTime(false, true), "");
}

TEST_F(Progress, TimedBonusesRunOutByTheGameClock)
{
    // Amounts of timed bonuses are hours. Lives run for 1 + 0.5, double coins for the last 0.5,
    // which is 1800 seconds, and the booster for 1.25, which is 4500. The 100.9 coins are cut to
    // 100 before they are doubled, since 201.8 would have given 201.
    GameState::AddBonuses({{Boosters::InfinityLives, 1.0f}, {Boosters::DoubleCoins, 1.0f}, {Boosters::InfinityBooster2, 1.25f}});
    GameState::AddBonuses({{Boosters::InfinityLives, 0.5f}, {Boosters::DoubleCoins, 0.5f}, {Boosters::Coins, 100.9f}});
    EXPECT_EQ(Functions::GetHeartTime(true, true), "1 : 30 : 00") << "lives are extended";
    EXPECT_EQ(GameState::CheckDoubleCoinsTime(), 1800) << "double coins start anew";
    EXPECT_EQ(GameState::CheckInfinityBoosterTime(Boosters::Booster2), 4500);
    EXPECT_EQ(playing.coins(), 200);
    GameState::AddToVariable(-1, TypesOfVariable::Heart, false);
    EXPECT_EQ(Hearts(), GameState::infiniteHearts);

    // The offset is saved and then cleared in memory, so the load has to bring the two hours back.
    // They outlast the hour and a half of lives, though StayAway itself moves the clock by
    // nothing.
    TimeController::offset = TimeSpan::FromHours(2);
    TimeController::Save();
    TimeController::offset = {};
    StayAway(0);
    EXPECT_LE(GameState::CheckInfinityLivesTime(), 0);
    EXPECT_EQ(Hearts(), 5);
    // Ten coins now count once, 200 + 10, as the doubling has run out too.
    playing.EarnCoins(10, false);
    EXPECT_EQ(playing.coins(), 210);
}

TEST_F(Progress, SpendingTakesTheAmountOffWhateverItsSign)
{
    GameState::AddBonuses({{Boosters::Coins, 100}, {Boosters::Crystals, 5}});
    // Both signs take 2 away, so 100 coins go to 96 and 5 crystals to 1.
    for (const int amount : {2, -2})
    {
        playing.SpendCoins(amount, false);
        playing.SpendCrystals(amount, false);
    }
    EXPECT_EQ(playing.coins(), 96);
    EXPECT_EQ(playing.crystals(), 1);
}

TEST_F(Progress, SpendingNeitherLocksNorOpensABooster)
{
    BoostersManager& boosters = BoostersManager::instance();
    boosters.AddMortar(-1, false);
    EXPECT_EQ(boosters.GetMortar(), BoostersManager::locked);
    GameState::AddBonus({Boosters::Booster1, 1});
    // One use more than the bonus gave: the count has to stop at 0. A new save holds -1 there, so
    // a count that slid below zero would look like a booster never given.
    for (int use = 0; use < 2; ++use)
        boosters.AddBooster(Boosters::Booster1, -1, false, false);
    EXPECT_EQ(DictionarySaveData::booster1Count(), 0);
}

TEST_F(Progress, ANewLevelStartsItsAttemptsAnew)
{
    playing.AddAttemptsCurrentLevel(3);
    // Moving on by two levels, from 1 to 3, hands the three attempts over to lastLevelAttempts and
    // starts the count at 0.
    GameState::AddBonus({Boosters::AddLevel, 2});
    EXPECT_EQ(playing.currentLevel(), 3);
    EXPECT_EQ(playing.lastLevelAttempts(), 3);
    EXPECT_EQ(playing.currentLevelAttempts(), 0);
}

TEST_F(Progress, TextsTakeNamesAndMarks)
{
    // The space before the exclamation mark becomes U+202F, a narrow space that does not break, so
    // the mark can't land alone on the next line.
    EXPECT_EQ(Functions::Replace("[Player][br][M]go[/M] !"),
              Functions::DefaultPlayerName() + "\n<color=#2A88D0FF>go</color>\u202f!");
    GameState::SetPlayerName("Ada", false);
    EXPECT_EQ(Functions::Replace("[I][Player][/I]"), "<i>Ada</i>");
    // Strip takes away the tags that Replace made, while the tag and the mark inside the name come
    // out as typed.
    GameState::SetPlayerName("<b>[M]Ada", false);
    EXPECT_EQ(engine::RichText::Strip(Functions::Replace("[M][Player][/M]")), "<b>[M]Ada") << "a typed name opens no mark";
}

TEST_F(Progress, AScriptSetsPrintsAndSavesVariables)
{
    std::ostringstream output;
    // Of these commands var alone prints, one line for each call. The 71 comes after save, so the
    // load below finds 70.
    ASSERT_TRUE(playtest::Script(output).Run(
        "set Coin 70\nset Music false\nset Owl Hoot\nsave\nvar Coin\nvar Music\nvar Owl\nset Coin 71"));
    EXPECT_EQ(output.str(), "70\nfalse\nHoot\n");
    EXPECT_FALSE(GameState::isNewGame());

    // A start reads what was saved, and nothing set after it.
    GameState::saveData() = SaveData();
    GameState::saveIsLoaded = false;
    ASSERT_TRUE(GameState::Load(LoadType::FromRecAndBackups));
    EXPECT_EQ(playing.coins(), 70);
    EXPECT_FALSE(GameState::GetGlobalVariable("Music"));
    EXPECT_EQ(GameState::GetStringGlobalVariable("Owl"), "Hoot");
}

class CountingFix final : public SaveFix
{
public:
    Routine Run() override
    {
        co_await NextFrame();
        if (name == "Broken")
            throw Fault("broken");
        // Counted after the wait and the throw, so runs holds completed runs.
        ++runs;
    }

    int runs = 0;
};

TEST_F(Progress, AFixRunsOnceForTheVersionsItNamesAndAFailedOneStaysUnrecorded)
{
    const support::LogWatch log;
    GameState::saveData().SetVersion({"0.0.9", 299, 299, RemotePlatform::Android});
    const auto list = std::make_shared<SavesFixes>();
    const auto add = [&list](const char* name, int belowBuild) {
        const auto fix = std::make_shared<CountingFix>();
        fix->name = name;
        fix->CheckForAlreadyFixed = true;
        fix->Moment = RemoteCommandMoment::BeforeLocation;
        // The save names build 299: below 300 holds for Broken and Needed, while below 299 does
        // not hold for Older.
        fix->AndroidPreviousVersion = {{VersionCompare::Field::BuildNumber, VersionCompare::CompareOperation::Less, belowBuild}};
        list->fixes.push_back(fix);
        return fix;
    };
    // Broken comes first in the list, so its fault must not keep Needed from running either.
    const auto broken = add("Broken", 300);
    const auto needed = add("Needed", 300);
    const auto older = add("Older", 299);

    for (int start = 0; start < 2; ++start)
    {
        // Each start gets a new manager, so what stops Needed from running a second time has to be
        // remembered outside of it.
        const auto manager = std::make_shared<SavesFixesManager>();
        manager->LoadCommands(list);
        manager->RunCommandsForMoment(RemoteCommandMoment::BeforeLocation).RunWithoutWaiting();
    }
    EXPECT_EQ(needed->runs, 1);
    EXPECT_EQ(older->runs, 0);
    EXPECT_FALSE(broken->AlreadyFixed());
}

}
}
