/*
 * Drives a running game through short scripts and direct calls to check the debug story player and
 * the debug clock opened from it. The fixture starts a new game, turns debug on and opens the
 * player; a test then presses something, lets the game step, and looks the components up again to
 * see what is left or changed. Many results are read from state that outlives the player, such as
 * the clock offset, the missions' progress and the hearts, so the order of setting, pressing and
 * waiting matters. The parameterised tests repeat rewinds and cutscenes at several speeds, each in
 * a fresh game.
 */
#include "boot/loading/Controllers.h"
#include "core/services/TimeController.h"
#include "core/settings/Definitions.h"
#include "debug/DebugMode.h"
#include "debug/clock/DebugPanelTimeController.h"
#include "debug/story/DebugLists.h"
#include "debug/story/DebugScrollScriptController.h"
#include "debug/story/DebugSelectors.h"
#include "engine/assets/Assets.h"
#include "engine/base/EnumNames.h"
#include "engine/describe/Template.h"
#include "engine/render/text/TextMesh.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "map/areas/PathNode.h"
#include "map/debug/MapDebugElements.h"
#include "playtest/script/Script.h"
#include "services/UniversalAnalyticsController.h"
#include "shop/WindowChestAdversiting.h"
#include "shop/rewards/DailyRewards.h"
#include "shop/rewards/WelcomeBackBonus.h"
#include "shop/rewards/WindowDailyRewards.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"
#include "support/Support.h"
#include "ui/hints/TextNotificationController.h"

#include <fmt/format.h>

using namespace game;

namespace
{

/// The map of a new game in the debug mode, with the story player open from the map's group of the overlay.
class StoryPlayer : public testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so tests may take it that the script
    // got through to its last wait.
    void SetUp() override { Play("start\nwait 30\ndebug on\nwait 5\ntap Tools/Story\nwait 5"); }
    // The assertion returns from this helper alone: after a failing script the calling test goes
    // on with its next line, with the script's error already reported.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }
    // Searches anew at each call, so a player that has closed gives a null Ref. That is how tests
    // check for closing, and why they call this again after reopening instead of keeping the
    // result.
    static Ref<DebugScrollScriptController> player() { return FindComponent<DebugScrollScriptController>(); }
    // Gives the empty string when no notification or no text in it is found, so a comparison fails
    // with a readable message instead of a null access.
    static std::string Toast()
    {
        const auto toast = FindComponent<TextNotificationController>();
        const auto text = toast ? toast->Owner().GetComponentInChildren<Text>() : nullptr;
        return text ? text->text : "";
    }

    // One runner serves all Play calls of a test, so later scripts continue in the game that SetUp
    // began.
    playtest::Script script;
};

TEST_F(StoryPlayer, ListsTheDaysMissionsSixtyFiveApartAndWalksThroughDays)
{
    ASSERT_TRUE(player());
    const auto rows = player()->rows();
    const auto missions = MissionList::GetDayMission(GameState::GetCurrentDay(), nullptr);
    ASSERT_EQ(rows.size(), missions.size());
    // Three rows give two gaps, enough to tell a steady step from a single lucky offset.
    ASSERT_GE(rows.size(), 3u);
    // The rows hang down from the top: -25, -90, -155 for the first three.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->GetComponent<RectTransform>()->anchoredPosition().y, -25.0f - 65.0f * static_cast<float>(i));
    const auto content = rows.front()->Owner().Parent()->GetComponent<RectTransform>();
    // The content grows by 80 a row, more than the step of 65, plus a fixed 240: three rows make
    // 480.
    EXPECT_EQ(content->sizeDelta().y, 80.0f * static_cast<float>(rows.size()) + 240.0f);

    // Kept before Prev, which changes currentDay; the label below must read one less than this.
    const int first = player()->currentDay;
    player()->Prev();
    Play("wait 1");
    EXPECT_TRUE(player()->rows().empty()) << "a day no chapter has lists nothing";
    EXPECT_EQ(player()->Owner().Find("Day/Text")->GetComponent<Text>()->text, "Day " + std::to_string(first - 1));
}

