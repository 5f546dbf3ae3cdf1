#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace playtest
{

class Script;

/// Thrown by a command that cannot do what its line asks.
struct CommandFailed : std::runtime_error
{
    using runtime_error::runtime_error;
};

/// What follows a command's name, taken from left to right. A missing or malformed argument fails the command.
class Arguments
{
public:
    explicit Arguments(std::string_view text);

    std::string Word();
    long long Integer();
    float Number();
    /// All that is left, spaces included.
    std::string Rest();
    bool empty() const { return left.empty(); }

private:
    std::string_view left;
};

struct Command
{
    std::string name;
    /// The arguments as --help shows them.
    std::string usage;
    std::string help;
    std::function<void(Script&, Arguments&)> run;
};

/// The table of commands. A source file adds its own by defining one of these:
///     const Commands clockCommands{{"clock", "SECONDS", "moves the calendar", MoveClock}};
struct Commands
{
    Commands(std::initializer_list<Command> commands);

    static const Command* Find(std::string_view name);
    /// A line for each command, by name.
    static std::string Help();
};

}
