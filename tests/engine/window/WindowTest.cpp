/*
 * Checks how time becomes steps, how the main loop runs and ends, where a window opens and what
 * stays behind once it closes. The pacer and the fitting of a place are tested as plain
 * calculations with given numbers, while the loop and the window run for real on SDL's off-screen
 * driver. Steps are driven by subscribing to the end of a step, and the loop returns once a quit
 * goes through. Preferences and environment variables outlive a test, so the tests that lean on
 * them set them up and clear them again.
 */
#include "engine/window/Window.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/window/MainLoop.h"
#include "engine/window/StepPacer.h"
#include "engine/window/WindowPlace.h"
#include "support/Support.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

namespace engine
{

TEST(StepPacer, MakesSixtyStepsASecondOnAnyDisplayAndForgivesAStall)
{
    for (const int hertz : {30, 60, 75, 144})
    {
        StepPacer pacer;
        int steps = 0;
        // Feeds one second in equal frames. At 75 Hz a frame is worth 0.8 of a step, so a frame
        // may make none, and the remainders have to be carried over for 75 * 0.8 to come to 60.
        for (int frame = 0; frame < hertz; ++frame)
            steps += pacer.StepsFor(StepPacer::Seconds(1.0 / hertz));
        EXPECT_EQ(steps, 60) << hertz;
        // Ten seconds would be 600 steps; the pacer makes its most for one frame and drops the
        // rest, so the ordinary frame after it makes one step again.
        EXPECT_EQ(pacer.StepsFor(std::chrono::seconds(10)), StepPacer::mostStepsPerFrame);
        EXPECT_EQ(pacer.StepsFor(StepPacer::step), 1);
    }
}

TEST(MainLoop, StepsOnAfterAQuitUntilItsHoldIsLetGo)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window("Test");
    // While this is held, a quit that is asked for does not go through; setting it to null lets
    // go.
    auto hold = Application::HoldQuit();
    int steps = 0;
    int stepsAtQuit = 0;
    const auto stepping = Loop::On(Loop::Stage::EndOfStep).Subscribe([&] {
        // Asked for at the end of every step from the first on, so the loop has to run through 19
        // refused quits before the hold goes at step 20.
        Application::Quit();
        if (++steps == 20)
            hold = nullptr;
    });
    const auto quitting = Application::OnQuit().Subscribe([&] { stepsAtQuit = steps; });
    RunMainLoop(window);
    EXPECT_EQ(stepsAtQuit, 20);
}