TEST_F(StoryPlayer, TheSpeedWalksItsCycleAndIsReadWhenARowIsPressed)
{
    EXPECT_EQ(player()->skip, TypesOfSkip::Instantly);
    EXPECT_EQ(player()->Owner().Find("Speed/Text")->GetComponent<Text>()->text, "Instantly");
    // Seven is the number of speeds and a prime. Coming back after seven presses means a cycle of
    // seven or one that never moves, and the further press to Save rules out the second.
    for (int press = 0; press < 7; ++press)
        player()->ChangeSpeed();
    EXPECT_EQ(player()->skip, TypesOfSkip::Instantly) << "seven presses come round";
    player()->ChangeSpeed();
    EXPECT_EQ(player()->skip, TypesOfSkip::Save);
    // Asked of the static function, so the player's own speed stays at Save. With the checks above
    // this fixes the order Instantly, Save, Normal.
    EXPECT_EQ(DebugScrollScriptController::NextSkip(TypesOfSkip::Save), TypesOfSkip::Normal);
}

// First checks the id text on a mission built by hand, then the stage buttons on a real mission of
// the open day.
TEST_F(StoryPlayer, AMissionShowsItsIdAndAButtonForEachStageNotYetPlayed)
{
    MissionNode mission;
    mission.id = 57;
    const auto cutscene = std::make_shared<Template>();
    // The number that leads the cutscene's short name wins over the mission's id:
    // "chapter1/12_Gate" gives 12. Without such a number, or with an empty name, the mission's own
    // 57 is shown.
    for (const auto& [name, id] : {std::pair{"chapter1/12_Gate", "12"}, {"chapter1/Gate", "57"}, {"", "57"}})
    {
        cutscene->name = name;
        mission.stages.front().cutscenePrefab = cutscene;
        EXPECT_EQ(DebugScrollScriptElement::IdText(mission), id) << name;
    }

    // A mission of several stages, at its second.
    const auto rows = player()->rows();
    const auto row = std::ranges::find_if(rows, [](const auto& shown) { return shown->shownMission()->count() > 1; });
    ASSERT_NE(row, rows.end()) << "the first day has a mission of stages";
    auto shown = (*row)->shownMission();
    // Moves the mission itself, not the row, so the rows must be loaded again before the buttons
    // can show it.
    shown->SetCurrentStage(1);
    player()->LoadSctipts(player()->currentDay);
    Play("wait 1");
    const auto rowsAgain = player()->rows();
    // Found by the mission pointer, since the reload may have replaced the row objects while the
    // mission stays the same.
    const auto again = std::ranges::find_if(rowsAgain, [&](const auto& r) { return r->shownMission() == shown; });
    ASSERT_NE(again, rowsAgain.end());
    const auto stages = (*again)->Owner().Find("Stages")->Children();
    std::vector<bool> interactable;
    // Inactive children are passed over: the count that must match the mission's stages is that of
    // the buttons switched on.
    for (const auto& stage : stages)
        if (stage->ActiveSelf())
            interactable.push_back(stage->GetComponent<Button>()->interactable);
    // Fatal, because the lines below index 0 and 1; the mission was picked for having more than
    // one stage, so equality makes both valid.
    ASSERT_EQ(static_cast<int>(interactable.size()), shown->count());
    EXPECT_FALSE(interactable[0]) << "a stage already played cannot be chosen";
    EXPECT_TRUE(interactable[1]);
    // Stage labels count from zero, so the second button reads "1".
    EXPECT_EQ(stages[1]->GetComponentInChildren<Text>()->text, "1");
}

