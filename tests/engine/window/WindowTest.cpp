#include "engine/window/Window.h"
#include "engine/platform/Application.h"
#include "engine/render/Stage.h"
#include "engine/window/MainLoop.h"
#include "engine/window/StepPacer.h"
#include "support/Support.h"

#include <cstdlib>

namespace engine
{

TEST(StepPacer, MakesSixtyStepsASecondOnAnyDisplayAndForgivesAStall)
{
    for (const int hertz : {30, 60, 75, 144})
    {
        StepPacer pacer;
        int steps = 0;
        for (int frame = 0; frame < hertz; ++frame)
            steps += pacer.StepsFor(StepPacer::Seconds(1.0 / hertz));
        EXPECT_EQ(steps, 60) << hertz;
        EXPECT_EQ(pacer.StepsFor(std::chrono::seconds(10)), StepPacer::mostStepsPerFrame);
        EXPECT_EQ(pacer.StepsFor(StepPacer::step), 1);
    }
}

TEST(MainLoop, StepsOnAfterAQuitUntilItsHoldIsLetGo)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window("Test");
    auto hold = Application::HoldQuit();
    int steps = 0;
    int stepsAtQuit = 0;
    const auto stepping = Loop::On(Loop::Stage::EndOfStep).Subscribe([&] {
        Application::Quit();
        if (++steps == 20)
            hold = nullptr;
    });
    const auto quitting = Application::OnQuit().Subscribe([&] { stepsAtQuit = steps; });
    RunMainLoop(window);
    EXPECT_EQ(stepsAtQuit, 20);
}

/// Reading the screen without a window draws in a context of its own, which a window's opening made no longer current.
using ReadingWithoutAWindow = Stage;

TEST_F(ReadingWithoutAWindow, DrawsAgainOnceAWindowHasComeAndGone)
{
    Square(red);
    EXPECT_THAT(At(0, 0), Shows(red)) << "before any window";
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const Window window("Test");
        EXPECT_THAT(At(0, 0), Shows(red)) << "by the window's device";
    }
    Square(green, {0, 0, -1});
    EXPECT_THAT(At(0, 0), Shows(green)) << "without a window again";
}

}
