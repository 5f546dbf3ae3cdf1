#include "playtest/script/Script.h"

#include "debug/DebugMode.h"

#include <ostream>

namespace playtest
{
namespace
{

/// A tester's build would ask the tester list first; a script is a tester by definition.
void SwitchDebugMode(Script& script, Arguments& arguments)
{
    const std::string state = arguments.Word();
    if (state != "on" && state != "off")
        throw CommandFailed("debug takes on or off, not " + state);
    if (game::DebugMode::enableStatus != (state == "on"))
        game::DebugMode::Switch();
    script.Step();
}

const Commands debugCommands{
    {"debug", "on|off", "switches the testers' tools on or off, as a tester on the server's list does with Backspace",
     SwitchDebugMode},
};

}
}
