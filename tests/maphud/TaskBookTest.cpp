/*
 * Checks the task book as a player meets it: paying for tasks with crystals, the cards and their
 * order, the tabs, and the way the book shares the screen with the map's buttons. Nearly all of it
 * runs through the script, with helpers that find the open book, its cards and the price buttons
 * afresh, since a book that was closed is built anew. Timing matters throughout: the book refuses
 * to close while it rises, and a stage must be played to its end before the next is paid. The
 * layout tests at the end compare drawn bounds rather than flags.
 */
#include "boot/loading/Controllers.h"
#include "boot/start/GameConfig.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "locale/LocaleController.h"
#include "locale/TextFunctions.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/book/MenuTasksController.h"
#include "maphud/book/ProgressBarTasksController.h"
#include "maphud/book/ViewMenuTaskBaseController.h"
#include "maphud/cards/MissionController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"
#include "ui/widgets/Scrolling.h"

#include <fmt/format.h>
#include <limits>
#include <sstream>

using namespace game;

namespace
{

// Counts the object itself and everything under it, however deep, by exact name.
int CountNamed(const SceneObject& object, const std::string& name)
{
    int found = object.Name() == name ? 1 : 0;
    for (const auto& child : object.ChildList())
        found += CountNamed(*child, name);
    return found;
}

// Looks through all the scenes' roots, so it does not matter which parent the flying crystals were
// given. The name is the one that a copy of the template bears.
int FlyingCrystals()
{
    int found = 0;
    for (const auto& root : Scenes::Roots())
        found += CountNamed(*root, "TaskCrystal(Clone)");
    return found;
}

class TaskBook : public testing::Test
{
protected:
    void SetUp() override { Play("start\nwait 30"); }

    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }

    static int Crystals() { return GameState::GetVariable(TypesOfVariable::Crystal); }
    static void SetCrystals(int count) { GameState::SetVariable(count, TypesOfVariable::Crystal); }
    /// Shown, and at its place: its flag alone turns as its move begins.
    static bool TaskButtonStands()
    {
        const auto& task = Controllers::locationMap()->taskButton;
        // The place is compared exactly, so the button counts as standing once its move has ended
        // on the start position itself.
        return task->visible && task->rect && task->rect->anchoredPosition() == task->startPosition;
    }
    // Gives a null Ref when no book is open, which the tests read as the book being closed. A
    // hidden book is still found here.
    static Ref<MenuTasksController> Book() { return WindowManager::instance()->tasksWindow.As<MenuTasksController>(); }

    static std::vector<Ref<MissionController>> Cards()
    {
        std::vector<Ref<MissionController>> cards;
        // With no book, or with a book that shows no page yet, the list comes back empty. Entries
        // that are gone or bear no MissionController are passed over, so cards of other kinds on
        // the page are not counted.
        if (const auto book = Book(); book && book->shownView())
            for (const auto& rect : book->shownView()->cardList())
                if (const auto card = rect ? rect->GetComponent<MissionController>() : nullptr)
                    cards.push_back(card);
        return cards;
    }

    static Ref<MissionController> CardOf(int id)
    {
        // A null answer is a result in itself: the tests use it to say that a task is not open
        // yet.
        for (const auto& card : Cards())
            if (card->GetId(id))
                return card;
        return nullptr;
    }

    void TapPrice(const Ref<MissionController>& card)
    {
        // The click goes to the place of the price button on the screen, so it passes through the
        // same input as a player's tap and would miss if something lay over the card.
        script.Click(script.ScreenPointOf(card->GetComponentInChildren<ButtonScroll>()->Owner()));
    }

    /// Plays the stage through as a player would, and waits until the map is quiet again.
    void AwaitStage()
    {
        // The story is idle just after the tap as well, so the start must be seen first. Without
        // this wait the one for the end could pass at once, before the stage has begun.
        ASSERT_TRUE(support::StepUntil([] { return !Controllers::lua->isEnded(); }, 10.0f)) << "the stage begins";
        Play("playthrough Hazel");
        ASSERT_TRUE(support::StepUntil([] { return !Book() && Controllers::lua->isEnded(); }, 120.0f));
        Play("wait 60");
    }