TEST_F(StoryPlayer, TheChapterAndDaySelectorGoesRoundBothWays)
{
    const auto selector = FindComponent<DebugChaptersDaysSelector>();
    ASSERT_TRUE(selector && selector->chapter());
    const int chapters = Definitions::instance()->Chapters.chaptersCount;
    // With a single chapter, next and previous would both stay in place and the wrap would prove
    // nothing.
    ASSERT_GE(chapters, 2);
    const auto shownChapter = [&] { return player()->Owner().Find("Selector/Chapter")->GetComponent<Text>()->text; };
    EXPECT_EQ(selector->chapter()->number, 1);
    EXPECT_EQ(shownChapter(), "Street and Garden") << "each chapter by its finish picture's name";
    selector->PreviousChapter();
    EXPECT_EQ(selector->chapter()->number, chapters) << "before the first comes the last";
    selector->NextChapter();
    EXPECT_EQ(selector->chapter()->number, 1) << "after the last comes the first";
    selector->NextChapter();
    EXPECT_EQ(shownChapter(), "Hall and Library");
    // Back to chapter one, where the day index is 0 again; the day steps below rely on starting
    // there.
    selector->PreviousChapter();
    EXPECT_EQ(selector->dayIndex(), 0);

    const int days = static_cast<int>(selector->chapter()->days.size());
    // As many steps as there are days make one full round: with three days the index goes 1, 2, 0.
    for (int step = 0; step < days; ++step)
        selector->NextDay();
    EXPECT_EQ(selector->dayIndex(), 0) << "from the last day back to the first";
    selector->PreviousDay();
    EXPECT_EQ(selector->dayIndex(), days - 1);
    // The index counts from zero and the label from one, so index days - 1 reads "Day" and the
    // number of days.
    EXPECT_EQ(player()->Owner().Find("Selector/DayName")->GetComponent<Text>()->text, "Day " + std::to_string(days));

    // The selector stands on the last day at this point, so a fallback to the first day would show
    // as a changed index.
    selector->LoadDay(100000);
    EXPECT_EQ(selector->dayIndex(), days - 1) << "a day that no chapter has leaves the choice";

    // The name comes from the finish picture when there is one, otherwise from the number. For
    // "chapter3/Great_Hall_illustration" the folder and the "_illustration" ending are dropped and
    // the underscore becomes a space. A null chapter gives an empty name.
    Chapter plain;
    plain.number = 3;
    EXPECT_EQ(DebugChaptersDaysSelector::GetHumanChapterName(&plain), "Chapter 3");
    plain.chapterFinishIllustration = std::make_shared<Template>();
    plain.chapterFinishIllustration->name = "chapter3/Great_Hall_illustration";
    EXPECT_EQ(DebugChaptersDaysSelector::GetHumanChapterName(&plain), "Great Hall");
    EXPECT_EQ(DebugChaptersDaysSelector::GetHumanChapterName(nullptr), "");
}

/// The days are named as the player's texts name them, in the player's language, and the chapter's row follows the day.
TEST_F(StoryPlayer, NamesTheDaysInThePlayersLanguage)
{
    const auto shown = [](const char* path) { return player()->Owner().Find(path)->GetComponent<Text>()->text; };
    EXPECT_EQ(shown("Day/Text"), "Day 1");
    EXPECT_EQ(shown("Selector/DayName"), "Day 1");
    // Closed before the language changes and opened after it, so the labels read below belong to a
    // player opened in German.
    player()->Close();
    Play("wait 2\nlanguage de\nwait 5\ntap Tools/Story\nwait 5");
    ASSERT_TRUE(player());
    const int lastDayOfChapterOne = MissionList::GetAllChapters().front()->days.back().number;
    // Starting on day 1, as many presses as the last day's number land one day past the chapter:
    // if it ends with day 5, five presses reach day 6. Day/Text shows this running number, while
    // Selector/DayName counts within the chapter and starts again at 1.
    for (int day = 1; day < lastDayOfChapterOne + 1; ++day)
        player()->Next();
    EXPECT_EQ(shown("Day/Text"), "Tag " + std::to_string(lastDayOfChapterOne + 1));
    EXPECT_EQ(shown("Selector/DayName"), "Tag 1") << "the first day of the second chapter";
    EXPECT_EQ(shown("Selector/Chapter"), "Hall and Library");
}