TEST(MainLoop, TellsTheFramesShownOnceASecondWhereTheEnvironmentNamesAFile)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const TemporaryDirectory folder;
    const auto file = folder.path() / "frames-shown";
    // Named before the loop starts and taken away after it, so that later loops in this process
    // write no such file.
    setenv("LUMENFOLD_FRAMES_SHOWN", file.c_str(), 1);
    Window window("Test");
    const auto started = std::chrono::steady_clock::now();
    const std::uint64_t shownBefore = Screen::framesShown();
    // Some seventy steps of real time: the second telling comes a second after the first.
    int steps = 0;
    // Seventy steps at sixty a second take about 1.17 seconds, enough to pass the one-second mark
    // once.
    const auto stepping = Loop::On(Loop::Stage::EndOfStep).Subscribe([&] {
        if (++steps == 70)
            Application::Quit();
    });
    RunMainLoop(window);
    unsetenv("LUMENFOLD_FRAMES_SHOWN");
    const auto told = Files::Read(file);
    ASSERT_TRUE(told.has_value());
    std::istringstream line(*told);
    std::uint64_t frames = 0;
    double seconds = 0;
    // The file holds the count of frames and then the time in seconds.
    ASSERT_TRUE(line >> frames >> seconds) << *told;
    EXPECT_GE(frames, shownBefore);
    EXPECT_LE(frames, Screen::framesShown());
    // The time told is compared on the steady clock, counted from that clock's own start. Since
    // the first pair in the file is read, a time at least a second after the start shows that the
    // second telling replaced the first.
    const double startedAt = std::chrono::duration<double>(started.time_since_epoch()).count();
    EXPECT_GE(seconds, startedAt + 1.0) << "told again a second on";
    EXPECT_LE(seconds, std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

TEST(WindowPlace, TheWindowOpensWhereItWasLeftWhileThatStillFitsAScreen)
{
    // Two screens side by side: x 0 to 1920 with 1040 usable rows, and x 1920 to 3200 with 1024.
    const std::vector<ScreenArea> screens{{{0, 0}, {1920, 1040}}, {{1920, 0}, {1280, 1024}}};
    const WindowPlace first;
    // Each case pairs the place that was kept with the one to open at. On the second screen 2000 +
    // 1024 = 3024 still fits below 3200. A window 1600 wide at 400 ends at 2000, past the first
    // screen, and so loses its corner. One 1080 high fits neither screen's height, so even its
    // size is given up.
    const std::pair<std::optional<WindowPlace>, WindowPlace> cases[] = {
        {std::nullopt, first},
        {WindowPlace{{1600, 900}, Vec2i{100, 60}}, WindowPlace{{1600, 900}, Vec2i{100, 60}}},
        // On the second screen.
        {WindowPlace{{1024, 768}, Vec2i{2000, 100}}, WindowPlace{{1024, 768}, Vec2i{2000, 100}}},
        // Its screen is gone, or the system told no corner: its size, centred.
        {WindowPlace{{1024, 768}, Vec2i{3400, 100}}, WindowPlace{{1024, 768}, std::nullopt}},
        {WindowPlace{{1600, 900}, Vec2i{400, 300}}, WindowPlace{{1600, 900}, std::nullopt}},
        {WindowPlace{{1024, 768}, std::nullopt}, WindowPlace{{1024, 768}, std::nullopt}},
        // Larger than any screen now, or smaller than a window may be: the first size.
        {WindowPlace{{2560, 1440}, Vec2i{0, 0}}, first},
        {WindowPlace{{1920, 1080}, std::nullopt}, first},
        {WindowPlace{{300, 200}, Vec2i{0, 0}}, first},
    };
    for (const auto& [kept, opened] : cases)
        EXPECT_EQ(FittedPlace(kept, screens), opened) << (kept ? kept->size.x : 0) << "x" << (kept ? kept->size.y : 0);
    EXPECT_EQ(FittedPlace(WindowPlace{{1024, 768}, std::nullopt}, {}), first) << "no screen known";
}

TEST(WindowPlace, OutlivesARestartInThePreferences)
{
    // Preferences last beyond a test, so the first reading is of an empty store.
    Preferences::DeleteAll();
    EXPECT_EQ(KeptWindowPlace(), std::nullopt);
    KeepWindowPlace({{1500, 840}, Vec2i{40, 30}});
    EXPECT_EQ(KeptWindowPlace(), (WindowPlace{{1500, 840}, Vec2i{40, 30}}));
    KeepWindowPlace({{1100, 800}, std::nullopt});
    EXPECT_EQ(KeptWindowPlace(), (WindowPlace{{1100, 800}, std::nullopt})) << "an old corner is not kept with a new size";

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window("Test", WindowPlace{{800, 600}, std::nullopt});
    Vec2i size;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &size.x, &size.y);
    EXPECT_EQ(size, Vec2i(800, 600));
    // The window notes its new size when the event is polled, so place() is read after PollEvents.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 700);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_PushEvent(&event);
    window.PollEvents();
    EXPECT_EQ(window.place(), (WindowPlace{{1000, 700}, std::nullopt}));
    Preferences::DeleteAll();
}

/// Reading the screen without a window draws in a context of its own, which a window's opening made no longer current.
using ReadingWithoutAWindow = Stage;

TEST_F(ReadingWithoutAWindow, DrawsAgainOnceAWindowHasComeAndGone)
{
    Square(red);
    EXPECT_THAT(At(0, 0), Shows(red)) << "before any window";
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Lives to the end of these braces; closing it there is what the last check depends on.
        const Window window("Test");
        EXPECT_THAT(At(0, 0), Shows(red)) << "by the window's device";
    }
    // In front of the red square, so that a picture left from before would still show red.
    Square(green, {0, 0, -1});
    EXPECT_THAT(At(0, 0), Shows(green)) << "without a window again";
}

}
