#include "playtest/script/Script.h"

#include "ui/system/WindowManager.h"

#include <ostream>

namespace playtest
{
namespace
{

void OpenShop(Script&, Arguments&)
{
    // As the coin counter does: the store is asked first, and without one the player hears there is no connection.
    game::WindowManager::instance()->LaunchBank(true);
}

void OpenSpecialOffer(Script&, Arguments& arguments)
{
    const std::string name = arguments.empty() ? "plain" : arguments.Word();
    auto windows = game::WindowManager::instance();
    if (name == "plain")
        windows->LaunchSpecialOffer(true);
    else if (name == "halloween")
        windows->LaunchHalloween(true);
    else if (name == "valentines")
        windows->LaunchValentinesDay(true);
    else
        throw CommandFailed("the special offers are plain, halloween and valentines, not " + name);
}

void OpenNoCrystals(Script&, Arguments&)
{
    game::WindowManager::instance()->LaunchNoCrystals();
}

const Commands shopWindowCommands{
    {"shop", "", "opens the shop as the coin counter does", OpenShop},
    {"specialoffer", "[plain|halloween|valentines]", "opens a special offer's window, as its icon on the map does",
     OpenSpecialOffer},
    {"nocrystals", "", "opens the window of a task that costs more crystals than the player has", OpenNoCrystals},
};

}
}