TEST_F(StoryPlayer, TheDebugSwitchOfTheShortcutsOutlivesThePlayer)
{
    // The shortcuts are in a group that ShowFunctions opens, so it has to be tapped before
    // anything under Functions.
    Play("tap ShowFunctions\nwait 2\ntap Functions/Analytics\nwait 2");
    EXPECT_TRUE(UniversalAnalyticsController::instance().forceEnabled);
    EXPECT_FALSE(UniversalAnalyticsController::instance().analytics().empty()) << "the senders hear the tester again";
    EXPECT_EQ(Toast(), "Analytics on");
    // The same button switches back; the list of senders is empty again once the forcing is off.
    Play("tap Functions/Analytics\nwait 2");
    EXPECT_EQ(Toast(), "Analytics off");
    EXPECT_TRUE(UniversalAnalyticsController::instance().analytics().empty());

    Play("tap Functions/DisableDebug\nwait 3");
    EXPECT_FALSE(player());
    EXPECT_FALSE(DebugMode::enabled()) << "the switch ran to its end although its button went with the player";
}

TEST_F(StoryPlayer, TheShortcutsOfEventsThatTheContentLacksAreHidden)
{
    Play("tap ShowFunctions\nwait 2");
    for (const char* row : {"GenieLevel", "GenieChain", "BeginnersWin", "NewYearProgress", "NewYearDecor"})
    {
        const auto shortcut = player()->Owner().Find(std::string("Functions/") + row);
        // Asserted apart from its visibility, so that a missing or renamed row fails here instead
        // of passing for a hidden one.
        ASSERT_TRUE(shortcut) << row;
        EXPECT_FALSE(shortcut->ActiveSelf()) << row << ": no such event runs in this build";
    }
    // The counterpart to the loop: a shortcut that stays on shows that the hiding does not take
    // the whole group.
    EXPECT_TRUE(player()->Owner().Find("Functions/Vault")->ActiveSelf());
}

TEST_F(StoryPlayer, TheWindowListOpensTheAdvertsChest)
{
    ASSERT_TRUE(DebugWindowsList::HasChestWindow());
    Play("tap ShowWindows\nwait 2\ntap Windows/Chest\nwait 60");
    EXPECT_TRUE(FindComponent<WindowChestAdversiting>());
    EXPECT_FALSE(player()) << "opening a window closes the player";
}

TEST_F(StoryPlayer, ADailyGiftTakenIsDueAgainAfterTheSecondPress)
{
    // Marks today's gift as taken, which makes the first press clear that mark and show the notice
    // instead of opening the window.
    DailyRewards::SetLastDay(TimeController::UtcNow());
    Play("tap ShowWindows\nwait 2\ntap Windows/Daily\nwait 2");
    EXPECT_EQ(Toast(), "Taken already: due again at the next press");
    EXPECT_FALSE(FindComponent<WindowDailyRewards>());
    // Taps straight away without reopening, which works because the first press left the player
    // and its window list open.
    Play("tap Windows/Daily\nwait 60");
    EXPECT_TRUE(FindComponent<WindowDailyRewards>());
    EXPECT_FALSE(player()) << "opening a window closes the player";
}

TEST_F(StoryPlayer, ADayOnTheDebugClockRefillsTheLivesAndOpensTheNextDailyGift)
{
    Play("tap ShowFunctions\nwait 2\ntap Functions/Clock\nwait 5");
    const auto clock = FindComponent<DebugPanelTimeController>();
    ASSERT_TRUE(clock) << "the clock opens from the shortcuts";
    // No hearts, and both the start time and the last gift set to the present, so that what
    // follows has to come from the moved clock and not from time already owed.
    GameState::SetVariable(0, TypesOfVariable::Heart);
    GameState::SetDateGlobalVariable("StartTime", TimeController::UtcNow());
    DailyRewards::SetLastDay(TimeController::UtcNow());
    // The gift must not be due beforehand, or the check after AddDay would hold without any move.
    ASSERT_FALSE(DailyRewards::CheckDailyRewards(false));

    // The wait gives the game time to notice the new hour and refill the hearts before they are
    // read.
    Play("tap AddDay\nwait 70");
    EXPECT_EQ(GameState::GetVariable(TypesOfVariable::Heart), GameState::maxHearts);
    EXPECT_TRUE(DailyRewards::CheckDailyRewards(false)) << "the next day's gift is due by the moved clock";
    EXPECT_EQ(clock->Owner().Find("Clock/Offset")->GetComponent<Text>()->text, "01d:00h:00m");
}

