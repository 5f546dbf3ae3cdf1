#include "engine/window/MainLoop.h"

#include "engine/base/Console.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Screen.h"
#include "engine/scene/Loop.h"
#include "engine/window/StepPacer.h"
#include "engine/window/Window.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace engine
{
namespace
{

/// A hold that is never let go must not keep the program from closing.
constexpr int mostStepsAfterQuit = 600;

/// Where the game tells a tester's script how many frames its window has drawn, when the environment names a file: once a
/// second, the frames shown so far and the seconds of the steady clock, so that two readings give the frames drawn a
/// second between them however many steps the machine's load let through.
class FramesShownReport
{
public:
    FramesShownReport()
    {
        if (const char* named = std::getenv("LUMENFOLD_FRAMES_SHOWN"); named && *named)
            file = named;
    }

    void Write()
    {
        if (file.empty())
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now < next)
            return;
        next = now + std::chrono::seconds(1);
        const double seconds = std::chrono::duration<double>(now.time_since_epoch()).count();
        Guarded("telling the frames shown", [&] {
            Files::WriteAtomically(file, std::to_string(Screen::framesShown()) + " " + std::to_string(seconds) + "\n",
                                   Files::Durability::Lazy);
        });
    }

private:
    std::filesystem::path file;
    std::chrono::steady_clock::time_point next;
};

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
    FramesShownReport report;
    RunPaced(window, [&report] {
        report.Write();
        return Application::isQuitting();
    });
    // The player has closed the game: the window goes at once, while the steps still held and the letting go of what
    // it loaded finish behind it.
    window.Hide();

    for (int step = 0; step < mostStepsAfterQuit && Application::isQuitHeld(); ++step)
        Loop::Step();
    Guarded("quitting", [] { Application::OnQuit()(); });
}

}
