/*
 * Places two figures in a small hall and follows ambient scenes from the area's container, by way
 * of the director or a direct enqueue, into a figure's queue and on until they end. A test fills
 * the container or builds a scene by hand, gives it out, and steps the game until a condition
 * holds or the time is up. The story's ended flag switches between story and ambient life: while
 * it is false, the director hands nothing out. Tests that run several rounds reuse the same
 * figures, so they put them back in place at the start of a round or pick a new target.
 */
#include "boot/loading/Controllers.h"
#include "characters/TestManor.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "core/geometry/PointToMove.h"
#include "core/util/StaticStrings.h"
#include "cutscenes/timeline/TimelineControllerBase.h"
#include "cutscenes/tracks/talk/TalkTrack.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Template.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "map/areas/PathNode.h"
#include "story/LuaController.h"

#include <functional>

namespace game
{
namespace
{

// Several names in the cast mean that one of them may take the walk, not that they go together.
// The target area is fixed to the fixture's hall.
std::shared_ptr<MoveToBehaviour> WalkTo(PointInArray cell, const std::vector<std::string>& cast)
{
    auto walk = std::make_shared<MoveToBehaviour>();
    walk->Point = std::make_shared<PointToMove>();
    walk->Point->TargetPoint = {cell.x, cell.y};
    walk->targetMapName = "02_hall";
    walk->Characters = StaticStrings::GetCharactersMask(cast);
    return walk;
}

/// A chat: a cutscene of a second whose tracks name the speakers.
std::shared_ptr<TimelineBehaviour> ChatOf(const std::vector<std::string>& speakers)
{
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->duration = 1.0f;
    for (const std::string& speaker : speakers)
    {
        auto track = std::make_shared<TalkTrack>();
        // The name is what ties a track to a figure: GetUsedCharacterNames answers with these
        // names, and the scene waits for the figures that bear them.
        track->name = speaker;
        timeline->tracks.push_back(track);
    }
    const auto root = SceneObject::Create("Chat");
    root->SetActive(false);
    const auto player = root->AddComponent<PlayableDirector>();
    player->timeline = timeline;
    root->AddComponent<TimelineControllerBase>()->director = player;
    auto chat = std::make_shared<TimelineBehaviour>();
    chat->timelinePrefab = std::make_shared<Template>();
    chat->timelinePrefab->root = root;
    return chat;
}

class Ambient : public testing::Test
{
protected:
    void SetUp() override
    {
        manor.Area("02_hall", {0.0f, 0.0f, 0.0f}, 7, 7);
        story = SceneObject::Create("Story")->AddComponent<LuaController>();
        Controllers::lua = story;
        director = SceneObject::Create("StageDirector")->AddComponent<StageDirector>();
        // Orrin is placed before Bertram, and the test with a walk that suits both expects Orrin
        // to get it.
        orrin = manor.Put("orrin/Orrin", "Orrin", "02_hall", {2, 2});
        bertram = manor.Put("bertram/Bertram", "Bertram", "02_hall", {6, 6});
        container = std::make_shared<BehavioursContainer>();
        // The director and the fixture share one container, so a test changes what is on offer by
        // assigning to its lists, with no need to register it again.
        director->BehavioursContainers["02_hall"] = container;
    }