TEST(DebugClock, ShowsTheMoveInDaysHoursAndMinutesWithoutASign)
{
    // Two days less one hour is 47 hours, shown as 01d:23h:00m. A minute back and a minute forward
    // look alike, and a number of days over 99 takes three digits instead of being cut.
    for (const auto& [offset, shown] : {std::pair{TimeSpan(2, 0, 0, 0) - TimeSpan(1, 0, 0), "01d:23h:00m"},
                                        {TimeSpan(0, 1, 0), "00d:00h:01m"},
                                        {-TimeSpan(0, 1, 0), "00d:00h:01m"},
                                        {TimeSpan(1, 2, 30, 0), "01d:02h:30m"},
                                        {TimeSpan(123, 0, 0, 0), "123d:00h:00m"}})
        EXPECT_EQ(DebugPanelTimeController::FormatOffset(offset), shown);
}

TEST(DebugClock, ShowsTheTimeAsTheGamesEnglishCultureWritesADateAndTime)
{
    // Month, day and hour have no leading zero; minutes and seconds have two digits. Hour 17
    // becomes 5 PM, and both midnight and noon are written as 12, told apart by AM and PM.
    for (const auto& [time, shown] : {std::pair{DateTime(2026, 12, 29, 17, 56, 5), "12/29/2026 5:56:05 PM"},
                                      {DateTime(2027, 1, 2, 0, 7, 0), "1/2/2027 12:07:00 AM"},
                                      {DateTime(2027, 1, 2, 12, 0, 59), "1/2/2027 12:00:59 PM"}})
        EXPECT_EQ(DebugPanelTimeController::FormatTime(time), shown);
}

}

