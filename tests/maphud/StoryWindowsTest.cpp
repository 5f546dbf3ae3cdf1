/*
 * Checks the windows that the story puts over the map: the end of a chapter with its rewards, and
 * the card of a new task. The chapter tests follow a mark in the global variables that says a
 * window is still owed; it has to survive a restart, lead to one payment and then go. They compare
 * coins before and after, while the card test compares places and moments.
 */
#include "boot/loading/Controllers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "maphud/book/ProgressBarTasksController.h"
#include "maphud/book/ViewMenuTaskBaseController.h"
#include "maphud/cards/WindowNewTaskController.h"
#include "maphud/chapters/WindowChapterFinish.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/chapters/Chapter.h"
#include "support/Support.h"
#include "ui/system/WindowController.h"
#include "ui/system/WindowManager.h"

using namespace game;

namespace
{

class StoryWindows : public testing::Test
{
protected:
    void SetUp() override { Play("start\nwait 30"); }
    // Runs script lines and puts the script's own error into the test's report if one of them
    // fails.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }
    static int Coins() { return GameState::GetVariable(TypesOfVariable::Coin); }
    /// The game starts again from its files, up to its map, where a window may wait for the player.
    void Restart()
    {
        Play("title\ntap PlayButton");
        // The map does not exist for part of the loading, so its presence is tested before its
        // flag is read.
        ASSERT_TRUE(support::StepUntil([] { return Controllers::locationMap() && Controllers::locationMap()->isReady; }, 60.0f));
    }

    playtest::Script script;
};

TEST_F(StoryWindows, TheChapterRewardsArePaidOnceWhicheverWayTheWindowCloses)
{
    struct Case
    {
        std::string close;
        bool byButton;
    };
    for (const Case& c : {Case{"key Escape", false}, Case{"tap Window/Button", true}})
    {
        const int before = Coins();
        WindowManager::instance()->LaunchChapterFinish(MissionList::GetChapterByNumber(1));
        // A second press while the first is under way counts for nothing.
        Play("wait 90\n" + c.close + "\nwait 6\ntap Window/Button\nwait 150");
        EXPECT_FALSE(WindowManager::instance()->IsOpened(UIEntityKind::Window)) << c.close;
        EXPECT_EQ(Coins(), before + 500) << c.close << ": paid once, not lost";
        // Both cases run in one game and the crystals add up: each window pays 3, so the count is
        // 3 after the first case and 6 after the second. The coins need no such care, as they are
        // read afresh at the start of each case.
        EXPECT_EQ(GameState::GetVariable(TypesOfVariable::Crystal), c.byButton ? 6 : 3);
    }
}

/// The testers' list shows a chapter's window for its own sake: another chapter's end, still to be shown, stays owed.
TEST_F(StoryWindows, AChapterWindowOfTheTestersListLeavesAnOwedChaptersEndAlone)
{
    // The mark says that the end of chapter 1 is owed, while the window opened next is that of
    // chapter 2. Its closing must leave GetFinishedChapter at 1.
    GameState::SetIntGlobalVariable("ShowAfterChapterWindow", 1);
    Controllers::lua->StartShowFinishChapterWindow(2);
    Play("wait 90\ntap Window/Button\nwait 150");
    EXPECT_FALSE(WindowManager::instance()->IsOpened(UIEntityKind::Window));
    EXPECT_EQ(GameState::GetFinishedChapter(), 1);
}

TEST_F(StoryWindows, AChapterWindowThatAQuitCutShortComesBackAtTheNextStartAndPaysOnce)
{
    // Asks for both the component and an open window in the manager, so a chapter window that has
    // been left over without being open would not count.
    const auto chapterWindowIsOpen = [] {
        return static_cast<bool>(FindComponent<WindowChapterFinish>()) &&
               WindowManager::instance()->IsOpened(UIEntityKind::Window);
    };
    const int before = Coins();
    GameState::SetIntGlobalVariable("ShowAfterChapterWindow", 1);
    // The mark must be in the save file before the restart, which reads the game back from its
    // files.
    GameState::SaveSync(true);
    // The game stops while the window stands, once before its button and once during its rewards' flight.
    for (const char* stop : {"wait 10", "wait 90\ntap Window/Button\nwait 2"})
    {
        Restart();
        ASSERT_TRUE(support::StepUntil(chapterWindowIsOpen, 20.0f)) << "the owed window comes back";
        Play(stop);
    }
    EXPECT_EQ(Coins(), before + 500) << "the tap paid, and only the tap";
    Play("start");
    // The wait is meant to run out: for five seconds no chapter window may open.
    ASSERT_FALSE(support::StepUntil(chapterWindowIsOpen, 5.0f)) << "a paid chapter's window does not come back";
    EXPECT_EQ(Coins(), before + 500);

    GameState::SetIntGlobalVariable("ShowAfterChapterWindow", 1);
    GameState::SaveSync(true);
    Restart();
    ASSERT_TRUE(support::StepUntil(chapterWindowIsOpen, 20.0f));
    Play("wait 90\ntap Window/Button\nwait 150");
    EXPECT_FALSE(chapterWindowIsOpen());
    // This second debt runs its whole course, so the sum is 500 from the first payment and 500
    // from this one. The -1 in the next check is the fallback passed to the getter, so the mark of
    // 1 has to be gone.
    EXPECT_EQ(Coins(), before + 1000);
    EXPECT_EQ(GameState::GetIntGlobalVariable("ShowAfterChapterWindow", -1), -1);
}

TEST_F(StoryWindows, NewTaskCardsStandCentredInARowAndLeaveOnATapOrTheirTime)
{
    using Row = std::vector<float>;
    // Neighbours stand 400 apart and the row is centred on 0, so a card's place is (i - (count -
    // 1) / 2) * 400: with two cards -200 and 200, with three -400, 0 and 400.
    for (const auto& [count, places] : {std::pair{1, Row{0}}, std::pair{2, Row{-200, 200}}, std::pair{3, Row{-400, 0, 400}}})
        for (int i = 0; i < count; ++i)
        {
            EXPECT_EQ(WindowNewTaskController::PlaceInRow(i, count).x, places[static_cast<std::size_t>(i)]);
            EXPECT_EQ(WindowNewTaskController::PlaceInRow(i, count).y, -300.0f);
        }

    Play("storywindow newtask");
    const auto card = FindComponent<WindowNewTaskController>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->text->text, "Light the first street lantern");
    // At sixty frames a second the first tap falls at about 0.33 s, within the 0.6 s that ignore
    // it, and the second at about 0.83 s.
    Play("wait 20\nclick 640 200\nwait 10");
    EXPECT_TRUE(card) << "a tap in its first 0.6 s does not send it away";
    Play("wait 20\nclick 640 200\nwait 40");
    EXPECT_FALSE(card) << "one after them does, at once";

    Play("storywindow newtask");
    const auto waiting = FindComponent<WindowNewTaskController>();
    // With no tap, the card is still there after 200 frames and gone after 260, so its own time
    // ends between the two.
    Play("wait 200");
    EXPECT_TRUE(waiting) << "it stays its time after the wait";
    Play("wait 60");
    EXPECT_FALSE(waiting);
}

}
