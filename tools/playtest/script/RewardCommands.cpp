/*
 * Lets a script control what the daily, welcome-back and vault rewards depend on, and open their
 * windows. The handlers keep no state of their own: they change the game's globals and singletons,
 * namely the debug mode, the server clock's source and the vault, or call the window manager. A
 * typical script turns the server time on, prints which gifts are due and then opens a window.
 */
#include "playtest/script/Script.h"

#include "debug/DebugMode.h"
#include "events/SafeEventController.h"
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
    // The time can be absent, which prints as "none"; the two gift checks are made and printed
    // either way.
    const auto time = game::ServerTime::Now();
    script.output() << "server time " << (time ? time->ToIsoString() : "none") << ", daily gift "
                    << (game::DailyRewards::CheckDailyRewards(false) ? "due" : "not due") << ", welcome-back gift "
                    << (game::WelcomeBackBonus::CanReceiveWelcomeBackBonus(false) ? "due" : "not due") << '\n';
}

void OpenGiftWindow(Script&, Arguments& arguments)
{
    const std::string name = arguments.Word();
    // The name is checked although there is one window, so that a mistyped word fails the line
    // instead of opening something.
    if (name != "daily")
        throw CommandFailed("there is no gift window " + name + "; daily is");
    game::WindowManager::instance()->LaunchDailyRewards();
}

void UseVault(Script& script, Arguments& arguments)
{
    const std::string what = arguments.Word();
    auto& vault = game::SafeEventController::instance();
    if (what == "window")
        game::WindowManager::instance()->LaunchVaultWindow();
    else if (what == "first")
    {
        // As the map does on reaching the vault's level: activated, then greeted.
        vault.Activate(false);
        game::WindowManager::instance()->LaunchVaultWindowFirst();
    }
    else if (what == "coins")
    {
        // The window then fills from what it showed last to the new capital.
        vault.lastCapital = std::max(0, vault.capital());
        // This has to follow the line that takes lastCapital, or the new amount would be recorded
        // as the one shown before. With a capital of 200, "coins 500" records 200 as shown and
        // asks for 500; a negative capital is recorded as 0.
        game::SafeEventController::SetCapital(static_cast<int>(arguments.Integer()), true, false);
    }
    else if (what == "bar")
        game::WindowManager::instance()->LaunchVaultBar(static_cast<int>(arguments.Integer()), false);
    else if (what == "show")
        script.output() << "vault " << vault.capital() << " of " << vault.maxCapital() << ", shown " << vault.lastCapital << '\n';
    else
        throw CommandFailed("vault takes window, first, coins N, bar N or show, not " + what);
}

const Commands rewardCommands{
    {"servertime", "on|off", "lets the calendar stand in for the game server's clock, or takes it away", SwitchServerTime},
    {"gifts", "", "prints the server time and whether the daily and welcome-back gifts are due", PrintDueGifts},
    {"vault", "window|first|coins N|bar N|show",
     "opens the vault's window (or its first one), sets its capital, plays the level-end bar of N coins, or prints it", UseVault},
    {"gift", "daily", "opens the daily gifts' window, as the map does when one is due", OpenGiftWindow},
};

}
}