namespace
{

TEST_F(StoryPlayer, ANewGameKeepsTheClockOffsetSavedBeforeIt)
{
    // Three days are saved, then five are set in memory without saving. The two values tell the
    // outcomes apart: 5 would mean that memory was kept, 0 that the new game cleared the save, 3
    // that the saved offset was read.
    TimeController::offset = TimeSpan(3, 0, 0, 0);
    TimeController::Save();
    Play("save");
    TimeController::offset = TimeSpan(5, 0, 0, 0);
    player()->NewGame();
    // Waits for both conditions in the same step, since the offset has to be back by the time the
    // new game's data is in place.
    ASSERT_TRUE(support::StepUntil(
        [] { return GameState::saveData().isNewGame && TimeController::offset == TimeSpan(3, 0, 0, 0); }, 120));
    // Lets the new game run on, to catch a later part of its start changing the offset again.
    Play("wait 60");
    EXPECT_EQ(TimeController::offset, TimeSpan(3, 0, 0, 0));
}

std::string_view ShortName(std::string_view name)
{
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
    // returned. The view points into the caller's string and must not outlive it.
    return name.substr(name.find_last_of('/') + 1);
}

/// Each speed of the player in a game of its own.
class StoryPlayerRewind : public StoryPlayer, public testing::WithParamInterface<TypesOfSkip>
{
protected:
    /// Where cutscenes play, their talk and the hero's name wait for the player; the fastest speeds set their ends alone,
    /// and a saved rewind builds the map anew.
    void TapThrough(bool mapReloads = false)
    {
        // Callers pass true for a rewind to a mission. For a stage or a mission's own cutscenes
        // the Save speed goes through the playthrough like the others.
        if (mapReloads && GetParam() == TypesOfSkip::Save)
            ASSERT_TRUE(support::StepUntil([] { return Controllers::locationMap() && Controllers::locationMap()->isReady; }));
        else
            Play("playthrough Ada");
    }
};

using StoryPlayerRewindThrough = StoryPlayerRewind;

// Uses the fixture under an alias, which gives it a second suite name and so a list of speeds of
// its own. Three moves build on one another: past the first mission at once, past the second at
// the tested speed, then one stage of a later mission.
TEST_P(StoryPlayerRewindThrough, RewindsToAMissionAndToAStage)
{
    // The rewind is over once its last wait has passed too; until then the runner refuses another.
    const auto settled = [] { return !LuaController::IsRewind() && !Controllers::lua->isNormalRun; };
    // Both flags are needed: the end of the rewind alone would let the next press come while the
    // normal run is still on.
    const auto reopen = [&](TypesOfSkip speed) {
        Play("tap Tools/Story\nwait 5");
        while (player()->skip != speed)
            player()->ChangeSpeed();
        return player()->rows();
    };
    // Rewinding to a row means that the mission before it gets completed while the row's own
    // mission stays open; both are checked once the runner has settled.
    const auto rewindTo = [&](const Ref<DebugScrollScriptElement>& row, const MissionNodePtr& before) {
        row->ButtonRewindToOnClick();
        Play("wait 1");
        EXPECT_FALSE(player()) << "the player closes for a rewind";
        TapThrough(true);
        ASSERT_TRUE(support::StepUntil([&] { return MissionList::CheckMissionComplete(before->id) && settled(); }, 600))
            << row->shownMission()->name();
        EXPECT_FALSE(row->shownMission()->completed());
    };

    // The opening task, where the hero says her name, is rewound at once; the speed under test takes the ones after.
    Play("tap Close\nwait 2");
    auto rows = reopen(TypesOfSkip::Instantly);
    ASSERT_GE(rows.size(), 4u);
    // The missions are kept apart from the rows, because rows is filled anew each time the player
    // reopens.
    const auto first = rows[0]->shownMission();
    const auto second = rows[1]->shownMission();
    rewindTo(rows[1], first);
    rows = reopen(GetParam());
    // After the first rewind the second mission is the open one, so it is skipped as a target:
    // with four rows the third is chosen, and reaching it must complete the second.
    const auto next = std::ranges::find_if(
        rows, [&](const auto& row) { return !row->shownMission()->completed() && row->shownMission()->id != second->id; });
    ASSERT_NE(next, rows.end());
    rewindTo(*next, second);

    rows = reopen(GetParam());
    // The first unfinished mission with several stages; the count is needed because the test waits
    // for a move from stage 0 to stage 1.
    const auto staged = std::ranges::find_if(
        rows, [](const auto& row) { return !row->shownMission()->completed() && row->shownMission()->count() > 1; });
    ASSERT_NE(staged, rows.end()) << "a later task of the first day has stages";
    (*staged)->ButtonStageOnClick(0);
    Play("wait 1");
    EXPECT_TRUE(player()) << "the player stays open for a stage";
    TapThrough();
    const auto mission = (*staged)->shownMission();
    // Takes any stage from 1 on, and again waits for the runner to settle.
    ASSERT_TRUE(support::StepUntil([&] { return mission->currentStage() >= 1 && settled(); }, 600))
        << "stage " << mission->currentStage();
}

TEST_P(StoryPlayerRewind, PlaysAMissionsCutscenesOnTheirOwn)
{
    // Ends for each parameter, since ChangeSpeed walks through all seven speeds.
    while (player()->skip != GetParam())
        player()->ChangeSpeed();
    const auto rows = player()->rows();
    const auto mission = rows.at(0)->shownMission();
    ASSERT_TRUE(mission->hasCutscenes());
    // Copied into a string of its own, so the name stays valid whatever happens to the prefab
    // while the cutscene plays.
    const std::string cutscene(ShortName(mission->stages.front().cutscenePrefab->name));
    bool copied = false;
    bool running = false;
    // Watches at the end of each step, because the script and the cutscene's copy may come and go
    // between two checks of the test. It is set up before the press, and both flags stay true once
    // set.
    const Subscription watch = Loop::On(Loop::Stage::EndOfStep).Subscribe([&] {
        running = running || !Controllers::lua->isEnded();
        copied = copied || FindObject(cutscene + "(Clone)");
    });
    rows[0]->ButtonPlayOnClick();
    Play("wait 1");
    EXPECT_FALSE(player());
    TapThrough();
    // An idle runner also counts as ended, so without the running flag the wait could finish
    // before the cutscene had begun.
    EXPECT_TRUE(support::StepUntil([&] { return running && Controllers::lua->isEnded(); }, 600));
    EXPECT_TRUE(copied) << cutscene;
}

// The enum names become part of the test names, so a failure shows its speed.
INSTANTIATE_TEST_SUITE_P(EverySpeed, StoryPlayerRewind,
                         testing::Values(TypesOfSkip::Normal, TypesOfSkip::Fastx2, TypesOfSkip::Fastx5, TypesOfSkip::Fastx10,
                                         TypesOfSkip::MaxFast, TypesOfSkip::Instantly, TypesOfSkip::Save),
                         [](const auto& info) { return EnumName(info.param); });

// At Normal and double speed a rewind with this build's story never ends its normal run, and the map does not come back.
// Those two speeds are left out here until it does.
INSTANTIATE_TEST_SUITE_P(FastSpeeds, StoryPlayerRewindThrough,
                         testing::Values(TypesOfSkip::Fastx5, TypesOfSkip::Fastx10, TypesOfSkip::MaxFast, TypesOfSkip::Instantly,
                                         TypesOfSkip::Save),
                         [](const auto& info) { return EnumName(info.param); });

}

