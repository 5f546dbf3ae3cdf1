/*
 * Offers the script command that switches the map's lessons through a static flag of its
 * controller.
 */
#include "map/LocationMapController.h"
#include "playtest/script/Script.h"

namespace playtest
{
namespace
{

void SwitchTutorials(Script&, Arguments& arguments)
{
    const std::string state = arguments.Word();
    if (state != "on" && state != "off")
        throw CommandFailed("tutorials takes on or off, not \"" + state + "\"");
    // The flag disables, so "off" sets it; other words have thrown before this.
    game::LocationMapController::forceDisableTutorial = state == "off";
}

const Commands mapCommands{
    {"tutorials", "on|off", "lets the map's lessons run at its start, which a script leaves out unless asked", SwitchTutorials},
};

}
}
