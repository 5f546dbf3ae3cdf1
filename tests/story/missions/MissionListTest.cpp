/*
 * Plays a small two-chapter story through MissionList and checks which missions are open, how the
 * day and chapter move on, and what survives a reload. The tests advance the story through
 * Complete, which plays stages, drops the mission from the active list and then asks for a new
 * day. MissionList keeps its state statically while the progress sits in the GameState save, so
 * the order of resetting and loading matters. The graph walks of BaseNodeFunctions are also run on
 * a graph built by hand.
 */
#include "story/MissionList.h"
#include "board/boosters/Boosters.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "engine/graph/NodeGraph.h"
#include "story/chapters/Chapter.h"
#include "story/missions/BaseNodeFunctions.h"
#include "story/missions/MissionNode.h"
#include "story/missions/StoryFixture.h"

namespace game
{
namespace
{
using storytest::Ids;
using storytest::Saved;

// Starts each test from a new save and the same story. MissionList is static, so what an earlier
// test left in it has to be dropped; that happens after the save and the story are in place.
class Story : public testing::Test
{
protected:
    Story()
    {
        GameState::NewGame("");
        storytest::InstallStory();
        MissionList::Clear();
        MissionList::ResetCurrentState();
    }

    static MissionNodePtr Mission(int id) { return MissionList::GetMission(id, nullptr, true); }

    // Rebuilds the active list before reading it, so the answer takes in completions made just
    // before the call.
    static std::vector<int> Open()
    {
        MissionList::InitMissions(false);
        return Ids(MissionList::GetAllActiveMission());
    }

    // Plays only the stages that are left: Garden with two of its three stages done needs one more
    // pass. The new-day check comes last, since it weighs the stage counter that PlayStage has
    // raised; so the call that finishes a day also moves the story into the next one.
    static void Complete(int id)
    {
        const auto mission = Mission(id);
        while (!mission->completed())
            storytest::PlayStage(mission);
        MissionList::RemoveActiveMission(mission.get());
        MissionList::CheckForNewDay(false, true, true);
    }

