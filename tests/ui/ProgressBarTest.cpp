/*
 * Runs progress bars from one count to another and checks where they end and how often they report
 * completion. CountingBar builds the parts that a template would otherwise supply and counts the
 * calls of the completion hook, while the second test uses the bare controller to show that those
 * parts are optional.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "support/Support.h"
#include "ui/widgets/ProgressBarController.h"

namespace game
{
namespace
{

class CountingBar final : public ProgressBarController
{
public:
    void OnWake() override
    {
        ProgressBarController::OnWake();
        progressParticle = Owner().AddComponent<ParticleSystem>();
        fillPart = SceneObject::Create("Fill", OwnerRef())->AddComponent<Image>();
    }

    int completions = 0;

protected:
    void AfterProgressbarCompleted() override { ++completions; }
};

TEST(ProgressBar, ARunThatFillsTheBarCallsItsCompletionOnceHoweverFewItsFrames)
{
    struct Run
    {
        float from, to, seconds;
        int completions;
    };
    // A bar is full at 100. The run from 0 to 150 completes once and keeps its 150 unclamped, even
    // with no time to run in, while 40 to 90 must leave the counter at 0.
    for (const Run& run : {Run{40, 100, 1.4f, 1}, Run{0, 100, 0.05f, 1}, Run{0, 150, 0.0f, 1}, Run{40, 90, 1.4f, 0}})
    {
        const auto bar = SceneObject::Create("Bar")->AddComponent<CountingBar>();
        bar->progressCount = run.from;
        bar->timeAnimation = run.seconds;
        bar->LaunchProgressAnimation(run.to, false);
        support::StepSeconds(run.seconds + 0.5f);
        EXPECT_EQ(bar->completions, run.completions) << run.from << " to " << run.to << " in " << run.seconds << " s";
        EXPECT_EQ(bar->progressCount, run.to);
        Destroy(bar->OwnerRef());
    }
}

/// A bar made without its fill part or its sparkles grows, finishes and fades all the same.
TEST(ProgressBar, ABarWithoutItsFillPartOrSparklesGrowsAndFinishes)
{
    for (const bool finish : {false, true})
    {
        const auto bar = SceneObject::Create("Bar")->AddComponent<ProgressBarController>();
        bar->timeAnimation = 0.3f;
        bar->LaunchProgressAnimation(80, finish);
        support::StepSeconds(1.5f);
        // A run launched with finish set ends with its count back at 0; otherwise the 80 it
        // reached stays.
        EXPECT_EQ(bar->progressCount, finish ? 0.0f : 80.0f);
        Destroy(bar->OwnerRef());
    }
}

}
}