    TestManor manor;
    Ref<LuaController> story;
    Ref<StageDirector> director;
    Ref<CharacterScriptController> orrin;
    Ref<CharacterScriptController> bertram;
    std::shared_ptr<BehavioursContainer> container;
};

TEST_F(Ambient, AFreeFigureWalksItsAreasScenesOneAfterAnotherAndNotTheSameTwiceRunning)
{
    container->moveToBehaviours = {WalkTo({5, 2}, {"Orrin"}), WalkTo({2, 5}, {"Orrin"})};
    std::set<PointInArray> visited;
    std::vector<std::shared_ptr<BaseBehaviour>> played;
    director->EnqueueBehavioursForFreeCharacters();
    ASSERT_FALSE(orrin->IsFree());
    // As one scene ends the figure asks for the next, at once.
    support::StepUntil(
        [&] {
            // A cell counts as visited only while he stands still on it, so cells that he merely
            // passes through are left out.
            if (!orrin->IsPathNotEmpty() && !orrin->isAction)
                visited.insert(orrin->currentPoint);
            if (const auto now = orrin->currentBehaviour(); now && (played.empty() || played.back() != now))
                played.push_back(now);
            // The fourth entry appears only after three walks have ended. With two walks taken in
            // turn, as in A, B, A, B, both targets have been reached by then.
            return played.size() >= 4;
        },
        60);
    ASSERT_EQ(played.size(), 4u);
    for (std::size_t i = 1; i < played.size(); ++i)
        EXPECT_NE(played[i], played[i - 1]);
    EXPECT_EQ(visited, (std::set<PointInArray>{{5, 2}, {2, 5}}));
    EXPECT_EQ(bertram->currentPoint, (PointInArray{6, 6})) << "the scenes are Orrin's alone";
}

TEST_F(Ambient, NothingIsHandedOutWhileTheStoryRunsAndAStoryWalkStopsTheScene)
{
    container->moveToBehaviours = {WalkTo({5, 2}, {"Orrin"})};
    // The walk suits him and he is free, so the flag alone accounts for the difference between
    // this hand-out and the one below.
    story->SetIsEnded(false);
    director->EnqueueBehavioursForFreeCharacters();
    EXPECT_TRUE(orrin->IsFree());

    story->SetIsEnded(true);
    director->EnqueueBehavioursForFreeCharacters();
    ASSERT_FALSE(orrin->IsFree());
    // The story takes the figure: its scene is dropped.
    orrin->StopAllBehaviours();
    // The container still offers the walk, yet stopping must not put it straight back into his
    // queue.
    EXPECT_TRUE(orrin->behavioursQueue.empty());
}

TEST_F(Ambient, OneSceneGoesToTheFirstFigureOfTheListThatItSuits)
{
    // A single behaviour object is on offer and one figure at a time can hold it, so Bertram goes
    // without although it suits him too.
    const auto shared = WalkTo({4, 4}, {"Orrin", "Bertram"});
    container->moveToBehaviours = {shared};
    director->EnqueueBehavioursForFreeCharacters();
    EXPECT_TRUE(orrin->IsBehaviourInQueue(shared));
    EXPECT_TRUE(bertram->IsFree());
}

TEST_F(Ambient, AnAreaOutOfSightHoldsItsFiguresWhereTheyAreUntilItIsSeenAgain)
{
    container->moveToBehaviours = {WalkTo({6, 2}, {"Orrin"})};
    director->EnqueueBehavioursForFreeCharacters();
    ASSERT_TRUE(support::StepUntil([&] { return orrin->isAction; }, 3));
    director->PauseOnMap("02_hall");
    // Gives the pause a moment to take hold before the position is noted. After that the positions
    // are compared for equality, so even a small drift in the two seconds fails.
    support::StepSeconds(0.1f);
    const Vec3 held = orrin->Owner().Position();
    support::StepSeconds(2.0f);
    EXPECT_EQ(orrin->Owner().Position(), held);
    director->UnpauseOnMap("02_hall");
    // No new hand-out is made here: the walk that was held has to finish by itself.
    ASSERT_TRUE(support::StepUntil([&] { return orrin->currentPoint == PointInArray{6, 2} && !orrin->isAction; }, 30));
}

}
}

