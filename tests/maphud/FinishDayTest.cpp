/*
 * Checks the view that closes a story day: how its rewards are laid out, when they are paid and
 * what stands around it meanwhile. Most tests open the view through the script, let it become
 * ready, tap it and then compare the coins and the debt mark held in GameState with their values
 * before. A tap counts only once the view is ready, and a view that has gone is seen by its Ref
 * turning false. The last test reaches the view by playing the story, with a small component that
 * notes the bar's value in passing.
 */
#include "board/boosters/Boosters.h"
#include "boot/loading/Controllers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "map/LocationMapController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/book/ProgressBarTasksController.h"
#include "maphud/days/FinishDayController.h"
#include "playtest/script/Script.h"
#include "playtest/script/StoryWalk.h"
#include "state/GameState.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"
#include "story/runner/RewindSettings.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

#include <algorithm>

using namespace game;

namespace
{

class FinishDay : public testing::Test
{
protected:
    void SetUp() override { Play("start\nwait 30"); }
    // ASSERT_TRUE leaves just this helper, not the test that called it. After a failed line the
    // test goes on, so later failures may be mere results of the first one.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }
    static int Coins() { return GameState::GetVariable(TypesOfVariable::Coin); }

    playtest::Script script;
};

TEST_F(FinishDay, TheRowOfRewardsStandsItemByItemWithPlusSignsBetween)
{
    // A day without data gives a view with an empty row, which the test can then fill with items
    // of its own choosing.
    Play("storywindow day 99");
    const auto view = FindComponent<FinishDayController>();
    ASSERT_TRUE(view);
    auto& row = *view->botomUI;
    row.bonusWidth = 300;
    row.plusWidthDistanse = 70;
    ASSERT_TRUE(view->rewards().empty()) << "a day that the chapters do not have";
    for (const auto kind : {Boosters::Booster1, Boosters::Booster2, Boosters::Hearts})
        row.Add(static_cast<int>(kind), 1.5f);
    // Each item is 300 wide and the distance of 70 lies on both sides of a plus. The first plus
    // stands at 300 + 70 = 370 and the second item at 370 + 70 = 440; three items and two gaps
    // make 3 * 300 + 2 * 140 = 1180.
    EXPECT_EQ(row.rect->sizeDelta().x, 1180.0f);
    std::vector<float> items;
    std::vector<float> pluses;
    for (const auto& child : row.Owner().ChildList())
        (child->GetComponent<BonusController>() ? items : pluses)
            .push_back(child->GetComponent<RectTransform>()->anchoredPosition().x);
    EXPECT_EQ(items, std::vector<float>({0.0f, 440.0f, 880.0f}));
    EXPECT_EQ(pluses, std::vector<float>({370.0f, 810.0f}));
}

TEST_F(FinishDay, TheCollectedRewardsLeaveNoEmptyDiscsOrPlusSignsInTheRow)
{
    Play("storywindow day 2");
    const auto view = FindComponent<FinishDayController>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(support::StepUntil([&] { return view->isReady(); }, 10.0f));
    const auto& row = view->botomUI->Owner();
    // Rewards and pluses leave in different ways, so they are counted in different ways: a reward
    // by its scale and a plus by the alpha of its image. Counting the children would not do, as
    // they may still be in the row when nothing of them is seen.
    const auto shows = [&row] {
        int showing = 0;
        for (const auto& child : row.ChildList())
            if (child->GetComponent<BonusController>() ? child->LocalScale().x > 0.01f
                                                       : child->GetComponent<Image>()->color.a > 0.01f)
                ++showing;
        return showing;
    };
    EXPECT_GE(shows(), 3) << "the rewards and a plus between them";
    // The 40 frames are long enough for the discs and pluses to go, yet short enough for the view
    // to be there still. Were the view gone, the row read below would be gone with it.
    Play("click 640 400\nwait 40");
    ASSERT_TRUE(view) << "the view still stands while the coins fly";
    EXPECT_EQ(shows(), 0) << "the rewards flew off; their discs and the pluses went with them";
}

TEST_F(FinishDay, TheDayPaysOnceAtTheTapFromACopyOfItsRewards)
{
    // The auto makes a copy of the list, so the later comparison would notice if the view added
    // its random item to the chapter's own data. Index 1 is the second day.
    const auto fixed = MissionList::GetCurrentChapter()->days[1].dayFinishItems;
    const int before = Coins();
    GameState::SetUnpaidDay(2, 1);
    Play("storywindow day 2");
    const auto view = FindComponent<FinishDayController>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->rewards().size(), fixed.size() + 1) << "one drawn from the day's random set";
    EXPECT_EQ(MissionList::GetCurrentChapter()->days[1].dayFinishItems.size(), fixed.size()) << "the day's own list stays";
    EXPECT_EQ(view->coinReward(), 250);

