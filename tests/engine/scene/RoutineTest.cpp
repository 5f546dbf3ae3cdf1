/*
 * Pins down when a routine runs, waits and ends: small coroutines are started on hosts, the loop
 * is stepped, and the words left in the story are compared. Words told after a wait show who
 * resumed and in what order, and a local's destructor shows when a coroutine's frame was freed.
 * StepsFor instead measures what a wait costs in steps.
 */
#include "engine/scene/Probe.h"

namespace probes
{
namespace
{

struct TellsItsEnd
{
    ~TellsItsEnd() { Story::Add("freed"); }
};

// The awaited thing is taken by value, so it lives in the coroutine's own frame for the whole
// wait. The word is told only if the wait ends without a fault and the routine is not stopped.
template <class Awaited>
Routine Then(Awaited awaited, std::string word)
{
    co_await std::move(awaited);
    Story::Add(word);
}

Routine HoldALocal()
{
    // The wait is far longer than the tests step for, so "freed" means that the routine was ended
    // from outside.
    const TellsItsEnd local;
    co_await Seconds(100.0f);
}

Routine Fail()
{
    co_await NextFrame();
    throw Fault("broken");
}

Routine DestroyOwnHost(Ref<Host> host)
{
    const TellsItsEnd local;
    DestroyImmediate(host->OwnerRef());
    Story::Add("on");
    co_await NextFrame();
    Story::Add("never");
}

Routine StartAnother(Ref<Host> host)
{
    // This routine belongs to the host by itself, while the one awaited below is nested in its
    // caller, so stopping the caller ends only the nested one.
    host->StartCoroutine(Then(Frames(2), "started"));
    co_await HoldALocal();
}

Routine TellAsItGoes()
{
    Story::Add("outer");
    co_await Then(Routine::Done(), "inner");
    co_await Frames(0);
    Story::Add("unwaited");
    co_await NextFrame();
    Story::Add("later");
}

Routine FailAtOnce()
{
    throw Fault("broken at once");
    // This makes the function a coroutine. Without it the fault would be thrown by the call
    // itself, before StartCoroutine is entered.
    co_return;
}

template <class Awaited>
int StepsFor(Awaited awaited)
{
    const RoutineHandle handle = Make()->StartCoroutine(Then(std::move(awaited), ""));
    int steps = 0;
    // The cap ends the count for a wait that never finishes, as Seconds does at scale zero, where
    // the result is 1000.
    for (; handle.IsRunning() && steps < 1000; ++steps)
        Loop::Step();
    return steps;
}

TEST(Routine, EachWaitCostsItsFrames)
{
    EXPECT_EQ(StepsFor(Routine::Done()), 0);
    EXPECT_EQ(StepsFor(Until([] { return true; })), 0);
    EXPECT_EQ(StepsFor(Make()->StartCoroutine(Routine::Done())), 0);
    EXPECT_EQ(StepsFor(RoutineHandle()), 1);
    EXPECT_EQ(StepsFor(Routine()), 1);
    EXPECT_EQ(StepsFor(Seconds(0.0f)), 1);
    EXPECT_EQ(StepsFor(Seconds(0.1f)), 6);
    // Nesting adds no frames of its own: three frames inside two more routines still cost three
    // steps.
    EXPECT_EQ(StepsFor(Then(Then(Frames(3), ""), "")), 3);
    Time::SetScale(0.0f);
    EXPECT_EQ(StepsFor(RealSeconds(0.5f)), 30);
    EXPECT_EQ(StepsFor(Seconds(0.5f)), 1000);
}

TEST(Routine, StartingRunsItAndWhatItNestsToTheFirstRealWaitInsideTheCall)
{
    const support::LogWatch log;
    const auto host = Make();
    const RoutineHandle handle = host->StartCoroutine(TellAsItGoes());
    EXPECT_EQ(Story::Take(), "outer inner unwaited");
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_FALSE(host->StartCoroutine(FailAtOnce()).IsRunning());
    EXPECT_EQ(log.exceptions, 1) << "the fault is logged, and the caller goes on";
    Loop::Step();
    EXPECT_EQ(Story::Take(), "later");
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, StoppingEndsWhatItNestsButNotWhatItStartedAndItsWaitersGoOnAtTheirNextPoll)
{
    const auto host = Make();
    const RoutineHandle handle = host->StartCoroutine(StartAnother(host));
    Make()->StartCoroutine(Then(handle, "waiter"));
    handle.Stop();
    EXPECT_EQ(Story::Take(), "freed");
    EXPECT_FALSE(handle.IsRunning());
    Loop::Step();
    EXPECT_EQ(Story::Take(), "waiter");
    Loop::Step();
    EXPECT_EQ(Story::Take(), "started");
}

TEST(Time, TheScaleStretchesEachStepUpToFiftyAndAtNothingStepsGoOn)
{
    Time::SetScale(80.0f);
    EXPECT_EQ(Time::Scale(), Time::maxScale);
    // The scale of 80 was cut to 50, so each step adds 50/60 of a second and 50 seconds take 60
    // steps.
    EXPECT_EQ(StepsFor(Seconds(50.0f)), 60) << "the scale multiplies the step's delta, not the number of steps";
    EXPECT_FLOAT_EQ(Time::Delta(), 50.0f / 60.0f);

    Time::SetScale(0.0f);
    const auto host = Make();
    host->StartCoroutine(host->CountFor(10));
    const float now = Time::Now();
    const float unscaled = Time::Unscaled();
    Loop::Step(10);
    EXPECT_EQ(host->count, 10);
    EXPECT_EQ(Time::Now(), now);
    EXPECT_FLOAT_EQ(Time::Unscaled(), unscaled + 10.0f / 60.0f);
}

TEST(Routine, ADirectWaiterGoesOnBeforeAnythingThatPolls)
{
    const auto host = Make();
    const RoutineHandle first = host->StartCoroutine(Then(NextFrame(), "first"));
    host->StartCoroutine(Then(Until([first] { return !first.IsRunning(); }), "polled"));
    // This one starts after the polling routine yet goes on before it, because the end of the
    // first resumes its direct waiter at once.
    host->StartCoroutine(Then(first, "joined"));
    Loop::Step();
    EXPECT_EQ(Story::Take(), "first joined polled");
}

TEST(Routine, EndsWithItsHostAndItsWaitersResumeLater)
{
    const auto host = Make();
    const RoutineHandle handle = host->StartCoroutine(Then(HoldALocal(), "never"));
    Make()->StartCoroutine(Then(handle, "waiter"));
    host->Owner().SetActive(false);
    EXPECT_EQ(Story::Take(), "freed");
    Loop::Step();
    EXPECT_EQ(Story::Take(), "waiter");

    // An inactive host does not run even a routine that has nothing to wait for.
    EXPECT_FALSE(host->StartCoroutine(Then(Routine::Done(), "never")).IsRunning());
    EXPECT_EQ(Story::Take(), "");
}

TEST(Routine, OneThatDestroysItsHostRunsOnToItsNextWait)
{
    const auto host = Make();
    host->StartCoroutine(DestroyOwnHost(host));
    Loop::Step(2);
    EXPECT_EQ(Story::Take(), "on freed");
}

TEST(Routine, AFaultEndsItsParentsAndFreesItsWaiters)
{
    const support::LogWatch log;
    const auto host = Make();
    host->StartCoroutine(Then(host->StartCoroutine(Then(Fail(), "never")), "waiter"));
    // The frame check comes first so that the empty reference is not touched while the frame
    // counter is zero; its fault then arises from a poll inside a step and is the second one
    // logged.
    host->StartCoroutine(Then(Until([] { return Time::Frame() > 0 && Ref<Host>()->count == 0; }), "never"));
    Loop::Step(3);
    EXPECT_EQ(Story::Take(), "waiter");
    EXPECT_EQ(log.exceptions, 2);
}

TEST(Routine, AMemberKeepsItsObjectsMemoryPastAnUnload)
{
    const auto lasting = Make();
    KeepAcrossScenes(lasting->OwnerRef());
    // The routine runs on the lasting host but is a member of another, whose memory must outlive
    // its scene until the fifth frame has been counted.
    lasting->StartCoroutine(Make()->CountFor(5));
    Scenes::LoadEmpty("Next");
    Loop::Step(4);
    EXPECT_EQ(Host::freed, 0);
    Loop::Step();
    EXPECT_EQ(Host::freed, 1);
}

}
}
