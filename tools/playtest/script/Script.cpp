/*
 * Runs a script line by line and gives the commands their means of playing the game. Each line is
 * split into a command name and arguments, the command is looked up and run, and a thrown
 * exception becomes the failure text that ends the run. Commands advance the game through Step,
 * which also turns an exception logged by the engine into a failure. Mouse input is queued first
 * and then delivered by stepping.
 */
#include "playtest/script/Script.h"

#include "map/LocationMapController.h"

#include "engine/base/Console.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/routine/Time.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

#include <fmt/format.h>

#include <iostream>
#include <sstream>

namespace playtest
{

using namespace engine;

Script::Script() : Script(std::cout) {}

Script::Script(std::ostream& output) : out(output)
{
    // The map's lessons would hold its buttons for their own steps: a script asks for them with "tutorials on".
    game::LocationMapController::forceDisableTutorial = true;
}

bool Script::Run(std::string_view text)
{
    std::istringstream lines{std::string(text)};
    return Run(lines);
}

bool Script::Run(std::istream& lines)
{
    failure.clear();
    // The baseline for the whole run: exceptions logged before it do not count against the script.
    exceptionsBefore = Console::ExceptionCount();
    int number = 1;
    // The failure is tested before the next line is read, so after a failed line nothing more is
    // taken from the stream. The number counts blank and comment lines too, so it matches the line
    // in the script.
    for (std::string line; failure.empty() && std::getline(lines, line); ++number)
    {
        try
        {
            RunLine(line);
        }
        catch (const std::exception& problem)
        {
            failure = fmt::format("line {}: {}: {}", number, line, problem.what());
        }
        out.flush();
    }
    return failure.empty();
}

void Script::RunLine(std::string_view line)
{
    Arguments arguments(line);
    // A blank line is given the name "#" and so is skipped like a comment.
    const std::string name = arguments.empty() ? "#" : arguments.Word();
    if (name.starts_with('#'))
        return;
    const Command* command = Commands::Find(name);
    if (!command)
        throw CommandFailed("there is no such command");

    command->run(*this, arguments);
    // Known only after the command has read what it wants, so a line with surplus arguments fails
    // although its command has already acted.
    if (!arguments.empty())
        throw CommandFailed(fmt::format("too many arguments for \"{} {}\"", name, command->usage));
    FailOnLoggedException();
}

void Script::FailOnLoggedException() const
{
    if (Console::ExceptionCount() != exceptionsBefore)
        throw CommandFailed("an exception was logged");
}

// Checks after every frame, so a long wait ends at the frame that logged the exception. Zero or
// fewer frames do nothing.
void Script::Step(long long frames)
{
    for (; frames > 0; --frames)
    {
        Loop::Step();
        FailOnLoggedException();
    }
}

void Script::StepUntil(const std::function<bool()>& condition, const std::string& awaited, int seconds)
{
    // The condition is tested before any step, so one that already holds costs no time. With 50
    // steps a second, a 1 second wait would take at most 50 steps and test 51 times before giving
    // up.
    for (int left = seconds * Time::stepsPerSecond; !condition(); --left)
    {
        if (left <= 0)
            throw CommandFailed(fmt::format("waited {} s in vain for {}", seconds, awaited));
        Step();
    }
}

Ref<SceneObject> Script::Find(const std::string& path) const
{
    const auto object = FindObject(path);
    if (!object)
        throw CommandFailed("no active object's path ends so");
    return object;
}

Vec2 Script::ScreenPointOf(const SceneObject& object) const
{
    const auto rect = object.GetComponent<RectTransform>();
    // A UI element is aimed at by the middle of its rectangle, since its position is that of its
    // pivot, which may lie on an edge.
    const Vec3 center = rect ? object.TransformPoint(Vec3(rect->rect().Center(), 0.0f)) : object.Position();
    if (const auto canvas = object.GetComponentInParent<Canvas>())
        return canvas->WorldToScreen(center);
    if (const auto camera = Camera::main())
        return Vec2(camera->WorldToScreenPoint(center));
    throw CommandFailed("there is no camera");
}

void Script::Click(Vec2 screenPoint)
{
    // A drag that goes nowhere: press, one move to the same point, release.
    Drag(screenPoint, screenPoint);
}

void Script::Drag(Vec2 from, Vec2 to)
{
    // Only the start has to be on the screen; a drag may end outside it.
    if (!Rect::Between({}, Screen::size()).Contains(from))
        throw CommandFailed("that is off the screen");

    // The mouse arrives a step before it presses, as a real one does.
    Input::QueueMouseMove(from);
    DeliverInput();
    Input::QueueMouseButton(MouseButton::Left, true);
    DeliverInput();
    // Ten moves, each delivered before the next, make the pointer travel: the first reaches a
    // tenth of the way, the last exactly the end.
    const int moves = from == to ? 1 : 10;
    for (int move = 1; move <= moves; ++move)
    {
        Input::QueueMouseMove(Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
        DeliverInput();
    }
    Input::QueueMouseButton(MouseButton::Left, false);
    DeliverInput();
}

Vec2 Script::ReadScreenPoint(Arguments& arguments)
{
    const float x = arguments.Number();
    const float y = arguments.Number();
    // Flips Y and aims at the middle of the pixel: on a screen 1080 high, pixel (0, 0) becomes
    // (0.5, 1079.5).
    return {x + 0.5f, Screen::size().y - y - 0.5f};
}

void Script::DeliverInput()
{
    while (Input::hasQueuedEvents())
        Step();
}

}
