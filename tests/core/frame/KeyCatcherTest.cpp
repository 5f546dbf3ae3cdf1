/*
 * Drives the running game through playtest scripts that press F1 and F2, and checks after each
 * press both the force-hide flag and the map's canvases, first without and then with the debug
 * mode.
 */
#include "boot/loading/Controllers.h"
#include "boot/loading/NavigationController.h"
#include "debug/DebugMode.h"
#include "engine/ui/Canvas.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "playtest/script/Script.h"
#include "support/Support.h"

namespace game
{
namespace
{

// One disabled canvas under either root is enough for false, so a false result does not mean that
// the whole interface is hidden.
bool MapInterfaceShows()
{
    const auto& map = Controllers::locationMap();
    for (const auto& root : {map->canvas, map->canvasButton})
        for (const auto& canvas : root->Owner().GetComponentsInChildren<Canvas>(true))
            if (!canvas->Enabled())
                return false;
    return true;
}

TEST(KeyCatcher, TheTestersKeysHideAndShowTheInterfaceOnlyInTheDebugMode)
{
    playtest::Script script;
    // ASSERT_TRUE returns only from this lambda, so the test body goes on after a failed script.
    const auto play = [&script](const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); };
    play("start\nwait 30");

    play("key F1\nwait 2");
    EXPECT_FALSE(NavigationController::forceHideInterface);
    EXPECT_TRUE(MapInterfaceShows());

    DebugMode::enableStatus = true;
    play("key F1\nwait 2");
    EXPECT_TRUE(NavigationController::forceHideInterface);
    EXPECT_FALSE(MapInterfaceShows());

    play("key F2\nwait 2");
    EXPECT_FALSE(NavigationController::forceHideInterface);
    EXPECT_TRUE(MapInterfaceShows());
}

}
}