    playtest::Script script;
};

TEST_F(TaskBook, ATapWithoutEnoughCrystalsOffersThemAndLeavesTheCardReadyForLater)
{
    SetCrystals(0);
    Play("book");
    const auto first = CardOf(101);
    ASSERT_TRUE(first);
    TapPrice(first);
    Play("wait 30");
    EXPECT_TRUE(WindowManager::instance()->IsOpened(UIEntityKind::Window)) << "the window that says how crystals come";
    // The flag must be down again after the refused payment, or the card would take no second tap.
    EXPECT_FALSE(first->isClicked);
    Play("wait 60\nkey Escape\nwait 60");
    EXPECT_FALSE(WindowManager::instance()->IsOpened(UIEntityKind::Window));
    EXPECT_FALSE(Book()) << "the window closed the book, as it sends the player to a level";

    // One crystal is exactly the price of task 101, so the balance has to end at 0.
    SetCrystals(1);
    Play("book");
    const auto again = CardOf(101);
    ASSERT_TRUE(again);
    TapPrice(again);
    AwaitStage();
    EXPECT_EQ(Crystals(), 0);
    EXPECT_TRUE(MissionList::GetMission(101, nullptr, true)->completed());
}

/// The testers' script sees the day's open tasks before the book has shown them, and a task that cannot start fails,
/// saying why.
TEST_F(TaskBook, TheScriptListsTheOpenTasksAndATaskWithoutItsCrystalsFails)
{
    ASSERT_FALSE(Book());
    std::ostringstream printed;
    // A second script with a stream of its own catches what the command prints; the fixture's
    // script stays free for the commands that follow.
    playtest::Script reader(printed);
    ASSERT_TRUE(reader.Run("story")) << reader.error();
    EXPECT_NE(printed.str().find("\"id\":101"), std::string::npos) << printed.str();

    SetCrystals(0);
    // Run is called directly rather than through Play, because here the failure is what is wanted
    // and its message is checked.
    EXPECT_FALSE(script.Run("task 101"));
    EXPECT_NE(script.error().find("costs 1 crystals and the player has 0"), std::string::npos) << script.error();
    EXPECT_TRUE(Controllers::lua->isEnded()) << "no stage started";
}

/// The card that offers coins for a video speaks the player's language, as the cards made with the book do.
TEST_F(TaskBook, TheAdvertsCardIsTranslated)
{
    Play("advert watched\nset currentLevel 10\nbook");
    const auto hint = engine::FindObject("AdvertisementCard(Clone)/Hint");
    ASSERT_TRUE(hint) << "the book offers coins for a video";
    const auto text = hint->GetComponent<Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text.find('@'), std::string::npos) << text->text;
    // An empty text has no '@' either, so it is ruled out by a check of its own.
    EXPECT_FALSE(text->text.empty());
}

/// Once the story's last task is done the book says that the story is told, with thanks, and promises no tasks.
TEST_F(TaskBook, AfterTheLastTaskTheBookSaysTheStoryIsToldRatherThanThatMoreIsComing)
{
    Play("book\nwait 30");
    EXPECT_FALSE(engine::FindObject("TaskStoryEndCard(Clone)")) << "not while the story goes on";
    EXPECT_FALSE(engine::FindObject("TaskNoContentCard(Clone)"));
    Play("key Escape\nwait 60");

    // The last task is marked as completed straight in the save data, without playing the story.
    // The book was closed before, so that it builds its cards from the changed data when it opens
    // again.
    GameState::saveData().missionsSaveData().AddCompleted(GameConfig::instance()->lastMission.missionId);
    Play("book\nwait 30");
    EXPECT_FALSE(engine::FindObject("TaskNoContentCard(Clone)")) << "no card says that more tasks are on their way";
    const auto title = engine::FindObject("TaskStoryEndCard(Clone)/Title");
    const auto words = engine::FindObject("TaskStoryEndCard(Clone)/Text");
    ASSERT_TRUE(title && words);
    EXPECT_EQ(title->GetComponent<Text>()->text, LocaleController::instance().GetLabel("storyEndTitle"));
    const std::string thanks = words->GetComponent<Text>()->text;
    // The two checks belong together: the name has to be in the text, and no bracket of a
    // placeholder may be left.
    EXPECT_NE(thanks.find(Functions::DefaultPlayerName()), std::string::npos) << "it thanks the hero by name: " << thanks;
    EXPECT_EQ(thanks.find('['), std::string::npos) << thanks;
}

