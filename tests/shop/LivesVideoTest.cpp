/*
 * Opens the lives window for a player with none left and checks when a video is offered and what
 * it gives. The advert service exists only after a script names an outcome, and it is cleared
 * after each test.
 */
#include "boot/loading/Controllers.h"
#include "core/services/TimeController.h"
#include "playtest/script/Script.h"
#include "shop/Advertisements.h"
#include "state/GameState.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

#include <sstream>

namespace game
{
namespace
{

/// The lives window of a player with no life left, opened from the lives counter.
class LivesVideo : public testing::Test
{
protected:
    void SetUp() override { Play("start"); }
    void TearDown() override { Controllers::advertisements = nullptr; }
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines + "\nwait 60")) << script.error(); }
    void OpenWithNoLives()
    {
        GameState::SetVariable(0, TypesOfVariable::Heart);
        // The start time is set to now, so that no life can have come due from time already
        // passed.
        GameState::SetDateGlobalVariable("StartTime", TimeController::UtcNow());
        Play("tap HeartTable\nwait 60");
    }
    // The video button is found beside Buy through their common parent, and is there even when
    // hidden, so its own active flag decides.
    bool VideoShown() { return script.Find("Window/Buy") && script.Find("Window/Buy")->Parent()->Find("Video")->ActiveSelf(); }
    static int Lives() { return GameState::GetVariable(TypesOfVariable::Heart); }

    std::ostringstream printed;
    playtest::Script script{printed};
};

TEST_F(LivesVideo, WithoutAnAdvertServiceThereIsNoVideoButton)
{
    OpenWithNoLives();
    EXPECT_FALSE(VideoShown());
}

TEST_F(LivesVideo, OnlyAVideoWatchedToTheEndGivesALifeAndClosesTheWindow)
{
    // The watched case comes last, as it alone ends with a life gained.
    const std::pair<std::string, int> cases[] = {{"closed", 0}, {"failed", 0}, {"watched", 1}};
    for (const auto& [outcome, lives] : cases)
    {
        Play("advert " + outcome);
        OpenWithNoLives();
        ASSERT_TRUE(VideoShown()) << outcome;
        Play("tap Window/Video\nwait 60");
        EXPECT_EQ(Lives(), lives) << outcome;
        EXPECT_EQ(WindowManager::instance()->IsThereSuchEntity("WindowLives"), lives == 0) << outcome;
        // The window stays open when no life was given and would cover the counter for the next
        // pass.
        if (lives == 0)
            Play("key Escape\nwait 60");
    }
}

}
}
