/*
 * Exercises the queue of ambient scenes that a figure keeps, with a scene class that writes each
 * launch and stop to a shared journal. A scene enqueues itself on the figure, the figure launches
 * it when its turn comes, and the scene's own Stop reports back so that the next can start.
 * Pausing, fading, priorities and a global switch each interfere with that cycle, and the tests
 * check the journal and flags afterwards. The last two tests leave the queue aside and check when
 * missions and story flags make a scene relevant.
 */
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/behaviours/BaseBehaviour.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "engine/scene/SceneObject.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "support/Support.h"

namespace game
{
namespace
{

// Adds nothing of its own, so what the tests observe is the behaviour of the base class.
class Member final : public CharacterBaseScriptController
{
};

/// An ambient scene that notes what it is told, and reports its end to its figure as the real ones do.
class Scene final : public BaseBehaviour
{
public:
    // The journal is held by reference: scenes of one test write to the same list, which makes the
    // order between them visible.
    Scene(std::string label, Priority priority, std::vector<std::string>& journal)
        : label(std::move(label)), priority(priority), journal(journal)
    {
    }

    void EnqueueForCharacter(const Ref<CharacterBaseScriptController>& character) override
    {
        // Set before enqueueing, because the figure may launch the scene within that call and Stop
        // reports through this reference. The scene must be owned by a shared pointer for
        // shared_from_this to work.
        figure = character;
        figure->EnqueueBehaviour(shared_from_this());
    }
    void Launch() override
    {
        playing = true;
        journal.push_back("launch " + label);
    }
    void Stop() override
    {
        // The flag and the journal entry come before the report, since the figure may launch the
        // next scene inside it. Otherwise "launch second" would be noted ahead of "stop first".
        playing = false;
        journal.push_back("stop " + label);
        figure->OnBehaviourStop(shared_from_this());
    }
    void Pause() override { paused = true; }
    void Unpause() override { paused = false; }
    // True before the first launch as well, since it is just the opposite of playing.
    bool IsEnded() override { return !playing; }
    bool IsEnqueued() override { return figure && !playing; }
    bool IsPlaying() override { return playing; }
    int GetPriority() override { return static_cast<int>(priority); }

    std::string label;
    Priority priority;
    std::vector<std::string>& journal;
    Ref<CharacterBaseScriptController> figure;
    bool playing = false;
    bool paused = false;
};

/// Stands for a figure's disappearing.
Routine Fade(int frames)
{
    co_await Frames(frames);
}

class BehaviourQueue : public testing::Test
{
protected:
    // On a free figure the scene is already launched when this returns.
    std::shared_ptr<Scene> Give(const std::string& label, BaseBehaviour::Priority priority = BaseBehaviour::Priority::Medium)
    {
        auto scene = std::make_shared<Scene>(label, priority, journal);
        scene->EnqueueForCharacter(figure);
        return scene;
    }