TEST_F(TaskBook, CrystalsFlyOneByOneFromTheCounterAndThePriceIsTakenWithEach)
{
    // Twenty crystals cover task 101 and both stages measured here, so no window about missing
    // crystals can break in.
    SetCrystals(20);
    Play("task 101");
    AwaitStage();
    Play("book");
    const auto road = CardOf(102);
    ASSERT_TRUE(road);
    EXPECT_EQ(road->mission()->currentValue(), 1);
    // Through the two stages the price runs 1, 2; here the last stage is reached first.
    road->mission()->SetCurrentStage(1);
    // The stage is moved on by hand instead of being played. The open card was made for the
    // earlier stage, so the book is closed and opened to get one with the price of 2.
    MissionList::IncreaseStage(1);
    Play("key Escape\nwait 90\nbook");
    const auto card = CardOf(102);
    ASSERT_TRUE(card);
    const int before = Crystals();
    const auto counter = script.Find("CrystalTable/Value")->GetComponent<Text>();
    TapPrice(card);
    std::vector<std::string> shown;
    std::vector<int> balance;
    std::vector<int> paid;
    int flying = 0;
    // One sample is taken after each frame, so index n holds the state after n + 1 frames. The
    // second crystal is due at 0.3 s, which is 18 frames: index 16 is just before it and index 19
    // just after.
    for (int frame = 0; frame < 50; ++frame)
    {
        Play("wait 1");
        shown.push_back(counter->text);
        balance.push_back(Crystals());
        // The mark is -1 while no stage is paid for. It may turn to 102 only after both crystals
        // have been taken, so a quit in between does not find a stage paid in part.
        paid.push_back(GameState::GetPaidStageMission());
        // Keeps the highest count, since the crystals vanish as they land and a single late look
        // could find none.
        flying = std::max(flying, FlyingCrystals());
    }
    EXPECT_EQ(balance.front(), before - 1) << "the first crystal is taken as it leaves";
    EXPECT_EQ(shown.front(), std::to_string(before - 1)) << "and the counter shows it";
    EXPECT_EQ(balance[16], before - 1) << "the second waits 0.3 s";
    EXPECT_EQ(shown[16], std::to_string(before - 1));
    EXPECT_EQ(balance[19], before - 2);
    EXPECT_EQ(shown[19], std::to_string(before - 2));
    EXPECT_EQ(paid[19], -1) << "the stage is not paid until its last crystal's pause is over";
    EXPECT_EQ(paid.back(), 102) << "then it is marked paid, in the save of its whole price";
    EXPECT_EQ(flying, 2) << "both were in the air together";
    AwaitStage();
    EXPECT_EQ(Crystals(), before - 2);
    EXPECT_EQ(FlyingCrystals(), 0) << "every crystal goes once it has landed";
    EXPECT_EQ(GameState::GetPaidStageMission(), -1) << "the played stage settles its payment";
}

