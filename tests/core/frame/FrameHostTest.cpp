/*
 * Checks the one lasting GameController and the keys that hide the map's interface. The first test
 * makes a second copy and sees it vanish while the first stays in place. The second plays script
 * lines against the running game and compares the hide flag with the canvases themselves.
 */
#include "boot/loading/Controllers.h"
#include "boot/loading/NavigationController.h"
#include "core/frame/GameController.h"
#include "core/frame/UpdateManager.h"
#include "debug/DebugMode.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "playtest/script/Script.h"
#include "support/Support.h"

namespace game
{
namespace
{

// One disabled canvas under either root makes this false. With no canvases at all it would be
// true, so the false result expected after F1 also proves that some were found.
bool MapInterfaceShows()
{
    const auto& map = Controllers::locationMap();
    for (const auto& root : {map->canvas, map->canvasButton})
        for (const auto& canvas : root->Owner().GetComponentsInChildren<Canvas>(true))
            if (!canvas->Enabled())
                return false;
    return true;
}

TEST(GameController, ComesFromItsTemplateOnceAndASecondCopyDestroysItself)
{
    const auto host = GameController::instance();
    EXPECT_EQ(host->Owner().Name(), "GameController");
    EXPECT_TRUE(host->GetComponent<UpdateManager>());

    const auto copy = Instantiate(Assets::Find<SceneObject>(std::string(Assets::resources) + "/Common/Prefabs/GameController"));
    Loop::Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(GameController::instance(), host);
    EXPECT_EQ(UpdateManager::instance(), host->GetComponent<UpdateManager>());
}

TEST(KeyCatcher, TheTestersKeysHideAndShowTheInterfaceOnlyInTheDebugMode)
{
    playtest::Script script;
    // ASSERT_TRUE leaves only this lambda when a line fails; the test itself goes on to its next
    // check.
    const auto play = [&script](const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); };
    play("start\nwait 30");

    play("key F1\nwait 2");
    EXPECT_FALSE(NavigationController::forceHideInterface);
    EXPECT_TRUE(MapInterfaceShows());

    // The same F1 press that did nothing above now hides the interface; only this flag has changed
    // in between.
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
