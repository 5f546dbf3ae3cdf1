/*
 * Checks that each member of the cast stands on its home map when a game starts again after the
 * first process ended without saving. That first life runs in a forked child, so its memory goes
 * with it and only what it left on disk can reach the second one in the parent.
 */
#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/CastHomes.h"
#include "characters/director/StageDirector.h"
#include "engine/assets/Assets.h"
#include "playtest/script/Script.h"
#include "support/Support.h"

#include <sys/wait.h>
#include <unistd.h>

namespace game
{

TEST(CastAfterAQuit, AGameQuitRightAfterItsOpeningFindsTheManorsPeopleAgain)
{
    // The first life ends with its process, as a kill does, right after the new game's opening: nothing saves on the
    // way out.
    const pid_t child = fork();
    if (child == 0)
    {
        playtest::Script script;
        const bool started = script.Run("start");
        // _exit skips destructors and exit handlers and flushes no streams, so buffered output is
        // written by hand first.
        std::fflush(nullptr);
        _exit(started ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 60")) << script.error();
    const auto cast = Assets::Find<CastHomes>("figures/Cast");
    ASSERT_TRUE(cast && Controllers::stageDirector);
    for (const CastHome& home : cast->homes)
    {
        // An id of 0 means the bare name; otherwise the id is appended, as in "Name_2".
        const std::string who = home.id ? home.name + "_" + std::to_string(home.id) : home.name;
        const auto figure = Controllers::stageDirector->GetCharacter(who);
        ASSERT_TRUE(figure) << who << " is on the map again";
        EXPECT_EQ(figure->currentMapName, home.mapName) << who;
    }
}

}