TEST_F(TaskBook, ATaskOfStagesCountsThemAndAnOpenTaskWaitsForBothBeforeIt)
{
    SetCrystals(20);
    // Task 101 comes first because the later ones open after it; then one of the two stages of
    // task 102 is played, which gives the count 1/2.
    Play("task 101");
    AwaitStage();
    Play("task 102");
    AwaitStage();
    Play("book");
    const auto card = CardOf(102);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->progerssText->text, "1/2");
    EXPECT_TRUE(card->progressBar->ActiveSelf());
    Play("key Escape\nwait 90");

    // The game starts again from its files: the stage is still played, the next still to pay.
    Play("start\nbook");
    const auto again = CardOf(102);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->progerssText->text, "1/2");
    // The price shown after the restart is that of the second stage, 2. A stage lost from the save
    // would show 1 again.
    EXPECT_EQ(again->mission()->currentValue(), 2);
    Play("key Escape\nwait 90\ntask 102");
    AwaitStage();
    Play("book");
    // Task 102 is finished here while 103 has not begun, so 104 must still be missing. It appears
    // after the two stages of 103.
    EXPECT_FALSE(CardOf(104)) << "the far lantern waits for the bench too";
    EXPECT_TRUE(CardOf(103));
    for (int stage = 0; stage < 2; ++stage)
    {
        Play("key Escape\nwait 90\ntask 103");
        AwaitStage();
        Play("book");
    }
    EXPECT_TRUE(CardOf(104));
}

TEST_F(TaskBook, TheBookRefusesToCloseWhileItRisesAndLeavesTheHudToTheStory)
{
    WindowManager::instance()->LaunchTasks(0, false);
    // Six frames put the first Escape into the book's rise, where it must be ignored and not kept
    // for later: 40 frames on, the book is still open.
    Play("wait 6");
    ASSERT_TRUE(Book());
    Play("key Escape\nwait 40");
    EXPECT_TRUE(Book()) << "it was still rising";
    EXPECT_TRUE(Book()->IsLoad());
    EXPECT_TRUE(Book()->isWait()) << "the new game's first task is flying in";
    // The second Escape falls while the first card is flying in, when the book is loaded but still
    // waits. The third, after that wait is over, closes it.
    Play("key Escape\nwait 60");
    EXPECT_TRUE(Book());
    EXPECT_FALSE(Book()->isWait());
    EXPECT_EQ(script.Find("Bar/Progress/Text")->GetComponent<Text>()->text, "0 % ");
    Play("key Escape\nwait 90");
    EXPECT_FALSE(Book());
    EXPECT_TRUE(Controllers::locationMap()->playButton->visible);

    LocationMapController::SetBlockInterface(BlockInterface::OnlyBook);
    Play("book\nkey Escape\nwait 90");
    EXPECT_TRUE(Book()) << "the tasks tutorial holds the book open";
    // The block is set through the map controller's static call and not on this book, so it is
    // lifted again by hand.
    LocationMapController::SetBlockInterface(BlockInterface::Free);
}

TEST_F(TaskBook, ItsRibbonLiesAcrossTheTopOfItsFrameOnBothScreens)
{
    // Corners 0 and 2 lie opposite each other, so they give the whole height. Taking the lower and
    // the higher of them makes the span independent of the order in which they come.
    const auto spanOf = [](const SceneObject& object) {
        const auto corners = object.GetComponent<RectTransform>()->GetWorldCorners();
        return std::pair(std::min(corners[0].y, corners[2].y), std::max(corners[0].y, corners[2].y));
    };
    for (const char* screen : {"size 1280 720", "size 1024 768"})
    {
        SCOPED_TRACE(screen);
        Play(std::string(screen) + "\nbook\nwait 60");
        const auto [panelLow, panelHigh] = spanOf(*script.Find("Book/Insets"));
        const auto [ribbonLow, ribbonHigh] = spanOf(*script.Find("Insets/Head"));
        // The frame's edge is taken on the side where the ribbon reaches past the panel. With a
        // ribbon from 90 to 130 and an edge at 105, the middle is 110, which is 5 away and within
        // a quarter of the height, 10.
        const float frameTop = ribbonHigh > panelHigh ? panelHigh : panelLow;
        // Its middle near the frame's edge: the ribbon lies across it, as on every window, rather than above it.
        EXPECT_LT(std::abs((ribbonLow + ribbonHigh) / 2 - frameTop), (ribbonHigh - ribbonLow) / 4);
        Play("key Escape\nwait 90");
        ASSERT_FALSE(Book());
    }
}

