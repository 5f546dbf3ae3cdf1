/*
 * Opens the window that asks for a name while no story script runs, types a name with blanks round
 * it, and checks that the story's variable gets it trimmed and the player's own name stays as it
 * was.
 */
#include "boot/loading/Controllers.h"
#include "engine/input/Input.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "story/LuaController.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

using namespace game;

TEST(EnterName, ANameAskedForSomethingOfTheStoryGoesThereAlsoWhenNoScriptRuns)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    ASSERT_TRUE(Controllers::lua->isEnded());
    GameState::SetPlayerName("Mary", false);

    WindowManager::instance()->LaunchEnterNameBlocked("PetName", "enterName");
    ASSERT_TRUE(script.Run("wait 30\ntap Field")) << script.error();
    // The blanks belong to the case: the variable must hold Pip without them.
    engine::Input::QueueText(" Pip ");
    ASSERT_TRUE(script.Run("key Return\nwait 60")) << script.error();
    EXPECT_FALSE(WindowManager::instance()->IsOpened(false));
    EXPECT_EQ(GameState::GetStringGlobalVariable("PetName"), "Pip");
    EXPECT_EQ(GameState::GetPlayerName(), "Mary") << "the hero keeps her own name";
}