    // The first tap comes after 20 frames, before the view is ready, and must leave the coins as
    // they were even though 200 more frames pass. The next line taps twice in a row, and the sum
    // may still grow by 250 just once.
    Play("wait 20\nclick 640 400\nwait 200");
    EXPECT_EQ(Coins(), before) << "a tap before the view is ready collects nothing";
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isReady());
    Play("click 640 400\nclick 640 400\nwait 300");
    EXPECT_FALSE(view);
    EXPECT_EQ(Coins(), before + 250);
    EXPECT_EQ(GameState::GetUnpaidDay(), -1) << "the debt goes with the payment";
    EXPECT_FALSE(GameState::PayUnpaidDayIfNeed());
    EXPECT_EQ(Coins(), before + 250);
}

/// A day of a chapter that a new game has not reached shows what its end pays there, as that day's real end would.
TEST_F(FinishDay, AnyDaysViewShowsItsOwnRewardsFromANewGame)
{
    ASSERT_EQ(MissionList::GetCurrentChapter()->number, 1);
    // The chapter is loaded beside the current one, so that its lists can be compared with what
    // the view shows; the last check makes sure that this leaves the current chapter at 1.
    const auto later = MissionList::LoadChapterFromBundle(2, true);
    ASSERT_TRUE(later);
    for (const int number : {later->days.front().number, later->days.back().number})
    {
        const auto day = std::ranges::find(later->days, number, &Day::number);
        ASSERT_NE(day, later->days.end());
        const auto coins = std::ranges::find(day->dayFinishItems, Boosters::Coins, &BonusItem::name);
        ASSERT_NE(coins, day->dayFinishItems.end()) << "day " << number;
        Play("storywindow day " + std::to_string(number));
        const auto view = FindComponent<FinishDayController>();
        ASSERT_TRUE(view);
        // The reward's value is cut to a whole number before the comparison, as coinReward holds
        // an int.
        EXPECT_EQ(view->coinReward(), static_cast<int>(coins->value)) << "day " << number;
        EXPECT_EQ(view->rewards().size(), day->dayFinishItems.size() + day->dayFinishRandomItems.size())
            << "day " << number << ": its own list and one drawn from each of its random sets";
        Play("wait 220\nclick 640 400\nwait 300");
        // The view has to be gone before the next day is opened, since FindComponent could
        // otherwise hand back the old one.
        ASSERT_FALSE(FindComponent<FinishDayController>());
    }
    EXPECT_EQ(MissionList::GetCurrentChapter()->number, 1) << "looking the days up leaves the story in its chapter";
}

/// No save that the tap writes holds the day's rewards beside its debt, which the next start would pay again.
TEST_F(FinishDay, TheTapWritesTheRewardsOnlyWithTheDebtCleared)
{
    const int before = Coins();
    GameState::SetUnpaidDay(2, 1);
    // Puts the debt into the save before anyone listens, so this write is not among those that are
    // judged.
    GameState::SaveSync(true);
    std::vector<std::pair<int, int>> writes;
    // Each save is noted as the pair of coins and owed day at that moment. The list is declared
    // before the subscription, so it outlives the callback that writes into it.
    const auto listening = GameState::saveWritten.Subscribe([&] { writes.emplace_back(Coins(), GameState::GetUnpaidDay()); });
    Play("storywindow day 2\nwait 220\nclick 640 400\nwait 300");
    ASSERT_FALSE(FindComponent<FinishDayController>()) << "the view took the tap and closed";
    ASSERT_EQ(Coins(), before + 250);
    // Old coins with the debt, or new coins without it, are both sound states to restart from; the
    // pair refused is the new coins with day 2 still owed. The check after the loop asks for at
    // least one save with the new coins, as the loop would also pass on an empty list.
    for (const auto& [coins, owed] : writes)
        EXPECT_FALSE(coins == before + 250 && owed == 2) << "a save holds the rewards and still owes them";
    EXPECT_TRUE(std::ranges::any_of(writes, [&](const auto& write) { return write.first == before + 250; }));
}

/// The view of a day that is not owed (the testers' list shows one) pays as it shows and leaves another day's debt owed.
TEST_F(FinishDay, AViewOfADayNotOwedLeavesTheStorysMarksAlone)
{
    const int before = Coins();
    // Day 5 is owed while day 2 is shown. The coins of day 2 still arrive, but neither the debt of
    // day 5 nor the paid mark of day 2 may change.
    GameState::SetUnpaidDay(5, 2);
    Play("storywindow day 2\nwait 220\nclick 640 400\nwait 300");
    ASSERT_FALSE(FindComponent<FinishDayController>());
    EXPECT_EQ(Coins(), before + 250);
    EXPECT_EQ(GameState::GetUnpaidDay(), 5);
    EXPECT_FALSE(GameState::IsDayPaid(2));
}

TEST_F(FinishDay, TheTapThatCollectsIsTheViewsAndReachesNothingOfTheMapBehind)
{
    Play("storywindow day 2\nwait 30");
    const auto view = FindComponent<FinishDayController>();
    ASSERT_TRUE(view);
    for (const Vec2& point : {Vec2(640, 360), Vec2(100, 600), Vec2(1180, 650)})
    {
        auto hit = engine::EventSystem::Raycast(point);
        // Climbs from whatever the point hits towards the root and stops at the view's object. A
        // point that hits nothing, or something outside the view, ends with a null hit and fails
        // the check.
        while (hit && hit != view->OwnerRef())
            hit = hit->Parent();
        EXPECT_TRUE(hit) << "a tap at " << point.x << ", " << point.y << " would go on to a figure or a spot";
    }
}