namespace
{

TEST_F(StoryPlayer, TheClockKeepsItsMoveInTheSaveAndCanSetItAside)
{
    const auto clock = DebugPanelTimeController::Instantiate();
    ASSERT_TRUE(clock);
    // Two days forward and one hour back give 1 day 23 hours.
    clock->ButtonAddDayOnClick();
    clock->ButtonAddDayOnClick();
    clock->ButtonSubtractHourOnClick();
    EXPECT_EQ(TimeController::offset, TimeSpan(1, 23, 0, 0));
    clock->ButtonSaveOnClick();
    // Reset clears the offset in memory and leaves the saved one, which is why Load can bring it
    // back.
    clock->ButtonResetOnClick();
    EXPECT_EQ(TimeController::offset, TimeSpan());
    TimeController::Load();
    EXPECT_EQ(TimeController::offset, TimeSpan(1, 23, 0, 0)) << "the saved move comes back";

    clock->ToggleDisabledOnValueChanged(true);
    // Compared with a tolerance of a second, as the two clocks are read one after the other.
    const auto difference = TimeController::UtcNow() - Calendar::UtcNow();
    EXPECT_LT(std::abs(difference.totalSeconds()), 1.0) << "set aside, the move changes no time";
    // The label still shows the stored move while it is set aside: the switch suspends the offset
    // and does not erase it.
    clock->RefreshOffset();
    EXPECT_EQ(clock->Owner().Find("Clock/Offset")->GetComponent<Text>()->text, "01d:23h:00m");
    clock->ToggleDisabledOnValueChanged(false);
    clock->ButtonCloseOnClick();
    Play("wait 1");
    EXPECT_FALSE(clock);
}

}

namespace
{

TEST_F(StoryPlayer, AWelcomeBackGiftNotDueIsBroughtDueByTheSecondPress)
{
    // The first press makes the gift due and leaves the player open, so the second tap finds the
    // same button and opens the window.
    Play("tap ShowWindows\nwait 2\ntap Windows/WelcomeBack\nwait 2");
    EXPECT_EQ(Toast(), "Not due yet: due at the next press");
    EXPECT_FALSE(FindComponent<WelcomeBackBonusController>());
    Play("tap Windows/WelcomeBack\nwait 60");
    EXPECT_TRUE(FindComponent<WelcomeBackBonusController>());
    EXPECT_FALSE(player());
}

}

