#pragma once

#include "engine/scene/SceneObject.h"
#include "playtest/script/Command.h"

#include <iosfwd>

namespace playtest
{

/// Plays the game by a list of commands, one a line. Blank lines and lines that start with # are skipped.
class Script
{
public:
    /// How long a command waits for something, in seconds of play.
    static constexpr int patienceSeconds = 60;

    /// Prints to the standard output.
    Script();
    explicit Script(std::ostream& output);

    /// Stops at the first command that fails or makes the engine log an exception; `error` then says which and why.
    [[nodiscard]] bool Run(std::string_view text);
    /// The same, one line as it arrives: what a line prints is out before the next is read, so that a program at the
    /// other end of a pipe can answer it.
    [[nodiscard]] bool Run(std::istream& lines);
    const std::string& error() const { return failure; }

    // For commands. Each throws CommandFailed when it cannot do its job.
    std::ostream& output() const { return out; }
    void Step(long long frames = 1);
    void StepUntil(const std::function<bool()>& condition, const std::string& awaited, int seconds = patienceSeconds);
    /// The active object whose path ends so.
    engine::Ref<engine::SceneObject> Find(const std::string& path) const;
    /// Where an object shows, in screen pixels from the bottom left.
    engine::Vec2 ScreenPointOf(const engine::SceneObject& object) const;
    void Click(engine::Vec2 screenPoint);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// Steps until the game has taken all queued input.
    void DeliverInput();
    /// Reads X and Y, which count pixels from the top left as a picture does, into a screen point.
    static engine::Vec2 ReadScreenPoint(Arguments& arguments);

private:
    void RunLine(std::string_view line);
    void FailOnLoggedException() const;

    std::ostream& out;
    std::string failure;
    int exceptionsBefore = 0;
};

}