TEST_F(FinishDay, TheBookGivesWayToTheViewAndTheMapsButtonsStayAwayUntilItsEnd)
{
    Play("book\nstorywindow day 2\nwait 180");
    const auto view = FindComponent<FinishDayController>();
    ASSERT_TRUE(view);
    EXPECT_FALSE(WindowManager::instance()->tasksWindow) << "the chest flies out of the book, which closes";
    const auto& play = Controllers::locationMap()->playButton;
    ASSERT_TRUE(play);
    EXPECT_FALSE(play->visible) << "the play button would stand over the rewards";
}

}

namespace
{

TEST_F(FinishDay, WithTheBookClosedTheChestGrowsFromTheScreensOriginToItsPlace)
{
    // An open book would give the chest another place to set out from, so the test first makes
    // sure that none is open.
    ASSERT_FALSE(WindowManager::instance()->tasksWindow);
    Play("storywindow day 2");
    const auto view = FindComponent<FinishDayController>();
    ASSERT_TRUE(view && view->chestFinishRect);
    const auto& chest = *view->chestFinishRect;
    // Its first frames: it has only just set out.
    const Vec2 start = Vec2(chest.Owner().Position());
    const Vec2 startSize = chest.sizeDelta();
    Play("wait 180");
    const Vec2 end = Vec2(chest.Owner().Position());
    const Vec2 endSize = chest.sizeDelta();
    ASSERT_GT(endSize.x, 0.0f);
    // The limits are shares of the final distance and size, so they hold on a screen of another
    // size. The floor of 1 keeps the limit above zero even if the end were at the origin itself.
    EXPECT_LT(glm::length(start), 0.05f * std::max(glm::length(end), 1.0f))
        << "it sets out from the origin, not from " << start.x << ", " << start.y;
    EXPECT_LT(startSize.x, 0.05f * endSize.x) << "with next to no size";
    EXPECT_GT(glm::length(end), 0.0f) << "and ends at its place";
}

}

namespace
{

/// Notes where the book's bar of the day stands as the day's chest first shows.
class BarWatch final : public engine::Component
{
public:
    static void Describe(engine::Description<BarWatch>&) {}
    void OnUpdate() override
    {
        // The first frame that finds the view is the one that counts. Later frames are passed
        // over, so a bar that fills or goes afterwards cannot change the noted value.
        if (seen || !engine::FindComponent<FinishDayController>())
            return;
        seen = true;
        const auto bar = engine::FindComponent<ProgressBarTasksController>();
        // A missing bar is noted as -1, which cannot be mistaken for an empty bar at 0.
        atChest = bar ? bar->progress() : -1.0f;
    }
    // Both values are static, so the test reads them without holding the component, and they
    // outlast its object.
    static inline bool seen = false;
    static inline float atChest = -1.0f;
};

}

// An explicit instantiation must stand in a namespace that encloses the template's own, which is
// why the unnamed namespace is closed before it and opened again after.
template class engine::Registered<BarWatch>;

namespace
{

TEST_F(FinishDay, TheDaysChestLeavesTheBookOnlyOnceItsBarIsFull)
{
    // The first day is played up to its last task, which is then played as a player would: the book that opens at the
    // day's end completes the task and fills its bar before the chest flies out of it.
    const auto day = MissionList::GetDayMission(1, nullptr);
    ASSERT_FALSE(day.empty());
    auto settings = std::make_shared<RewindSettings>();
    settings->skip = TypesOfSkip::Instantly;
    settings->behaviour = StagesPlayBehaviour::PlayUncompletedStages;
    settings->secondsToWaitAfterRewind = 0.0f;
    ASSERT_TRUE(Controllers::lua->RewindTo(nullptr, day.back(), settings, nullptr));
    // The rewind runs over many frames. Going on before it has ended and the story is idle would
    // mix its steps with the task that is played next.
    ASSERT_TRUE(support::StepUntil([] { return !LuaController::IsRewind() && playtest::StoryIsIdle(); }, 60.0f));
    Play("set Crystal 10\nwait 30\nclosewindows");
    // The watcher joins after the rewind, so no view that might show during it can be taken for
    // the day's end.
    engine::SceneObject::Create("BarWatch")->AddComponent<BarWatch>();
    const auto& last = *day.back();
    // A stage number below zero counts as the first stage. The loop plays the stages that are left
    // and stops early once the chest has been seen.
    for (int stage = std::max(last.currentStage(), 0); stage < last.count() && !BarWatch::seen; ++stage)
        Play("task " + std::to_string(last.GetID()) + "\nplaythrough Ada\nwait 60");
    ASSERT_TRUE(BarWatch::seen) << "no day's end";
    EXPECT_FLOAT_EQ(BarWatch::atChest, 100.0f);
}

}