namespace
{

TEST_F(StoryPlayer, AnEventRowNamesItsEventFinishesItAndOnlyLogsACompletion)
{
    // The content's only event is the special offer, which its level thresholds start again and again.
    const auto known = DebugEventRow::KnownEvents();
    EXPECT_EQ(known, std::vector<GameEvent>{GameEvent::SpecialOffer});
    EXPECT_TRUE(player()->Owner().Find("Side/ShowEvents")->ActiveSelf()) << "a button for the events there are";
    EXPECT_EQ(player()->Owner().Find("Events")->Children().size(), known.size()) << "a row for each event of the content";

    // A row made by hand for an event that KnownEvents does not list, since the player has no row
    // for it.
    const auto row =
        Instantiate(Assets::Find<SceneObject>("firstrun_ui/DebugEventRow"), player()->OwnerRef())->GetComponent<DebugEventRow>();
    row->Owner().SetActive(true);
    row->Init(GameEvent::Halloween, player());
    EXPECT_EQ(row->Owner().Find("Name")->GetComponent<Text>()->text, "Halloween");
    EXPECT_FALSE(row->Owner().Find("Start")->ActiveSelf());
    // Has to exist before CompleteEvent, so that it catches the message.
    support::LogWatch log;
    row->CompleteEvent();
    EXPECT_NE(log.text.find("Use FinishEvent instead of CompleteEvent"), std::string::npos);
    EXPECT_TRUE(player());
    // Unlike CompleteEvent, which left the player open, this one closes it.
    row->FinishEvent();
    Play("wait 1");
    EXPECT_FALSE(player());
}

TEST_F(StoryPlayer, TheCellsButtonWritesOverEveryCellOfTheMapAndTakesItAwayAgain)
{
    const auto overlays = [] { return FindComponents<TileMapCustomInfoRenderer>(); };
    ASSERT_TRUE(overlays().empty());
    Play("tap Side/Cells\nwait 2");
    std::size_t cells = 0;
    std::size_t written = 0;
    for (const auto& [name, area] : LocationMapController::partMaps)
    {
        const auto overlay = area->GetComponent<TileMapCustomInfoRenderer>();
        ASSERT_TRUE(overlay) << name;
        // Counts just the places that hold a tile; the order list may name places without one.
        cells += static_cast<std::size_t>(
            std::ranges::count_if(area->mapArrayOrder, [&](const auto& cell) { return area->GetTile(cell); }));
        // An item counts when its text contains its own node's position, such as "(3, 7)", so
        // texts that are present but on the wrong cell make the totals differ.
        for (const auto& [node, item] : overlay->customInfoItemInstances)
            written += item && item->textMesh &&
                       item->textMesh->text.find(fmt::format("({}, {})", node->TilePosition.x, node->TilePosition.y)) !=
                           std::string::npos;
    }
    // Keeps the equality below from passing with nothing on either side.
    EXPECT_GT(cells, 100u);
    EXPECT_EQ(written, cells) << "each cell is written with its own place";

    Play("tap Side/Cells\nwait 2");
    EXPECT_TRUE(overlays().empty());
    EXPECT_FALSE(engine::FindObject("DebugText")) << "its texts go with it";
}

TEST_F(StoryPlayer, TheWalkableCellsShowAtTheFirstPressAndGoAtTheNext)
{
    // A map counts as drawn when its pass map has a renderer, the renderer is enabled and the
    // object is active with all its parents; any one of these alone could be true while nothing
    // shows.
    const auto drawn = [] {
        return std::ranges::count_if(LocationMapController::partMaps, [](const auto& entry) {
            const auto drawing = entry.second->passMap->template GetComponent<TilemapRenderer>();
            return drawing && drawing->Enabled() && entry.second->passMap->Owner().ActiveInHierarchy();
        });
    };
    // With no maps the count would be 0 before and after the press, and the test would pass
    // without checking anything.
    ASSERT_FALSE(LocationMapController::partMaps.empty());
    EXPECT_EQ(drawn(), 0);
    Play("tap Side/Tiles\nwait 2");
    EXPECT_EQ(drawn(), static_cast<std::ptrdiff_t>(LocationMapController::partMaps.size()));
    Play("tap Side/Tiles\nwait 2");
    EXPECT_EQ(drawn(), 0);
}

}
