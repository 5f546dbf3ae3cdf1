#include "engine/window/MainLoop.h"

#include "engine/base/Console.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/Loop.h"
#include "engine/window/StepPacer.h"
#include "engine/window/Window.h"

#include <thread>

namespace engine
{
namespace
{

/// A hold that is never let go must not keep the program from closing.
constexpr int mostStepsAfterQuit = 600;

}

void RunPaced(Window& window, const std::function<bool()>& isDone)
{
    using Clock = std::chrono::steady_clock;
    StepPacer pacer;
    for (auto last = Clock::now(); !isDone();)
    {
        window.PollEvents();
        const auto now = Clock::now();
        const int steps = pacer.StepsFor(now - std::exchange(last, now));
        if (steps == 0)
        {
            std::this_thread::sleep_for(pacer.untilNextStep());
            continue;
        }
        Loop::Step(steps);
        // A picture the same as the last is not drawn again: the loop then waits for the next step.
        Guarded("drawing", [&] { window.Present(); });
    }
}

void RunMainLoop(Window& window)
{
    RunPaced(window, [] { return Application::isQuitting(); });
    // The player has closed the game: the window goes at once, while the steps still held and the letting go of what
    // it loaded finish behind it.
    window.Hide();

    for (int step = 0; step < mostStepsAfterQuit && Application::isQuitHeld(); ++step)
        Loop::Step();
    Guarded("quitting", [] { Application::OnQuit()(); });
}

}