    /// Forgets the process's state and rebuilds it from the save, as a new start does.
    static void Restart()
    {
        MissionList::Clear();
        MissionList::Load(false);
    }
};

TEST_F(Story, ATaskOpensOnlyOnceEveryTaskBeforeItIsDoneLookingThroughCutscenes)
{
    EXPECT_EQ(Open(), std::vector<int>({1}));
    Complete(1);
    EXPECT_EQ(Open(), std::vector<int>({2, 3})) << "the lanterns open through the letter that follows the arrival";
    Complete(3);
    EXPECT_EQ(Open(), std::vector<int>({2})) << "the door still waits for the garden";
    EXPECT_FALSE(MissionList::CheckNode(Mission(4).get()));
    Complete(2);
    EXPECT_EQ(Open(), std::vector<int>({4}));
}

TEST_F(Story, TheDayListsItsNodesEachAfterAllThatLeadToIt)
{
    std::vector<std::string> order;
    for (const auto& node : MissionList::GetCurrentDay()->GetNodes())
        order.push_back(node->name());
    EXPECT_EQ(order, std::vector<std::string>({"Arrival", "Garden", "Letter", "Lanterns", "Door"}));
    // Arrival 1, Garden 3, Lanterns 1 and Door 1 make 6; the letter is a cutscene node and adds no
    // stage.
    EXPECT_EQ(MissionList::GetMaxStage(), 6);

    // A start that links to two nodes of which one also links to the other: that one waits for the second.
    NodeGraph graph;
    auto& start = graph.Add("Start", std::make_shared<MissionNode>());
    auto& a = graph.Add("A", std::make_shared<MissionNode>());
    auto& b = graph.Add("B", std::make_shared<MissionNode>());
    graph.Link(start, "next", a, "prev");
    graph.Link(start, "next", b, "prev");
    graph.Link(b, "next", a, "prev");
    std::vector<std::string> names;
    // Shares no ownership: the aliasing constructor with an empty owner gives a pointer that never
    // deletes the graph, which lives on the stack and must outlast its use here.
    const auto shared = std::shared_ptr<NodeGraph>(std::shared_ptr<NodeGraph>(), &graph);
    for (const auto& node : MissionListGraph(shared).GetBaseNodesOrderedByConnections())
        names.push_back(node->name());
    EXPECT_EQ(names, std::vector<std::string>({"Start", "B", "A"}));
}

TEST_F(Story, AWalkEndsOnAGraphThatLoopsBackAndNamesEachMissionOfTheLoopOnce)
{
    // The packer refuses such a graph; one made by hand must still not walk round for ever.
    NodeGraph graph;
    auto& a = graph.Add("A", std::make_shared<MissionNode>());
    auto& b = graph.Add("B", std::make_shared<MissionNode>());
    auto& scene = graph.Add("Scene", std::make_shared<CutsceneNode>());
    auto& c = graph.Add("C", std::make_shared<MissionNode>());
    // Two loops: A and B lead to each other, and Scene leads to itself. C is reached only through
    // Scene, so a walk has to get out of both loops to find it.
    graph.Link(a, "next", b, "prev");
    graph.Link(b, "next", a, "prev");
    graph.Link(b, "next", scene, "prev");
    graph.Link(scene, "next", scene, "prev");
    graph.Link(scene, "next", c, "prev");
    const auto names = [](const std::vector<MissionNodePtr>& missions) {
        std::vector<std::string> found;
        for (const auto& mission : missions)
            found.push_back(mission->name());
        return found;
    };
    using Filter = MissionList::MissionSearchFilter;
    const auto* from = dynamic_cast<const BaseNode*>(&a);
    EXPECT_EQ(names(BaseNodeFunctions::GetNextMissionsConsiderFork(from, Filter::All)), std::vector<std::string>({"B", "C"}));
    EXPECT_EQ(names(BaseNodeFunctions::GetPreviousMissionsConsiderFork(from, Filter::All)), std::vector<std::string>({"B"}));
    // Looks back through the cutscene and stops at the nearest mission: A, which lies behind B, is
    // not listed.
    EXPECT_EQ(names(BaseNodeFunctions::GetPreviousMissions(dynamic_cast<const BaseNode*>(&c), Filter::All)),
              std::vector<std::string>({"B"}));
}

TEST_F(Story, AMissionReportsItsStagePriceAndNameForEachStage)
{
    const auto garden = Mission(2);
    struct Case
    {
        int stage;
        int price;
        std::string analytics;
    };
    // Garden has three stages priced 1, 2 and 3. Stage 3 is past the last: the price stays at that
    // of the last stage, 3, while the name counts on to 2.4.
    for (const Case& c : {Case{0, 1, "2.1"}, Case{1, 2, "2.2"}, Case{2, 3, "2.3"}, Case{3, 3, "2.4"}})
    {
        garden->SetCurrentStage(c.stage);
        EXPECT_EQ(garden->currentValue(), c.price) << "stage " << c.stage;
        EXPECT_EQ(garden->nameForAnalytics(), c.analytics);
    }
    // A mission with a single stage goes by its id alone, with no stage number after it.
    EXPECT_EQ(Mission(1)->nameForAnalytics(), "1");
    EXPECT_EQ(garden->currentCutscene(), nullptr);
    EXPECT_EQ(garden->map(), "01_Area");
    garden->SetCompleted(false);
    EXPECT_EQ(Saved().GetCurrentStage(2), 0) << "clearing the completion drops the stage too";
}

TEST_F(Story, ProgressComesBackFromTheSaveAfterARestart)
{
    Complete(1);
    const auto garden = Mission(2);
    storytest::PlayStage(garden);
    storytest::PlayStage(garden);
    Restart();
    EXPECT_EQ(MissionList::GetDay(), 1);
    // One stage of Arrival and two of Garden: the day's counter is 3, while Garden's own stage is
    // 2.
    EXPECT_EQ(MissionList::GetStage(), 3);
    EXPECT_EQ(Mission(2)->currentStage(), 2);
    EXPECT_EQ(Open(), std::vector<int>({2, 3}));

    // The last stage of the day played just before a quit: the next start is in the next day.
    Complete(2);
    Complete(3);
    Complete(4);
    Restart();
    EXPECT_EQ(MissionList::GetDay(), 2);
    EXPECT_EQ(MissionList::GetStage(), 0);
    EXPECT_EQ(Open(), std::vector<int>({5}));
}

TEST_F(Story, TheLastDayOfAChapterMovesIntoTheNextChapterAndAnnouncesBoth)
{
    // Declared before the subscriptions, whose handlers hold it by reference, so it is destroyed
    // after their handles. One list for both events also shows their order: the day is announced
    // before the chapter.
    std::vector<std::string> heard;
    const auto days = MissionList::DayChanged.Subscribe(
        [&](bool, int from, int to) { heard.push_back("day " + std::to_string(from) + ">" + std::to_string(to)); });
    const auto chapters = MissionList::ChapterChanged.Subscribe([&](bool, const Chapter* from, const Chapter* to) {
        heard.push_back("chapter " + std::to_string(from->number) + ">" + std::to_string(to->number));
    });
    for (int id : {1, 2, 3, 4, 5})
        Complete(id);
    EXPECT_EQ(heard, std::vector<std::string>({"day 1>2", "day 2>3", "chapter 1>2"}));
    EXPECT_EQ(MissionList::GetChapter(), 2);
    EXPECT_EQ(Open(), std::vector<int>({6}));

    // The finished day lies in the chapter before; its fixed and its random rewards are found there.
    ASSERT_EQ(MissionList::GetAfterDayBonus(2, 0).size(), 1u);
    EXPECT_EQ(MissionList::GetAfterDayBonus(2, 0)[0].name, Boosters::Booster1);
    ASSERT_EQ(MissionList::GetRandomAfterDayBonus(2, 0).size(), 1u);

    heard.clear();
    Complete(6);
    // Day 3 is the last and there is no third chapter. The announcement still names day 4, and
    // chapter 2 on both sides, but GetDay stays at 3.
    EXPECT_EQ(heard, std::vector<std::string>({"day 3>4", "chapter 2>2"})) << "the story's end stays where it is";
    EXPECT_EQ(MissionList::GetDay(), 3);

    // Looked at again, as every start and every open book does, the story's end is not announced twice: its windows
    // would open and pay again.
    heard.clear();
    Restart();
    EXPECT_FALSE(MissionList::CheckForNewDay(false, false, true));
    EXPECT_TRUE(MissionList::GetCachedActiveMissions().empty());
    EXPECT_TRUE(heard.empty());
}

// With strict, the counter must equal the day's six stages, so 7 does not move. Without it the
// surplus is carried: 7 - 6 = 1. The last row is two stages short, yet it moves because mending
// goes by the completed missions, and it carries 0 and not 4 - 6 = -2.
TEST_F(Story, TheStageCounterCarriesOverOrMendsAtTheEndOfADay)
{
    struct Case
    {
        int stage;
        bool strict;
        bool mend;
        bool moves;
        int carried;
    };
    // Day 1 has six stages.
    for (const Case& c : {Case{6, true, false, true, 0}, Case{7, true, false, false, 0}, Case{7, false, false, true, 1},
                          Case{5, true, false, false, 0}, Case{4, true, true, true, 0}})
    {
        GameState::NewGame("");
        MissionList::Clear();
        MissionList::ResetCurrentState();
        ExternalSettingsDefinition::instance()->forceCheckAllMissionsForEndOfDay = c.mend;
        ExternalSettingsDefinition::instance()->forceCheckAllMissionsForEndOfDaySendLogs = false;
        if (c.mend)
            for (int id : {1, 2, 3, 4})
                Mission(id)->SetCompleted(true);
        MissionList::IncreaseStage(c.stage);
        const support::LogWatch log;
        EXPECT_EQ(MissionList::CheckForNewDay(true, c.strict, true), c.moves) << c.stage;
        EXPECT_EQ(MissionList::GetDay(), c.moves ? 2 : 1) << c.stage;
        if (c.moves)
            EXPECT_EQ(MissionList::GetStage(), c.carried) << "a mended day carries no negative count: " << c.stage;
    }
}

TEST_F(Story, AWalkFindsTheMissionsBeforeAndAfterAcrossForks)
{
    Complete(1);
    using Filter = MissionList::MissionSearchFilter;
    // The walk follows each branch to its end in turn, so Door, where they meet, is named once for
    // each: 2, 4 and then 3, 4.
    EXPECT_EQ(Ids(BaseNodeFunctions::GetNextMissionsConsiderFork(Mission(1).get(), Filter::All)), std::vector<int>({2, 4, 3, 4}));
    EXPECT_EQ(Ids(BaseNodeFunctions::GetPreviousMissions(Mission(4).get(), Filter::Uncompleted)), std::vector<int>({2, 3}));
    EXPECT_EQ(Ids(MissionList::GetPreviousMission(nullptr, nullptr, Filter::StartedOrCompleted, true, false)),
              std::vector<int>({1}));
    // The range includes both ends and runs on from day 1 into day 2, where mission 5 lies.
    EXPECT_EQ(Ids(MissionList::GetPreviousMission(1, 5, Filter::All, true, false)), std::vector<int>({1, 2, 3, 4, 5}));

    // The letter opens when the arrival's last stage ends, and only through it.
    CutsceneTransitionInfo info;
    Mission(1)->SetCompleted(false);
    EXPECT_FALSE(MissionList::CanLaunchOpenCutsceneFromNextMission(Mission(2).get(), Mission(4).get(), info, false));
    EXPECT_TRUE(MissionList::GetOpenCutscenesInNextMissions(Mission(1).get()).empty()) << "the letter names no cutscene";
}

}
}