TEST_F(TaskBook, ALoneCardStandsInTheMiddleOfItsPageAndADragLetsItComeBackThere)
{
    // Gives the middle of a rect across the screen and its width, so the page and the card can be
    // compared in the same world units.
    const auto middle = [](const RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return std::pair((corners[0].x + corners[2].x) / 2, corners[2].x - corners[0].x);
    };
    for (const char* screen : {"size 1280 720", "size 1024 768"})
    {
        SCOPED_TRACE(screen);
        Play(std::string(screen) + "\nbook\nwait 60");
        const auto view = Book()->shownView();
        ASSERT_EQ(view->cardList().size(), 1u);
        const auto card = view->cardList()[0];
        // The tolerance is a hundredth of the page's width, so it scales with the two screens.
        const auto [page, width] = middle(*view->scrollRect->GetComponent<RectTransform>());
        EXPECT_NEAR(middle(*card).first, page, width * 0.01f);
        EXPECT_EQ(card->Owner().LocalScale().x, 1.0f) << "its fly-in ended at its place";

        // The point is cut to whole pixels for the drag line. The drag goes 300 to the right, and
        // the 90 frames after it leave time for the spring to bring the card back.
        const Vec2i at(script.ScreenPointOf(card->Owner()));
        Play(fmt::format("drag {} {} {} {}\nwait 90", at.x, at.y, at.x + 300, at.y));
        EXPECT_NEAR(middle(*card).first, page, width * 0.01f) << "dragged aside, it springs back";
        Play("key Escape\nwait 90");
        ASSERT_FALSE(Book());
    }
}

TEST_F(TaskBook, AHiddenBookComesBackOnItsTasksWithTheCardsItHad)
{
    Play("book");
    const auto card = CardOf(101);
    ASSERT_TRUE(card);
    ASSERT_TRUE(WindowManager::instance()->HideAll());
    Play("wait 90");
    ASSERT_TRUE(Book()) << "hidden, it keeps its place";
    EXPECT_FALSE(Book()->IsLoad());
    ASSERT_TRUE(WindowManager::instance()->UnhideLast());
    // Coming back takes time, so the test waits for the book to report itself loaded before it
    // looks at the cards.
    ASSERT_TRUE(support::StepUntil([] { return Book()->IsLoad(); }, 5.0f));
    // Compares the Refs, not the ids: it has to be the very card from before, where a rebuilt page
    // would hold a new one for the same task.
    EXPECT_EQ(CardOf(101), card) << "its pages are not built again";
    EXPECT_EQ(Cards().size(), 1u);
    Play("key Escape\nwait 90");
    EXPECT_FALSE(Book());
}