namespace game
{
namespace
{

TEST_F(Ambient, ATapStartsTheFiguresOwnShortSceneUnlessTheStoryRuns)
{
    story->SetIsEnded(false);
    orrin->OnClick();
    EXPECT_TRUE(orrin->IsFree()) << "the story has the figures";

    story->SetIsEnded(true);
    // Nor does a figure whose model is switched off or has no receiver of its events.
    const auto events = orrin->modelEventController;
    ASSERT_TRUE(events);
    // Each obstacle is removed before the next one is set up, so every refused tap has a single
    // cause.
    orrin->DisableModel();
    orrin->OnClick();
    EXPECT_TRUE(orrin->IsFree()) << "its model is off";
    orrin->EnableModel();
    orrin->modelEventController = nullptr;
    orrin->OnClick();
    EXPECT_TRUE(orrin->IsFree()) << "it has no model events";
    // The receiver is put back because the tap below has to succeed, which shows that the earlier
    // refusals came from the obstacles and not from a missing reaction.
    orrin->modelEventController = events;

    orrin->OnClick();
    const auto scene = orrin->currentBehaviour();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->IsPlaying());
    EXPECT_TRUE(bertram->IsFree()) << "the scene is Orrin's alone";
    ASSERT_TRUE(support::StepUntil([&] { return !scene->IsPlaying(); }, 5)) << "it is short";
    EXPECT_FALSE(orrin->IsBehaviourInQueue(scene));
}

TEST_F(Ambient, ASceneForTwoWaitsUntilBothAreReadyAndIsNotGivenWhenOneIsElsewhere)
{
    const auto chat = ChatOf({"Orrin", "Bertram"});
    ASSERT_EQ(chat->GetUsedCharacterNames(), (std::vector<std::string>{"Orrin", "Bertram"}));
    bertram->ChangeCurrentMapName("01_Street");
    // A member in another area means refusal, so nothing is left in Orrin's queue. Below, a member
    // who is in the area but busy means waiting: the chat is queued and does not play yet.
    chat->EnqueueForCharacter(orrin);
    EXPECT_TRUE(orrin->IsFree()) << "Bertram is in another area";

    bertram->ChangeCurrentMapName("02_hall");
    // This walk serves only to keep Bertram busy, so that the chat has somebody to wait for.
    container->moveToBehaviours = {WalkTo({4, 6}, {"Bertram"})};
    director->EnqueueBehavioursForFreeCharacters();
    ASSERT_TRUE(bertram->currentBehaviour());
    chat->EnqueueForCharacter(orrin);
    EXPECT_TRUE(orrin->IsBehaviourInQueue(chat));
    EXPECT_FALSE(chat->IsPlaying()) << "Bertram is still on his walk";
    ASSERT_TRUE(support::StepUntil([&] { return chat->IsPlaying(); }, 30));
}

}

TEST_F(Ambient, AScenesGivenWhileTheStoryHasTheFigureWaitsAndPlaysOnceItLetsGo)
{
    // Two ways in which the story can hold a figure, each with a switch that sets and releases it,
    // so the same steps run for both.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> holds{
        {"a stage or the day's end runs", [this](bool held) { story->SetIsEnded(!held); }},
        {"a background script holds it",
         [this](bool held) { orrin->SetScriptPriority(held ? ScriptsPriority::Background : ScriptsPriority::Free); }},
    };
    PointInArray target{5, 2};
    for (const auto& [hold, setHeld] : holds)
    {
        SCOPED_TRACE(hold);
        const auto walk = WalkTo(target, {"Orrin"});
        setHeld(true);
        // As a cutscene's scenes for after its mission are given, and as its end settles its cast.
        walk->EnqueueForCharacter(orrin);
        // Neither asking the figure for its next scene nor a round of the director may start the
        // walk while he is held; it has to stay in the queue.
        orrin->LaunchNextBehaviour();
        director->EnqueueBehavioursForFreeCharacters();
        support::StepSeconds(2.0f);
        EXPECT_TRUE(orrin->IsBehaviourInQueue(walk));
        EXPECT_FALSE(walk->IsPlaying());
        EXPECT_NE(orrin->currentPoint, target);

        setHeld(false);
        // The container is empty in this test, so what this round starts can only be the walk
        // already waiting in his queue.
        director->EnqueueBehavioursForFreeCharacters();
        EXPECT_TRUE(walk->IsPlaying());
        EXPECT_TRUE(support::StepUntil([&] { return orrin->IsFree() && orrin->currentPoint == target; }, 30));
        // After the first round he stands on {5, 2}, so the same target again would break the
        // check that he has not got there while held.
        target = {2, 5};
    }
}

