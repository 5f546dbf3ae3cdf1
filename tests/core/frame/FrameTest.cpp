/*
 * Runs the update, coroutine, flag, delay, event, thread and log services and checks their state
 * after set frames or seconds. Worker serves as observer, listener and coroutine host, and Await
 * wraps an awaitable in a Routine. Many cases cut something short, by destroying its host,
 * replacing it or letting it time out, and then count the callbacks. Where work waits for a frame,
 * the order of requests and steps is part of the check.
 */
#include "core/flags/Delays.h"
#include "core/flags/SimpleAnimation.h"
#include "core/frame/CoroutineLauncher.h"
#include "core/frame/CoroutineManager.h"
#include "core/frame/UpdateManager.h"
#include "core/frame/Waits.h"
#include "core/log/Logger.h"
#include "core/services/EventManager.h"
#include "core/services/ThreadFunctions.h"
#include "engine/base/Fault.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "support/Support.h"

#include <thread>

namespace game
{
namespace
{

using testing::HasSubstr;

// The name log is shared by all workers, so a test has to empty it between frames to see who was
// called in each; the other fields belong to one worker.
struct Worker final : CustomSceneBehaviour, IObserverModified<int>
{
    static Ref<Worker> Make(const std::string& name = "Worker") { return SceneObject::Create(name)->AddComponent<Worker>(); }

    void UpdateByObservable(int /*key*/, float deltaTime) override
    {
        called += Owner().Name();
        lastDelta = deltaTime;
    }

    void Hear(const std::any& /*argument*/) { ++heardOne; }
    void HearOnce(const EventManager::EventArguments& arguments)
    {
        heardMany += static_cast<int>(arguments.size());
        // Leaves from inside its own call, so the event must bear losing a listener while it is
        // being invoked.
        EventManager::RemoveListenerArgs("Talk", this, &Worker::HearOnce);
    }

