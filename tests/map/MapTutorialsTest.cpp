#include "boot/loading/Controllers.h"
#include "characters/base/CharacterNeighbours.h"
#include "characters/player/PlayerController.h"
#include "cutscenes/bubbles/TalkWindowController.h"
#include "engine/render/Screen.h"
#include "engine/routine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "map/LocationMapController.h"
#include "map/hub/LocationPauseController.h"
#include "map/tutorials/LocationMapTutorials.h"
#include "maphud/book/MenuTasksController.h"
#include "maphud/book/ProgressBarTasksController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "support/Support.h"
#include "ui/system/WindowController.h"
#include "ui/system/WindowManager.h"

using namespace game;

namespace
{

void RunLines(playtest::Script& script, const std::string& lines)
{
    ASSERT_TRUE(script.Run(lines)) << script.error();
}

bool Shows(const playtest::Script& script, const std::string& path)
{
    try
    {
        return static_cast<bool>(script.Find(path));
    }
    catch (const std::exception&)
    {
        return false;
    }
}

/// Whether two drawn rectangles of the interface cover some of the same screen.
bool Overlap(const RectTransform& one, const RectTransform& other)
{
    const auto a = one.GetWorldCorners();
    const auto b = other.GetWorldCorners();
    return a[0].x < b[2].x && b[0].x < a[2].x && a[0].y < b[2].y && b[0].y < a[2].y;
}

/// A lesson that notes when it is asked and runs, and lasts a second.
class ProbeTutorial final : public LocationMapTutorial
{
public:
    explicit ProbeTutorial(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}

    Routine Launch(Ref<LocationMapController>) override
    {
        const auto self = shared_from_this();
        journal.push_back(name + " starts");
        co_await Seconds(1.0f);
        journal.push_back(name + " ends");
        // The next lesson's conditions are asked only now.
        GameState::SetGlobalVariable("SecondMayRun", true);
    }

    std::vector<std::string>& journal;
    std::string name;
};

}

TEST(MapTutorials, ALessonStartsOnlyWhileItsConditionsHold)
{
    PlayingData::instance().SetCurrentLevel(3, false);
    struct Case
    {
        const char* what;
        std::function<void(LocationMapTutorial&)> set;
        bool afterMission;
        bool expected;
    };
    const std::vector<Case> cases{
        {"no conditions", [](auto&) {}, false, true},
        {"after a mission, not allowed", [](auto&) {}, true, false},
        {"after a mission, allowed", [](auto& t) { t.canLaunchAfterMission = true; }, true, true},
        {"its level", [](auto& t) { t.useLevel = true, t.neededLevel = 3; }, false, true},
        {"another level", [](auto& t) { t.useLevel = true, t.neededLevel = 1; }, false, false},
        {"a variable that is false", [](auto& t) { t.useGlobalVariable = true, t.neededGlobalVariable = "Unset"; }, false, false},
        {"no mission finished yet",
         [](auto& t) { t.useLastMission = true, t.neededLastMission.missionId = GameState::GetLastMission(); }, false, true},
        {"another last mission", [](auto& t) { t.useLastMission = true, t.neededLastMission.missionId = 4242; }, false, false},
    };
    std::vector<std::string> journal;
    for (const Case& c : cases)
    {
        ProbeTutorial tutorial(journal, c.what);
        c.set(tutorial);
        EXPECT_EQ(tutorial.CanLaunchTutorial(c.afterMission), c.expected) << c.what;
    }
}

