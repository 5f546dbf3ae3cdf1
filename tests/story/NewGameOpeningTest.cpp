#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "support/Support.h"

using namespace game;

namespace
{

/// A new game opens with the manor waking, once: a start from the files that it saved does not play it again.
TEST(NewGameOpening, ANewGamesOpeningPlaysOnceAndNotAgainAfterARestart)
{
    int copies = 0;
    bool shown = false;
    const Subscription watch = Loop::On(Loop::Stage::EndOfStep).Subscribe([&] {
        const bool now = static_cast<bool>(FindObject("100. Start_game(Clone)"));
        copies += now && !shown ? 1 : 0;
        shown = now;
    });
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 60")) << script.error();
    EXPECT_EQ(copies, 1);
    EXPECT_FALSE(GameState::isNewGame()) << "the save knows that the opening has played";
    ASSERT_TRUE(script.Run("start\nwait 120")) << script.error();
    EXPECT_EQ(copies, 1);
}

}