TEST_F(TaskBook, AHideAndAShowThatCutIntoTheBooksMovesLeaveItWholeAndClosable)
{
    struct Cut
    {
        int hideAfter;
        int showAfter;
    };
    // A window that hides the book (the settings) opened during the fly-in, and closed before the book has gone.
    for (const Cut cut : {Cut{2, 3}, Cut{8, 10}, Cut{20, 6}, Cut{40, 30}})
    {
        SCOPED_TRACE(testing::Message() << "hidden after " << cut.hideAfter << " frames, shown after " << cut.showAfter);
        // Each pass opens the book by its button, so it also depends on the button having come
        // back after the pass before.
        Play("tap TaskButton");
        Play("wait " + std::to_string(cut.hideAfter));
        ASSERT_TRUE(Book());
        ASSERT_TRUE(WindowManager::instance()->HideAll());
        Play("wait " + std::to_string(cut.showAfter));
        ASSERT_TRUE(WindowManager::instance()->UnhideLast());
        // Loaded is not enough here: the book may still be blocked by the move that was cut short,
        // and a tap on its cross would then be lost.
        ASSERT_TRUE(support::StepUntil([] { return Book()->IsLoad() && !Book()->isBlocked(); }, 5.0f));
        Play("wait 60");
        ASSERT_EQ(Cards().size(), 1u);
        EXPECT_EQ(Cards()[0]->Owner().LocalScale().x, 1.0f) << "the card stands where it came to rest";
        EXPECT_EQ(Book()->shownView()->group->alpha, 1.0f) << "the page is shown";
        EXPECT_FALSE(Controllers::locationMap()->taskButton->visible);
        Play("tap BackButton\nwait 90");
        EXPECT_FALSE(Book()) << "the cross closes it";
        EXPECT_TRUE(TaskButtonStands());
        EXPECT_FALSE(Controllers::cameraController->isBlockedByCounter()) << "and the camera is free again";
    }
}

TEST_F(TaskBook, AWindowOpenedWhileTheBookClosesLetsItGoAndTheMapsButtonsComeBackAfter)
{
    // One frame is right at the start of the close and twelve are well into it, so the settings
    // open over a book that is already on its way out.
    for (const int framesIntoTheClose : {1, 12})
    {
        SCOPED_TRACE(testing::Message() << "the settings opened " << framesIntoTheClose << " frames into the close");
        Play("book\nwait 30\nkey Escape\nwait " + std::to_string(framesIntoTheClose) + "\ntap SettingsButton\nwait 20");
        ASSERT_TRUE(WindowManager::instance()->IsOpened(UIEntityKind::Window)) << "the settings stand over the map";
        Play("tap WindowSettings(Clone)/Window/Close\nwait 150");
        EXPECT_FALSE(Book()) << "the book went, and was not kept hidden";
        EXPECT_FALSE(WindowManager::instance()->IsOpened(true));
        // Were the closing book put among the hidden windows, it would come back once the settings
        // close, and the map's buttons would stay away.
        EXPECT_FALSE(WindowManager::instance()->isThereHided());
        EXPECT_TRUE(TaskButtonStands()) << "the task button is back";
        EXPECT_TRUE(Controllers::locationMap()->playButton->visible);
        EXPECT_FALSE(Controllers::cameraController->isBlockedByCounter());
    }
}

TEST_F(TaskBook, TheTaskButtonOpensTheBookAndMakesWayForIt)
{
    const auto button = Controllers::locationMap()->taskButton;
    ASSERT_TRUE(button);
    // Gives the button time to settle before its flag is read.
    Play("wait 30");
    EXPECT_TRUE(button->visible);
    Play("tap TaskButton\nwait 90");
    ASSERT_TRUE(Book());
    EXPECT_FALSE(button->visible) << "it slides away under the book";
    Play("key Escape\nwait 120");
    EXPECT_FALSE(Book());
    EXPECT_TRUE(button->visible);
}
}

namespace
{

/// Where an object draws on the screen, in the world: its images' corners, its own and its children's.
Rect DrawnBounds(const SceneObject& object)
{
    // The bounds start inside out, so the first corner replaces both. An object without images
    // keeps these start values and does not give a real rectangle.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const auto& image : object.GetComponentsInChildren<Image>())
        if (const auto rect = image->GetComponent<RectTransform>())
            for (const Vec3& corner : rect->GetWorldCorners())
            {
                low = glm::min(low, Vec2(corner));
                high = glm::max(high, Vec2(corner));
            }
    // Images alone count, so empty parents that stretch across the screen do not widen the result.
    return Rect::Between(low, high);
}

}