TEST_F(Ambient, WhatPlaysStopsForTheStoryAndAWalkTheStoryGivesGoesOn)
{
    // The day's end: a chat of two that plays stops at once, and nothing starts again until the story lets go.
    const auto chat = ChatOf({"Orrin", "Bertram"});
    // Thirty seconds in place of one, so that the chat cannot have ended by itself when it is
    // checked a tenth of a second later.
    chat->timelinePrefab->root->GetComponentInChildren<PlayableDirector>()->timeline->duration = 30.0f;
    chat->EnqueueForCharacter(orrin);
    ASSERT_TRUE(chat->IsPlaying());
    // Put on offer only once the chat plays. In the eleven seconds below there is then a fitting
    // walk for each of them, and the queues must stay empty all the same.
    container->moveToBehaviours = {WalkTo({4, 6}, {"Bertram"}), WalkTo({6, 2}, {"Orrin"})};
    story->SetIsEnded(false);
    support::StepSeconds(0.1f);
    EXPECT_FALSE(chat->IsPlaying());
    support::StepSeconds(11.0f);
    EXPECT_TRUE(orrin->behavioursQueue.empty());
    EXPECT_TRUE(bertram->behavioursQueue.empty());

    // A stage: Bertram's ambient walk stops where he is; Orrin, whom the stage takes for a walk of its own, goes on.
    story->SetIsEnded(true);
    director->EnqueueBehavioursForFreeCharacters();
    ASSERT_TRUE(support::StepUntil([&] { return orrin->isAction && bertram->isAction; }, 3));
    // Orrin is marked as the stage's before the story starts to run, and then gets a walk with the
    // story's priority. That walk is not held in behavioursQueue, which is why the queue can be
    // empty while he is still on his way.
    story->BlockCharacterInMainScript(LuaController::mainStreamId, orrin);
    story->SetIsEnded(false);
    orrin->ChangeMapAndMoveToPoint({2, 6}, "02_hall", 0, std::nullopt, ScriptsPriority::Main);
    ASSERT_TRUE(support::StepUntil([&] { return orrin->behavioursQueue.empty() && bertram->behavioursQueue.empty(); }, 1));
    EXPECT_TRUE(support::StepUntil([&] { return orrin->currentPoint == PointInArray{2, 6} && !orrin->isAction; }, 20));
    EXPECT_FALSE(bertram->IsPathNotEmpty());
    // Together with the empty path, this shows that he was stopped on the way and did not simply
    // arrive.
    EXPECT_NE(bertram->currentPoint, (PointInArray{4, 6}));
}

TEST_F(Ambient, AWalkWithoutItsPointOrASceneWithNothingToPlayIsNeverGivenAndAnotherIs)
{
    auto pointless = WalkTo({5, 2}, {"Orrin"});
    pointless->Point = nullptr;
    auto silent = std::make_shared<TimelineBehaviour>();
    silent->timelinePrefab = std::make_shared<Template>();
    // A root without a director or a timeline leaves the scene nothing to play.
    silent->timelinePrefab->root = SceneObject::Create("NoCutscene");
    const auto walk = WalkTo({2, 5}, {"Orrin"});
    // Alone in its area's list, it would be handed back the moment it gave up, again and again.
    container->moveToBehaviours = {pointless};
    director->EnqueueBehavioursForFreeCharacters();
    EXPECT_TRUE(orrin->IsFree());
    container->moveToBehaviours = {pointless, walk};
    // The explicit conversions give both elements the same type, which the braced list needs in
    // order to hold a walk and a timeline scene side by side.
    for (const std::shared_ptr<BaseBehaviour>& broken :
         {std::shared_ptr<BaseBehaviour>(pointless), std::shared_ptr<BaseBehaviour>(silent)})
    {
        // The director is left out here: a direct enqueue has to turn the broken scenes away as
        // well.
        broken->EnqueueForCharacter(orrin);
        EXPECT_FALSE(orrin->IsBehaviourInQueue(broken));
    }
    // Offered with a good one, only the good one is given, however often the director looks.
    for (int round = 0; round < 5; ++round)
    {
        // Sets him free again, so that each round is a new choice between the broken walk and the
        // good one.
        orrin->StopAllBehaviours();
        director->EnqueueBehavioursForFreeCharacters();
        EXPECT_EQ(orrin->currentBehaviour(), walk) << round;
    }
}