TEST(MapTutorials, LessonsRunOneAfterAnotherEachAskedWhenItsTurnComes)
{
    playtest::Script script;
    RunLines(script, "start");
    std::vector<std::string> journal;
    auto first = std::make_shared<ProbeTutorial>(journal, "first");
    auto second = std::make_shared<ProbeTutorial>(journal, "second");
    second->useGlobalVariable = true;
    second->neededGlobalVariable = "SecondMayRun";
    auto list = std::make_shared<LocationMapTutorials>();
    list->tutorials = {first, second};

    const auto& map = Controllers::locationMap();
    const RoutineHandle run = map->StartCoroutine(list->LaunchTutorialsIfNeed(map, false));
    support::StepSeconds(1.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first starts", "first ends", "second starts"}));
    ASSERT_TRUE(support::StepUntil([&] { return !run.IsRunning(); }, 2.0f));
    EXPECT_EQ(journal.back(), "second ends");
}

class PlayLesson : public testing::TestWithParam<const char*>
{
};

INSTANTIATE_TEST_SUITE_P(MapTutorials, PlayLesson, testing::Values("1280 720", "1024 768"));

TEST_P(PlayLesson, MarksThePlayButtonAndThenThePlayWindowsOwnWithItsHintClearOfWhatItTalksAbout)
{
    playtest::Script script;
    RunLines(script, std::string("size ") + GetParam() + "\ntutorials on\nstart\nwait 60");
    const auto& map = Controllers::locationMap();
    EXPECT_TRUE(map->isTraining);
    EXPECT_TRUE(Shows(script, "PlayButton/PlayButtonTraining(Clone)"));
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::OnlyPlayWindow);
    EXPECT_EQ(script.Find("TrainingCanvas(Clone)/Hint/Card/Text")->GetComponent<Text>()->text.find("Play") != std::string::npos,
              true);

    // Nothing but the play button answers.
    RunLines(script, "tap HeartTable\nwait 30");
    EXPECT_FALSE(WindowManager::instance()->windows.active());
    RunLines(script, "tap CanvasButton/PlayButton\nwait 60");
    const auto window = WindowManager::instance()->windows.active();
    ASSERT_TRUE(window);
    EXPECT_FALSE(Shows(script, "PlayButton/PlayButtonTraining(Clone)")) << "the first half's pieces are gone";
    EXPECT_TRUE(Shows(script, "Button/PlayClickTraining(Clone)"));
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::OnlyPlayWindow);
    EXPECT_TRUE(map->isTraining);
    // The hint speaks of the goals and the play button: it leaves them, the window's head and its cross in sight.
    const auto card = script.Find("TrainingCanvas(Clone)/Hint/Card")->GetComponent<RectTransform>();
    for (const char* part : {"Head", "Goals", "Button"})
        EXPECT_FALSE(Overlap(*card, *window->Owner().Find(part)->GetComponent<RectTransform>())) << part;
    EXPECT_FALSE(Overlap(*card, *window->closeButton->GetComponent<RectTransform>())) << "the cross";
}

TEST(MapTutorials, AHintTakesItsPlaceAndTheTextOfItsTag)
{
    const auto rect = SceneObject::Create("Hint")->AddComponent<RectTransform>();
    rect->SetAnchors({0.2f, 0.3f});
    rect->SetAnchoredPosition({7.0f, 8.0f});
    LocationMapController::PositionHint(rect, Remark::Position::none);
    EXPECT_EQ(rect->anchorMin(), (Vec2{0.2f, 0.3f}));
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{7.0f, 8.0f}));
    const std::vector<std::tuple<Remark::Position, Vec2, Vec2>> places{
        {Remark::Position::down, {0.5f, 0.0f}, {0.0f, 100.0f}},
        {Remark::Position::in_taskwindow, {0.5f, 1.0f}, {0.0f, -120.0f}},
        {Remark::Position::middle, {0.5f, 0.5f}, {0.0f, 0.0f}},
        {Remark::Position::up, {0.5f, 1.0f}, {0.0f, -155.0f}}};
    for (const auto& [position, anchor, at] : places)
    {
        LocationMapController::PositionHint(rect, position);
        EXPECT_EQ(rect->anchorMax(), anchor);
        EXPECT_EQ(rect->anchoredPosition(), at);
    }

    playtest::Script script;
    RunLines(script, "start");
    const auto& map = Controllers::locationMap();
    map->InitLoadedTutorialsIfNeed();
    const auto hint = map->InitializeHint(4);
    ASSERT_TRUE(hint);
    EXPECT_THAT(hint->Child(0)->GetComponentInChildren<Text>()->text, testing::HasSubstr("earn them in a level"));
    EXPECT_FALSE(map->InitializeHint(99)) << "a tag that the remarks lack";
}