TEST(TaskBookLayout, TheOpenBookAndThePlayButtonNeverMeet)
{
    // On a tall screen the book rises clear of the play button, which stays beside it; where the screen has no room for
    // both, the button slides away under the book with the task button. Either way no edge of it shows under the book,
    // and closing the book brings it back.
    struct Case
    {
        const char* size;
        bool playStays;
    };
    for (const Case& c : {Case{"size 1024 768", true}, Case{"size 1280 720", false}, Case{"size 1680 720", false}})
    {
        SCOPED_TRACE(c.size);
        // Each size gets a script and a game start of its own, with the size set first, so that
        // the layout is made for that screen from the beginning.
        playtest::Script script;
        ASSERT_TRUE(script.Run(std::string(c.size) + "\nstart\nwait 30")) << script.error();
        const auto play = Controllers::locationMap()->playButton;
        ASSERT_TRUE(play && play->visible);
        ASSERT_TRUE(script.Run("tap TaskButton\nwait 90")) << script.error();
        const auto book = WindowManager::instance()->tasksWindow.As<MenuTasksController>();
        ASSERT_TRUE(book);
        EXPECT_EQ(play->visible, c.playStays);
        const auto insets = book->Owner().Find("Insets");
        ASSERT_TRUE(insets);
        const Rect drawnBook = DrawnBounds(*insets);
        const Rect drawnPlay = DrawnBounds(play->Owner());
        // Two rectangles meet when they overlap both across and in height. The comparisons are
        // strict, so edges that just touch do not count as meeting.
        const bool meet = drawnBook.x < drawnPlay.Max().x && drawnPlay.x < drawnBook.Max().x && drawnBook.y < drawnPlay.Max().y &&
                          drawnPlay.y < drawnBook.Max().y;
        // A button that stays must be clear of the book. One that has left is judged by its alpha
        // instead, as its bounds may still lie under the book although nothing of it is drawn.
        if (play->visible)
            EXPECT_FALSE(meet) << "the book " << drawnBook.y << " to " << drawnBook.Max().y << ", the button up to "
                               << drawnPlay.Max().y;
        else
            EXPECT_LE(play->Owner().GetComponent<CanvasGroup>()->alpha, 0.0f) << "hidden whole";
        ASSERT_TRUE(script.Run("key Escape\nwait 120")) << script.error();
        EXPECT_TRUE(play->visible);
    }
}

TEST(TaskBookLayout, NothingOfTheBookWaitsOnTheScreenBeforeItRisesOrAfterItHasSunk)
{
    // The ribbon stands above the panel: where the panel waits just under the bottom edge, the ribbon would sit on the
    // map alone while the book is about to rise and after it has gone down.
    for (const char* size : {"size 1024 768", "size 1280 720"})
    {
        SCOPED_TRACE(size);
        playtest::Script script;
        ASSERT_TRUE(script.Run(std::string(size) + "\nstart\nwait 30")) << script.error();
        WindowManager::instance()->LaunchTasks(0, false);
        // Two frames are enough for the book to exist but too few for it to have risen, so what is
        // measured is its place of waiting.
        ASSERT_TRUE(script.Run("wait 2")) << script.error();
        const auto book = WindowManager::instance()->tasksWindow.As<MenuTasksController>();
        ASSERT_TRUE(book);
        const Ref<SceneObject> insets = book->Owner().Find("Insets");
        ASSERT_TRUE(insets);
        // The bottom edge of the screen, and a hair over it for the rounding of a part that just meets it.
        float screenBottom = std::numeric_limits<float>::max();
        // The screen's bottom is taken from the parent's corners, in the same world space as the
        // drawn bounds, so the check holds at both sizes.
        for (const Vec3& corner : book->Owner().Parent()->GetComponent<RectTransform>()->GetWorldCorners())
            screenBottom = std::min(screenBottom, corner.y);
        screenBottom += 1e-3f;
        EXPECT_LE(DrawnBounds(*insets).Max().y, screenBottom) << "before it rises";

        ASSERT_TRUE(script.Run("wait 120\nkey Escape")) << script.error();
        // The top is read before each frame, so the last value is that of the final frame in which
        // the book still existed. If the loop never ran, the huge start value would fail the check
        // below instead of passing it.
        float lastTop = std::numeric_limits<float>::max();
        // Both the window and its part are tested before each reading, since the closing destroys
        // them. The limit of 300 frames ends the loop if the book does not close.
        for (int frame = 0; frame < 300 && WindowManager::instance()->tasksWindow && insets; ++frame)
        {
            lastTop = DrawnBounds(*insets).Max().y;
            ASSERT_TRUE(script.Run("wait 1")) << script.error();
        }
        EXPECT_FALSE(WindowManager::instance()->tasksWindow) << "the book closed";
        EXPECT_LE(lastTop, screenBottom) << "where it rests once it has gone down";
    }
}

