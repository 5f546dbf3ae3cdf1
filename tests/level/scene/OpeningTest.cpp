/*
 * Watches a level open step by step, recording a cell's opacity and whether the goals banner shows
 * up, until the level reports itself ready.
 */
#include "level/hud/TaskbarController.h"
#include "level/status/SceneStatusController.h"
#include "support/TestLevel.h"

namespace game
{
namespace
{
using namespace support;

TEST(Opening, TheBoardFadesInAndTheGoalsBarComesBeforeTheLevelTakesMoves)
{
    playtest::Script script;
    playtest::LevelPlayer player(script);
    player.OpenGame();
    // Returns before the level is ready, which lets the polling below see the opening from its
    // start.
    player.Load(LevelSketch({"r g b y", "g b y r", "b y r g"}).Goal("RedGem", 5));

    std::vector<float> alphas;
    bool sawGoalsBar = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto level = SceneController::instance();
            // The scene, its status and the board may not exist yet during the first steps, so
            // those are passed over.
            if (!level || !level->status || !TestLevel::board())
                return false;
            if (const auto cell = TestLevel::board()->GetCell(3, 0))
                alphas.push_back(cell->GetColor().a);
            sawGoalsBar |= static_cast<bool>(FindComponent<TaskbarController>());
            return level->status->isReady();
        },
        20.0f));

    ASSERT_FALSE(alphas.empty());
    EXPECT_EQ(alphas.front(), 0.0f);
    EXPECT_EQ(alphas.back(), 1.0f);
    EXPECT_TRUE(std::ranges::any_of(alphas, [](float alpha) { return alpha > 0.05f && alpha < 0.95f; }))
        << "the board appears without fading in";
    // Sorted values mean that the board never dims again on its way from 0 to 1.
    EXPECT_TRUE(std::ranges::is_sorted(alphas));
    EXPECT_TRUE(sawGoalsBar);
}

}
}
