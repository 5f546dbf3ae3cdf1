/*
 * Plays the mouse for a script: turning the wheel, a long left press and a right click, each on a
 * pixel given from the top left. The handlers share one path: the pixel becomes a screen point,
 * the pointer is moved there, and then buttons or scrolls are queued in Input and delivered by
 * stepping the game. Input that is queued but not delivered has no effect until a later step.
 */
#include "playtest/script/Script.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/routine/Time.h"

#include <cmath>

namespace playtest
{
namespace
{

using namespace engine;

constexpr float longestHoldSeconds = 600;
constexpr long long mostWheelSteps = 1000;

/// The mouse arrives a step before it does anything, as a real one does.
void MoveMouseTo(Script& script, Vec2 point)
{
    if (!Rect::Between({}, Screen::size()).Contains(point))
        throw CommandFailed("that is off the screen");
    Input::QueueMouseMove(point);
    script.DeliverInput();
}

void TurnWheel(Script& script, Arguments& arguments)
{
    // The pointer moves before STEPS is read, so a refused count leaves it on the new pixel.
    MoveMouseTo(script, Script::ReadScreenPoint(arguments));
    const long long steps = arguments.Integer();
    if (steps == 0 || std::abs(steps) > mostWheelSteps)
        throw CommandFailed("a wheel turns by 1 to 1000 steps, either way");
    // A notch a step, as a wheel turned by hand gives them.
    for (long long step = 0; step < std::abs(steps); ++step)
    {
        Input::QueueScroll({0, steps > 0 ? 1.0f : -1.0f});
        script.DeliverInput();
    }
}

void HoldMouse(Script& script, Arguments& arguments)
{
    MoveMouseTo(script, Script::ReadScreenPoint(arguments));
    const float seconds = arguments.Number();
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!(seconds > 0 && seconds <= longestHoldSeconds))
        throw CommandFailed("a hold lasts more than 0 and at most 600 seconds");
    Input::QueueMouseButton(MouseButton::Left, true);
    script.DeliverInput();
    // Delivering the press already took a step, hence the one taken off. If a second had 50 steps,
    // a 2 second hold would take 99 here; a tiny one still gets 1.
    script.Step(std::max(1LL, std::llround(seconds * Time::stepsPerSecond) - 1));
    Input::QueueMouseButton(MouseButton::Left, false);
    script.DeliverInput();
}

void ClickRight(Script& script, Arguments& arguments)
{
    MoveMouseTo(script, Script::ReadScreenPoint(arguments));
    Input::QueueMouseButton(MouseButton::Right, true);
    // Queued with the press before any delivery, so this code puts no step of its own between the
    // two.
    Input::QueueMouseButton(MouseButton::Right, false);
    script.DeliverInput();
}

const Commands pointerCommands{
    {"wheel", "X Y STEPS", "turns the mouse wheel over a pixel, away from the player (zoom in) for STEPS above 0", TurnWheel},
    {"hold", "X Y SECONDS", "presses the left button on a pixel, keeps it down so long and lets go: a long press", HoldMouse},
    {"rclick", "X Y", "clicks the right button on a pixel", ClickRight},
};

}
}