TEST_F(Ambient, AStudentsSceneGoesToThatStudentAloneThoughOthersShareItsName)
{
    const auto first = manor.Put("students/Student", "Student", "02_hall", {4, 2});
    // Same prefab, same name. The chat goes to this second one, so a search by name alone could
    // come up with the first student and be noticed.
    const auto second = manor.Put("students/Student", "Student", "02_hall", {4, 4});
    auto chat = std::make_shared<TimelineBehaviour>();
    chat->timelinePrefab = Assets::Find<Template>("figures/StudentChat");
    ASSERT_TRUE(chat->timelinePrefab);
    ASSERT_EQ(chat->GetUsedCharacterNames(), (std::vector<std::string>{"Student"}));
    chat->EnqueueForCharacter(second);
    EXPECT_TRUE(second->IsBehaviourInQueue(chat));
    EXPECT_TRUE(first->IsFree()) << "one student chats, not two for one name";
    ASSERT_TRUE(support::StepUntil([&] { return chat->IsPlaying(); }, 2));
    const auto player = chat->timelineSceneObject->GetComponentInChildren<PlayableDirector>();
    ASSERT_TRUE(player);
    // The track knows only the name "Student"; the binding has to lead to the figure that the
    // scene was given to.
    EXPECT_EQ(player->GetBinding("Student"), second->OwnerRef()) << "the scene binds its own student";
    EXPECT_TRUE(support::StepUntil([&] { return !chat->IsPlaying() && second->IsFree(); }, 10));
}

}

namespace game
{

TEST_F(Ambient, AStrollEndsBesideTheCellThatAnotherFigureStandsOnOrIsWalkingTo)
{
    // He stands on a sub-cell off the middle of the stroll's cell, as a figure set on a spot does, or is on his way there.
    const PointInArray spot{5, 2};
    // The hall's parts are needed to place a figure more finely than by whole cells.
    const auto hall = LocationMapController::partMaps["02_hall"];
    for (const bool standing : {true, false})
    {
        // Both rounds use the same two figures, so their actions are stopped and they return to
        // their starting cells before anything else happens.
        for (const auto& figure : {orrin, bertram})
            figure->StopAllAction(false, true, "Idle");
        orrin->SetPosition(2, 2);
        bertram->SetPosition(6, 6);
        if (standing)
        {
            bertram->SetPosition(spot.x, spot.y);
            // Three parts go to a cell along each axis: cell {5, 2} covers 15 to 17 by 6 to 8 with
            // its middle at {16, 7}, so {16, 6} lies one part off the middle.
            PathNodePart* aside = hall->mapArrayPart.at({spot.x * 3 + 1, spot.y * 3});
            aside->SetCharacter(bertram);
            // The part has been told who stands on it; the figure's object has to be moved there
            // as well, or the two would disagree.
            bertram->Owner().SetPosition(aside->Position());
        }
        else
        {
            bertram->ChangeMapAndMoveToPoint(spot, "02_hall", 0, std::nullopt, ScriptsPriority::Main);
            // The stroll must be given while Bertram is under way, so his path has to exist first.
            ASSERT_TRUE(support::StepUntil([&] { return bertram->IsPathNotEmpty(); }, 1));
        }
        const auto stroll = WalkTo(spot, {"Orrin"});
        stroll->EnqueueForCharacter(orrin);
        ASSERT_TRUE(support::StepUntil([&] { return !stroll->IsPlaying(); }, 40)) << standing;
        // The stroll may end while Bertram is still walking; the cells are compared only once both
        // have come to rest.
        ASSERT_TRUE(support::StepUntil([&] { return !bertram->IsPathNotEmpty() && !orrin->IsPathNotEmpty(); }, 20));
        EXPECT_EQ(bertram->currentPoint, spot) << standing;
        EXPECT_NE(orrin->currentPoint, spot) << (standing ? "on the cell he stands on" : "on the cell he walked to");
        // With Orrin at {4, 2} this is {-1, 0} and passes, while {3, 2} gives {-2, 0} and fails.
        // As the two cells are already known to differ, the eight cells around the spot remain.
        const PointInArray apart = orrin->currentPoint - spot;
        EXPECT_TRUE(std::abs(apart.x) <= 1 && std::abs(apart.y) <= 1)
            << "beside him, at " << orrin->currentPoint.x << "," << orrin->currentPoint.y;
    }
}

}