    Ref<Member> figure = SceneObject::Create("Steward")->AddComponent<Member>();
    std::vector<std::string> journal;
};

TEST_F(BehaviourQueue, OnlyAHigherPriorityStopsThePlayingScene)
{
    using P = BaseBehaviour::Priority;
    struct Case
    {
        P second;
        std::vector<std::string> journal;
        std::string head;
    };
    // The first scene is Medium. High interrupts it at once, while an equal or lower priority
    // waits, so the journal then holds a single launch.
    const Case cases[] = {
        {P::High, {"launch first", "stop first", "launch second"}, "second"},
        {P::Medium, {"launch first"}, "first"},
        {P::Low, {"launch first"}, "first"},
    };
    for (const Case& c : cases)
    {
        // Stopping the previous round's scenes writes to the journal, so it is cleared after this
        // and not before.
        figure->StopAllBehaviours();
        figure->isPaused = false;
        journal.clear();
        Give("first");
        Give("second", c.second);
        EXPECT_EQ(journal, c.journal) << static_cast<int>(c.second);
        EXPECT_EQ(std::static_pointer_cast<Scene>(figure->currentBehaviour())->label, c.head);
        EXPECT_EQ(figure->lastBehaviour, figure->currentBehaviour());
    }
}

TEST_F(BehaviourQueue, EqualPrioritiesPlayInTheirOrderAndAnEmptyQueueAsksTheDirector)
{
    const auto first = Give("first");
    const auto second = Give("second");
    const auto third = Give("third");
    // Stopping the scene directly is enough: its report to the figure is what launches the second.
    first->Stop();
    EXPECT_TRUE(second->playing);
    EXPECT_FALSE(third->playing);
    second->Stop();
    EXPECT_TRUE(third->playing);

    // Starts watching just before the last stop, so the text holds what an emptied queue logs.
    // This figure was given no director, and the message shows that it was asked for one.
    support::LogWatch log;
    third->Stop();
    EXPECT_EQ(log.text, "stageDirector is null\n");
    EXPECT_EQ(figure->currentBehaviour(), nullptr);
    EXPECT_EQ(figure->lastBehaviour, nullptr);
    EXPECT_TRUE(figure->IsFree());
}

TEST_F(BehaviourQueue, APausedOrDisabledFigureIsNotFree)
{
    EXPECT_TRUE(figure->IsFree());
    figure->Pause();
    EXPECT_FALSE(figure->IsFree());
    figure->unPause();
    EXPECT_TRUE(figure->IsFree());
    figure->SetDisableBehaviours(true);
    EXPECT_FALSE(figure->IsFree());
    // Lifted again so that the queued scene is the sole reason left for not being free.
    figure->SetDisableBehaviours(false);
    Give("busy");
    EXPECT_FALSE(figure->IsFree());
}

TEST_F(BehaviourQueue, AScenesEndOnAPausedFigureLaunchesNothing)
{
    const auto first = Give("first");
    const auto second = Give("second");
    figure->Pause();
    EXPECT_TRUE(first->paused);
    // The ended scene still leaves the queue, but the pause holds back the next launch.
    first->Stop();
    EXPECT_FALSE(figure->IsBehaviourInQueue(first));
    EXPECT_FALSE(second->playing);

    figure->unPause();
    EXPECT_FALSE(second->paused);
    figure->LaunchNextBehaviour();
    EXPECT_TRUE(second->playing);
}

TEST_F(BehaviourQueue, StoppingAllEmptiesTheQueueWithoutLaunchingTheRest)
{
    const auto first = Give("first");
    const auto second = Give("second");
    figure->StopAllBehaviours();
    // The second scene is told to stop though it never launched, and no "launch second" appears
    // between the two stops.
    EXPECT_EQ(journal, (std::vector<std::string>{"launch first", "stop first", "stop second"}));
    EXPECT_EQ(figure->currentBehaviour(), nullptr);
    EXPECT_FALSE(figure->isPaused) << "a figure whose scenes a script stopped is free again once the script is over";
    figure->Pause();
    Give("third");
    figure->StopAllBehaviours();
    EXPECT_TRUE(figure->isPaused) << "and one that was paused stays so";
}

TEST_F(BehaviourQueue, APauseWaitsForTheFadeAndAnUnpauseMeanwhileCancelsIt)
{
    const auto scene = Give("scene");
    constexpr int fadeFrames = 5;

    figure->Pause();
    figure->unPause();
    EXPECT_FALSE(scene->paused);
    EXPECT_FALSE(figure->isPaused);

    // The fade has to be stored in this handle, since that is where Pause looks for a vanishing to
    // wait for.
    figure->disappearingCoroutineInstance = figure->StartCoroutine(Fade(fadeFrames));
    figure->Pause();
    // The figure counts as paused at once; its scene is paused later, when the fade has ended.
    EXPECT_TRUE(figure->isPaused);
    EXPECT_FALSE(scene->paused);
    EXPECT_TRUE(support::StepUntil([&] { return scene->paused; }, 1.0f));
    EXPECT_FALSE(figure->waitForDisappearAndPauseBehavioursCoroutineInstance);

    figure->unPause();
    figure->disappearingCoroutineInstance = figure->StartCoroutine(Fade(fadeFrames));
    figure->Pause();
    figure->unPause();
    // Ten frames for a five-frame fade, so a pause that survived the cancelling would have reached
    // the scene.
    engine::Loop::Step(2 * fadeFrames);
    EXPECT_FALSE(scene->paused);
    EXPECT_FALSE(figure->isPaused);
    EXPECT_TRUE(scene->playing);
}

TEST_F(BehaviourQueue, NothingIsQueuedWhileScenesAreSwitchedOffEverywhere)
{
    StageDirector::forceDisableBehaviours = true;
    const auto scene = Give("scene");
    EXPECT_FALSE(figure->IsBehaviourInQueue(scene));
    EXPECT_TRUE(journal.empty());
    // The switch is static and would carry over into later tests if left on.
    StageDirector::forceDisableBehaviours = false;
}

TEST(MissionGap, OpensFromTheStartMissionUntilTheEndMissionIsComplete)
{
    // A reference into the live save data, so completing a mission below is visible to the gap at
    // once.
    auto& missions = GameState::saveData().missionsSaveData().completedMissionsIdsList;
    const auto complete = [&missions](int id) { missions[id] = MissionSaveData{id, 1, true}; };
    constexpr int start = 3;
    constexpr int end = 4;
    GapInfo gap{{start}, {end}};
    EXPECT_FALSE(gap.InGap());
    complete(start);
    EXPECT_TRUE(gap.InGap());
    // Both ends must be set: the first of these stays shut although its start mission is complete.
    for (const GapInfo& halfSet : {GapInfo{{start}, {}}, GapInfo{{}, {end}}})
        EXPECT_FALSE(halfSet.InGap());
    complete(end);
    EXPECT_FALSE(gap.InGap());
}

TEST(StoryFlags, ASceneWaitsForTheFlagTheStorySetsAndStopsAtTheFlagThatEndsIt)
{
    const std::string found = "TestKeyFound";
    const std::string saved = "TestManorSaved";
    // Global variables outlive a test, so both flags are removed before and after.
    GameState::RemoveGlobalVariable(found);
    GameState::RemoveGlobalVariable(saved);
    BehavioursContainer area;
    MoveToBehaviour scene;
    scene.startFlag = found;
    scene.endFlag = saved;
    EXPECT_FALSE(area.IsBehaviourRelevant(scene)) << "before the story sets its flag";
    GameState::SetGlobalVariable(found, true);
    EXPECT_TRUE(area.IsBehaviourRelevant(scene));
    // A mission that was not completed closes the scene even though its start flag is set.
    scene.startMission = {90001};
    EXPECT_FALSE(area.IsBehaviourRelevant(scene)) << "the flag is asked besides the task, not in its place";
    // Cleared so that the end flag alone decides the last check.
    scene.startMission = {};
    GameState::SetGlobalVariable(saved, true);
    EXPECT_FALSE(area.IsBehaviourRelevant(scene)) << "once the flag that ends it is set";
    GameState::RemoveGlobalVariable(found);
    GameState::RemoveGlobalVariable(saved);
}

}
}