TEST(MapTutorials, APauseNestsAndAFocusLossPausesOnlyWhatAPauseWould)
{
    LocationPauseController pause;
    // No cutscene plays: a pause changes nothing, but the focus still remembers that it paused.
    pause.OnApplicationFocus(false);
    EXPECT_TRUE(pause.pausedByFocus);
    EXPECT_EQ(pause.pauseCount, 0);
    Loop::Step();
    EXPECT_EQ(Time::Scale(), 1.0f);
    pause.OnApplicationFocus(true);
    EXPECT_FALSE(pause.pausedByFocus);
    pause.OnApplicationFocus(true);
    EXPECT_FALSE(pause.pausedByFocus) << "a gain without a loss changes nothing";

    // An unpause finds the game stopped and lets it go.
    Time::SetScale(0.0f);
    Loop::Step();
    pause.UnpauseLocation();
    Loop::Step();
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(pause.pauseCount, 0);
}

/// How bright the screen is on the body of a figure's bubble over the map, beside its words.
float BubbleBrightness(const Ref<TalkWindowController>& bubble)
{
    const auto corners = bubble->GetComponent<RectTransform>()->GetWorldCorners();
    const Vec3 body = corners[0] + (corners[2] - corners[0]) * Vec3(0.15f, 0.5f, 0.0f);
    const Vec2 point = bubble->GetComponentInParent<Canvas>()->WorldToScreen(body);
    const Color shown = Screen::Capture().GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    return (shown.r + shown.g + shown.b) / 3;
}

/// Whether the lesson's dim on the map's canvas lies over the bubble.
bool UnderTheBacking(const Ref<TalkWindowController>& bubble)
{
    const auto siblings = bubble->Owner().Parent()->Children();
    const auto at = [&](const auto& found) { return std::ranges::find_if(siblings, found) - siblings.begin(); };
    const auto backing = at([](const Ref<SceneObject>& child) { return child->Name() == "TrainingBacking(Clone)"; });
    return backing < std::ssize(siblings) &&
           at([&](const Ref<SceneObject>& child) { return child == bubble->OwnerRef(); }) < backing;
}

TEST(MapTutorials, AFiguresBubbleIsDimmedWithTheMapThroughEveryStageOfALesson)
{
    // The hero says a line over her head, as a figure of the map does.
    const auto newBubble = [] {
        auto bubble = CharacterNeighbours::NewBubble(CharacterNeighbours::BubbleKind::Speech);
        CharacterNeighbours::ShowInBubble(bubble, "Hoo?", FindComponent<PlayerController>(), false, false);
        support::StepSeconds(1.0f);
        return bubble;
    };
    playtest::Script script;
    RunLines(script, "size 1024 768\ntutorials on\ntitle");
    PlayingData::instance().SetCurrentLevel(2, false);
    GameState::SetVariable(5, TypesOfVariable::Crystal);
    RunLines(script, "tap PlayButton\nuntil TaskButton/TaskButtonTraining(Clone)\nwait 60");
    const auto bubble = newBubble();
    ASSERT_TRUE(bubble);
    // Its light cream body keeps no more than half its light under the dim, as the map round it does.
    EXPECT_LT(BubbleBrightness(bubble), 0.5f) << "under the task button's lesson";

    // The book's stage dims the map on the map's own canvas, where the bubbles are.
    RunLines(script, "tap CanvasButton/TaskButton\nuntil TaskTraining(Clone)\nwait 60");
    EXPECT_TRUE(UnderTheBacking(bubble)) << "a bubble from before the stage";
    const auto later = newBubble();
    ASSERT_TRUE(later);
    EXPECT_TRUE(UnderTheBacking(later)) << "a bubble that comes during it";
}