namespace game
{

TEST_F(Ambient, AFigureCalledAwayFromItsSceneIsLeftAloneByScenesThatNoLongerHaveIt)
{
    // Called away (a script, a walk or another scene takes him) while his area has a short scene of his to offer: nothing
    // plays on with him, and no scene's end stops him on the walk that he is given next. The same for a scene that goes
    // on after his queue has let go of it.
    for (const bool calledAway : {true, false})
    {
        SCOPED_TRACE(calledAway ? "called away" : "let go of");
        orrin->StopAllAction(false, true, "Idle");
        orrin->SetPosition(2, 2);
        // His answer to a tap: a scene of a few seconds, shorter than the walk.
        const auto tap = [] {
            auto scene = std::make_shared<TimelineBehaviour>();
            scene->timelinePrefab = Assets::Find<Template>("figures/OrrinTap");
            return scene;
        };
        const auto chat = calledAway ? ChatOf({"Orrin"}) : tap();
        const auto next = tap();
        ASSERT_TRUE(next->timelinePrefab);
        // The area has this scene to offer at the moment when the first one stops, which is when
        // it could wrongly start with him.
        container->timelineBehaviours = {next};
        chat->EnqueueForCharacter(orrin);
        ASSERT_TRUE(chat->IsPlaying());
        // Names the scene that must be over at the end of the round: the one on offer when he is
        // called away, otherwise the first one, which plays on without his queue.
        std::shared_ptr<TimelineBehaviour> goesOn = chat;
        if (calledAway)
        {
            orrin->StopAllBehaviours();
            EXPECT_FALSE(chat->IsPlaying());
            EXPECT_FALSE(next->IsPlaying()) << "offered as the first one stopped";
            EXPECT_TRUE(orrin->behavioursQueue.empty());
            goesOn = next;
        }
        else
            orrin->behavioursQueue.Remove(chat);
        // From here on the walk alone can come to him, so a stop on the way cannot be blamed on a
        // newly offered scene.
        container->timelineBehaviours.clear();
        const auto walk = WalkTo({6, 2}, {"Orrin"});
        walk->EnqueueForCharacter(orrin);
        ASSERT_TRUE(walk->IsPlaying());
        // The scene's end falls within this walk. If that end stopped its former figure, he would
        // come to rest short of {6, 2} and the wait would run out.
        EXPECT_TRUE(support::StepUntil(
            [&] { return orrin->currentPoint == PointInArray{6, 2} && !orrin->IsPathNotEmpty() && !orrin->isAction; }, 20))
            << "stopped at " << orrin->currentPoint.x << "," << orrin->currentPoint.y;
        EXPECT_TRUE(support::StepUntil([&] { return !goesOn->IsPlaying() && !walk->IsPlaying(); }, 30));
    }
}

/// Only the one of a figure's tap reactions whose template has that name.
void AnswersOnlyWith(const Ref<CharacterScriptController>& figure, const std::string& name)
{
    // A new list replaces the figure's pointer. The old list is not edited, so any other holder of
    // it sees no change.
    auto list = std::make_shared<TimelineBehaviourList>();
    for (const auto& reaction : figure->onClickBehaviours->behaviours)
        if (reaction->GetTimelinePrefabName() == name)
            list->behaviours.push_back(reaction);
    // A name that matches nothing would leave the figure without an answer; the assertion returns
    // before the list is swapped in.
    ASSERT_EQ(list->behaviours.size(), 1u) << name;
    figure->onClickBehaviours = list;
}

TEST_F(Ambient, ATapWhileTheFigureStillAnswersTheLastOneLeavesItFreeForItsScenesOnceTheAnswerEnds)
{
    const auto walk = WalkTo({5, 2}, {"Orrin"});
    container->moveToBehaviours = {walk};
    AnswersOnlyWith(orrin, "OrrinTap");
    orrin->OnClick();
    const auto answer = orrin->currentBehaviour();
    ASSERT_TRUE(answer && answer->IsPlaying());
    // Half a second in, the answer must still be playing, or the second tap would not fall within
    // it.
    support::StepSeconds(0.5f);
    ASSERT_TRUE(answer->IsPlaying());
    // Tapped again, and handed the same answer by every other way in: it is held once.
    orrin->OnClick();
    answer->EnqueueForCharacter(orrin);
    orrin->EnqueueBehaviour(answer);
    // The tap and both enqueues find the answer already held. A second entry would outlast the
    // scene's end and keep him from being free.
    EXPECT_EQ(orrin->behavioursQueue.size(), 1u);

    ASSERT_TRUE(support::StepUntil([&] { return !answer->IsPlaying(); }, 10));
    EXPECT_FALSE(orrin->IsBehaviourInQueue(answer));
    // The test does not call the director here: the end of the answer itself has to bring the next
    // scene.
    EXPECT_EQ(orrin->currentBehaviour(), walk) << "the next scene follows at once";
    // The walk is Orrin's while he holds it; Bertram, asked meanwhile, is not sent on it.
    walk->EnqueueForCharacter(bertram);
    EXPECT_TRUE(bertram->IsFree());
    // The walk remembers its holder, and the refused request for Bertram must not overwrite that.
    EXPECT_EQ(walk->enqueuedCharacter, Ref<CharacterBaseScriptController>(orrin));
}

TEST_F(Ambient, ASceneForTwoWhoseSecondMemberIsGoneWhileTheFirstWaitsLetsTheFirstGo)
{
    const auto chat = ChatOf({"Orrin", "Bertram"});
    // The story has Bertram: the chat waits in his queue, and Orrin waits for him.
    bertram->SetScriptPriority(ScriptsPriority::Background);
    chat->EnqueueForCharacter(orrin);
    ASSERT_TRUE(orrin->IsBehaviourInQueue(chat));
    ASSERT_FALSE(chat->IsPlaying());
    bertram->DestroyObject(0.0f);
    support::StepSeconds(0.5f);
    // The reference reads as empty once its object is gone, which confirms that the steps above
    // were enough to remove him.
    ASSERT_FALSE(bertram);
    director->EnqueueBehavioursForFreeCharacters();
    EXPECT_FALSE(orrin->IsBehaviourInQueue(chat));
    EXPECT_TRUE(orrin->IsFree());
    // Leaving Orrin's queue is not enough: the scene must also drop its own list of members, or it
    // would still count him as taking part.
    EXPECT_TRUE(chat->currentCharacters.empty());
}

}