// Takes over the helpers of the other fixture and replaces its start. The queue is filled before
// the game starts, as the map looks at it when it begins.
class TaskBookOpenOnMessages : public TaskBook
{
protected:
    // The friends' queue opens the book on its Messages page as the map starts.
    void SetUp() override { Play("friends test\nstart\nwait 120"); }
};

TEST_F(TaskBookOpenOnMessages, TheTasksPageBuiltWhileTheBookIsOpenFliesEachCardOnceIntoItsPlace)
{
    ASSERT_TRUE(Book());
    ASSERT_EQ(Book()->currentView, static_cast<int>(MenuTasksController::View::Messages));
    Play("tap Tabs/Tasks\nwait 120");
    ASSERT_EQ(Book()->currentView, static_cast<int>(MenuTasksController::View::Tasks));
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 1u);
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        const auto rect = cards[i]->GetComponent<RectTransform>();
        // A card's place is its index times its width, so the first stands at 0. The comparison is
        // exact: a card flown in twice, or stopped on its way, would be off in place or in scale.
        EXPECT_EQ(rect->anchoredPosition(), Vec2(rect->size().x * static_cast<float>(i), 0.0f)) << "card " << i;
        EXPECT_EQ(cards[i]->Owner().LocalScale().x, 1.0f) << "card " << i;
    }
}

TEST_F(TaskBookOpenOnMessages, TheTabsAreTogglesThatFollowTheShownPageAndTheLessonCanLockThem)
{
    ASSERT_TRUE(Book());
    const auto& tabs = Book()->toggles;
    ASSERT_EQ(tabs.size(), 2u);
    ASSERT_TRUE(tabs[0] && tabs[1]);
    // Reads both tabs at once, tasks first and messages second, so each check also proves that the
    // other tab is in the right state.
    const auto shown = [&] { return std::pair{tabs[0]->isOn(), tabs[1]->isOn()}; };
    EXPECT_EQ(shown(), std::pair(false, true)) << "opened on the messages, their tab is on";
    // A toggle that stands alone would turn off at a second tap. The shown tab must not, or the
    // book would have a page without a tab.
    Play("tap Tabs/Messages\nwait 60");
    EXPECT_EQ(shown(), std::pair(false, true)) << "a tap on the shown tab leaves it on";
    EXPECT_EQ(Book()->currentView, static_cast<int>(MenuTasksController::View::Messages));

    // A refused tap must leave the toggles as they were too, or the tabs would show one page and
    // the book another.
    Book()->SetCanSwitchView(false);
    Play("tap Tabs/Tasks\nwait 120");
    EXPECT_EQ(Book()->currentView, static_cast<int>(MenuTasksController::View::Messages)) << "locked tabs switch nothing";
    EXPECT_EQ(shown(), std::pair(false, true));

    Book()->SetCanSwitchView(true);
    Play("tap Tabs/Tasks\nwait 120");
    EXPECT_EQ(Book()->currentView, static_cast<int>(MenuTasksController::View::Tasks));
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_TRUE(tabs[0]->IsInteractable() && tabs[1]->IsInteractable()) << "free again once the page has come";
}
