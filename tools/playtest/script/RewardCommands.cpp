#include "playtest/script/Script.h"

#include "debug/DebugMode.h"
#include "shop/rewards/DailyRewards.h"
#include "shop/rewards/ServerTime.h"
#include "shop/rewards/WelcomeBackBonus.h"
#include "ui/system/WindowManager.h"

#include <ostream>

namespace playtest
{
namespace
{

void SwitchServerTime(Script&, Arguments& arguments)
{
    const std::string state = arguments.Word();
    if (state != "on" && state != "off")
        throw CommandFailed("servertime takes on or off, not " + state);
    // A tester's stand-in: it answers only while the debug mode is on.
    game::DebugMode::enableStatus = game::DebugMode::enableStatus || state == "on";
    game::ServerTime::fromDebugClock = state == "on";
}

void PrintDueGifts(Script& script, Arguments&)
{
    const auto time = game::ServerTime::Now();
    script.output() << "server time " << (time ? time->ToIsoString() : "none") << ", daily gift "
                    << (game::DailyRewards::CheckDailyRewards(false) ? "due" : "not due") << ", welcome-back gift "
                    << (game::WelcomeBackBonus::CanReceiveWelcomeBackBonus(false) ? "due" : "not due") << '\n';
}

void OpenGiftWindow(Script&, Arguments& arguments)
{
    const std::string name = arguments.Word();
    if (name != "daily")
        throw CommandFailed("there is no gift window " + name + "; daily is");
    game::WindowManager::instance()->LaunchDailyRewards();
}

const Commands rewardCommands{
    {"servertime", "on|off", "lets the calendar stand in for the game server's clock, or takes it away", SwitchServerTime},
    {"gifts", "", "prints the server time and whether the daily and welcome-back gifts are due", PrintDueGifts},
    {"gift", "daily", "opens the daily gifts' window, as the map does when one is due", OpenGiftWindow},
};

}
}