    static inline std::string called;
    float lastDelta = 0.0f;
    int heardOne = 0;
    int heardMany = 0;
};

// Takes its argument by value so that it lives in the coroutine's frame; a reference to a
// temporary would dangle once the routine is suspended.
template <class Awaited>
Routine Await(Awaited awaited)
{
    co_await std::move(awaited);
}

TEST(UpdateManager, RunsOneSliceAFrameWithTheTimeSinceTheLastCall)
{
    std::vector<Ref<Worker>> workers;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"})
    {
        UpdateManager::instance()->AddObserver(workers.emplace_back(Worker::Make(name)).Get(), 2);
        // The second add of the same observer changes nothing: each name turns up once in its
        // slice below.
        UpdateManager::instance()->AddObserver(workers.back().Get(), 2);
    }
    // Seven observers are spread over three slices, abc, de and fg, so the fourth frame comes
    // round to de again. That is why d, at index 3, is given the time of three frames and not of
    // one.
    for (const char* slice : {"de", "fg", "abc", "de"})
    {
        Loop::Step();
        EXPECT_EQ(std::exchange(Worker::called, ""), slice);
    }
    EXPECT_FLOAT_EQ(workers[3]->lastDelta, 3 * Time::Delta());

    Scenes::LoadEmpty("Next");
    Loop::Step(3);
    EXPECT_EQ(UpdateManager::instance()->ObserverCount(2), 0) << "observers that never left went with their scene";
}

TEST(TrackedCoroutine, EndsWithItsHostAndThenRunsItsCallbacks)
{
    const auto worker = Worker::Make();
    const TrackedCoroutine routine = worker->StartCoroutine(Await(Seconds(9.0f)), "nap");
    const TrackedCoroutine waiter = CoroutineManager::StartRoutine(Await(routine));
    int calls = 0;
    routine.OnStop([&calls] { calls += 1; });
    // OnStop returns a handle that takes the callback off again. Had the removal failed, calls
    // would end at 11 instead of 1.
    routine.RemoveOnStop(routine.OnStop([&calls] { calls += 10; }));
    EXPECT_THAT(routine.GetName(), HasSubstr("| nap (1)"));

    DestroyImmediate(worker);
    EXPECT_TRUE(routine.objectDestroyed());
    // The routine is over as soon as its host is gone, but the one waiting for it needs frames to
    // notice.
    EXPECT_TRUE(waiter.keepWaiting());
    Loop::Step(2);
    EXPECT_FALSE(waiter.keepWaiting());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(CoroutineManager::SceneObjectsCoroutines.empty());
}

TEST(Waits, CanBeBrokenOffReplacedOrSkipped)
{
    const auto worker = Worker::Make();
    const TrackedWaitUntil never(worker, [] { return false; });
    LocalCoroutineManager launcher(worker);
    const RoutineHandle stopped = launcher.Start(Await(never));
    const RoutineHandle replaced = launcher.Start("fade", Await(Seconds(9.0f)));
    // Starting under a name already in use stops the earlier routine, so only the half-second wait
    // is left under "fade". Its status function never returns true, which leaves the time to end
    // it.
    const RoutineHandle timed = launcher.Start("fade", Await(WaitForSecondsOrStatus(0.5f, [] { return false; })));
    never.Stop();
    Loop::Step();
    EXPECT_FALSE(stopped.IsRunning() || replaced.IsRunning());
    EXPECT_TRUE(timed.IsRunning());
    support::StepSeconds(0.5f);
    EXPECT_FALSE(timed.IsRunning());
    // Both the outer routine and the nine-second wait nested in it run here with no frame stepped.
    CoroutinesFunctions::StartCoroutineSync(Await(Await(Seconds(9.0f))));
}

TEST(SimpleFlag, DropsHoldsByHolderByDestructionAndByTimeout)
{
    const support::LogWatch log;
    const auto a = Worker::Make();
    const auto b = Worker::Make();
    int changes = 0;
    SimpleFlag<Worker> flag("busy");
    flag.SetTimeout(3.0f).SetStatusChangeAction([&changes](auto&) { ++changes; });
    for (const auto& holder : {a, a, b})
        flag.Set(holder);
    // One Unset clears a although it was set twice, leaving b as the only holder.
    flag.Unset(a);
    EXPECT_EQ(flag.itemsCount(), 1);
    DestroyImmediate(b);
    flag.Update(0.1f);
    // One change when the first hold was set and one when the last was dropped; the holds in
    // between do not count.
    EXPECT_EQ(changes, 2);

    flag.Set(a);
    // 2.9 seconds stay under the timeout of 3, and the next 0.2 bring the total to 3.1 and drop
    // the hold.
    flag.Update(2.9f);
    EXPECT_TRUE(flag);
    flag.Update(0.2f);
    EXPECT_FALSE(flag);
    EXPECT_EQ(log.text, "busy: host is null\nbusy timeout happened\n");
}

TEST(SimpleAnimation, RunsItsFinallyActionsOnceHoweverItEnds)
{
    const auto worker = Worker::Make();
    int finals = 0;
    const auto play = [&](Routine routine) {
        return std::make_shared<SimpleAnimation>(std::move(routine), worker)
            ->AddFinallyAction([&finals](auto&) { ++finals; })
            ->Play();
    };
    // A routine that is already done finishes within Play, so its action has run before any frame.
    play(Routine::Done());
    EXPECT_EQ(finals, 1);
    SimpleFlag<CustomSceneBehaviour> animated;
    animated.Set(play(Await(Seconds(9.0f))));
    // Dropping the hold stops the animation, which runs its action long before the nine seconds
    // are up.
    animated.UnsetAll();
    EXPECT_EQ(finals, 2);
    play(Await(Frames(2)));
    Loop::Step(5);
    EXPECT_EQ(finals, 3);
}

TEST(SimpleAnimation, LetsGoOfItselfWhenItsSceneGoesMidPlay)
{
    std::weak_ptr<SimpleAnimation> left;
    {
        const ScratchScene scratch;
        // Declared after the scene, this pointer is released before the scene is torn down, so
        // only what the playing animation holds of itself could keep it alive.
        const auto animation = std::make_shared<SimpleAnimation>(Await(Seconds(9.0f)), Worker::Make())->Play();
        EXPECT_TRUE(animation->keepWaiting());
        left = animation;
    }
    EXPECT_TRUE(left.expired());
}

TEST(Delays, CountFromTheLastRequest)
{
    int repeats = 0;
    int uploads = 0;
    CumulativeDelay delay(Worker::Make(), 4.0f, [&repeats] { ++repeats; });
    CooldownAction cooldown(5.0f, [&uploads] { ++uploads; });
    // Requests come at 0, 3 and 6 seconds, and each restarts both waits, so nothing has run at 9.
    // At 11.2 the last request is 5.2 seconds old, past both 4 and 5. The delay then runs once per
    // request, the cooldown once for all three.
    for (int request = 0; request < 3; ++request)
    {
        delay.Start();
        cooldown.IncrementRequests();
        support::StepSeconds(3.0f);
    }
    EXPECT_EQ(repeats + uploads, 0);
    support::StepSeconds(2.2f);
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(uploads, 1);
}

TEST(EventManager, KeepsKindsApartAndRemovesByIdentity)
{
    const auto a = Worker::Make();
    const auto b = Worker::Make();
    for (const auto& worker : {a, a, b})
        EventManager::AddListener("Talk", worker.Get(), &Worker::Hear);
    EventManager::AddListenerArgs("Talk", a.Get(), &Worker::HearOnce);
    // Takes off one registration: a was added twice and still hears as often as b.
    EventManager::RemoveListener("Talk", a.Get(), &Worker::Hear);

    EventManager::Invoke("Talk", std::any());
    EventManager::Invoke("Talk", 1, 2);
    EventManager::Invoke("Talk", 1, 2, 3);
    EventManager::Invoke("Talk", std::any(1));
    EXPECT_EQ(a->heardOne, 1);
    EXPECT_EQ(b->heardOne, 1);
    // The call with two arguments adds 2 and removes the listener, so the one with three adds
    // nothing; otherwise this would be 5.
    EXPECT_EQ(a->heardMany, 2);
}

TEST(ThreadFunctions, RunsActionsOfOtherThreadsInTheNextFrame)
{
    ThreadFunctions::Instantiate();
    std::thread::id ranOn;
    std::thread([&ranOn] {
        // The inner call is made while the outer action runs on the loop's thread, and one step is
        // enough for both. The join makes sure the outer one is queued before that step.
        ThreadFunctions::Perform([&ranOn] { ThreadFunctions::Perform([&ranOn] { ranOn = std::this_thread::get_id(); }); });
    }).join();
    Loop::Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(Logger, AnExceptionWritesTheWarningsOfThisRunToTheFile)
{
    const support::LogWatch log;
    const auto file = Application::persistentDataPath() / "log.txt";
    Files::WriteAtomically(file, "last run");
    Logger::Log("chatter");
    Logger::LogWarning("low oil", "lamp");
    // Logging has removed the last run's file, and a warning alone does not write a new one.
    EXPECT_FALSE(Files::Read(file));

    // Guarded keeps the fault from leaving the test, and its report brings the held warning into
    // the file ahead of the exception. The plain message is left out.
    Guarded("test", [] { throw Fault("burnt"); });
    EXPECT_THAT(Files::Read(file).value_or(""),
                testing::AllOf(testing::StartsWith("/// File created at "), HasSubstr("] [lamp] low oil\n[Exception] ["),
                               HasSubstr("burnt"), testing::Not(HasSubstr("chatter"))));
}

}
}