TEST(MapTutorials, TheTaskLessonMarksTheTaskButtonThenTheBooksFirstCardUntilATaskIsPaidFor)
{
    playtest::Script script;
    // On the narrowest screen the game is played on, where the buttons at the foot stand closest.
    RunLines(script, "size 1024 768\ntutorials on\ntitle");
    // The first level is won: the play lesson is over and the task lesson's turn has come.
    PlayingData::instance().SetCurrentLevel(2, false);
    GameState::SetVariable(5, TypesOfVariable::Crystal);
    RunLines(script, "tap PlayButton\nuntil TaskButton/TaskButtonTraining(Clone)\nwait 60");
    const auto& map = Controllers::locationMap();
    EXPECT_TRUE(map->isTraining);
    EXPECT_FALSE(Shows(script, "PlayButton/PlayButtonTraining(Clone)"));
    EXPECT_TRUE(Shows(script, "CanvasButton/TrainingBacking(Clone)"));
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::OnlyBook);
    EXPECT_NE(script.Find("TrainingCanvas(Clone)/Hint/Card/Text")->GetComponent<Text>()->text, "");
    // The hint lies clear of the play button beside the book's, and the mark sits round the book's disc.
    const auto card = script.Find("TrainingCanvas(Clone)/Hint/Card")->GetComponent<RectTransform>();
    for (const char* part : {"CanvasButton/PlayButton/Body/Face", "CanvasButton/PlayButton/Body/Medal"})
        EXPECT_FALSE(Overlap(*card, *script.Find(part)->GetComponent<RectTransform>())) << part;
    const auto disc = script.Find("CanvasButton/TaskButton/Body/Disc")->GetComponent<RectTransform>()->GetWorldCorners();
    const auto mark = script.Find("TaskButton/TaskButtonTraining(Clone)")->Position();
    const float discSize = disc[2].x - disc[0].x;
    EXPECT_NEAR(mark.x, (disc[0].x + disc[2].x) / 2, discSize * 0.05f);
    EXPECT_NEAR(mark.y, (disc[0].y + disc[2].y) / 2, discSize * 0.05f);

    // The play button keeps still; the task button opens the book, and the lesson moves on to its first card.
    RunLines(script, "tap CanvasButton/PlayButton\nwait 30");
    EXPECT_FALSE(WindowManager::instance()->windows.active());
    RunLines(script, "tap CanvasButton/TaskButton\nuntil TaskTraining(Clone)\nwait 60");
    EXPECT_FALSE(Shows(script, "TaskButton/TaskButtonTraining(Clone)")) << "the button's mark is gone";
    // The hint lies over the book's bar, not over its first card's name, which the middle of a narrow screen would be.
    const auto book = FindComponent<MenuTasksController>();
    ASSERT_TRUE(book && book->progressBarController);
    const auto bar = book->progressBarController->GetComponent<RectTransform>()->GetWorldCorners();
    const auto hintCard = script.Find("TrainingCanvas(Clone)/Hint/Card")->GetComponent<RectTransform>()->GetWorldCorners();
    const float hintMiddle = (hintCard[0].y + hintCard[2].y) / 2;
    EXPECT_GT(hintMiddle, bar[0].y);
    EXPECT_LT(hintMiddle, bar[2].y);
    EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::OnlyTasks);
    EXPECT_TRUE(map->isTraining);

    // Paying for the first task ends the lesson: its marks go and the map answers everything again.
    const auto& missions = MissionList::GetCachedActiveMissions();
    ASSERT_FALSE(missions.empty());
    RunLines(script, "task " + std::to_string(missions.front()->id) + "\nwait 30\nskip\nwait 90");
    EXPECT_FALSE(Shows(script, "TaskTraining(Clone)"));
    EXPECT_FALSE(Shows(script, "TrainingBacking(Clone)"));
    EXPECT_FALSE(map->isTraining);
    // The lesson gives the map back; what holds it now is the task's own scene, which the story plays.
    EXPECT_NE(LocationMapController::blockInterface, BlockInterface::OnlyTasks);
}
