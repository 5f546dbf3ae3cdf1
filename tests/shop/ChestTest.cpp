/*
 * Follows a rewarded video from its card in the book to the chest that pays for it, with the
 * advert's outcome chosen by script. Coins are compared before the tap, after it and after a
 * second tap, so both an early and a double payment would show.
 */
#include "boot/loading/Controllers.h"
#include "boot/start/GameConfig.h"
#include "engine/ui/CanvasGroup.h"
#include "playtest/script/Script.h"
#include "shop/Advertisements.h"
#include "shop/WindowChestAdversiting.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

#include <sstream>

namespace game
{
namespace
{

/// A tester's book with the card of a video of coins, on a level from which it is offered.
class Chest : public testing::Test
{
protected:
    void SetUp() override
    {
        Play("start");
        // The level is counted from the configured start level, so the offer stays open if that
        // setting changes.
        PlayingData::instance().SetCurrentLevel(AdvertisementConfig::Get()->startLevel + 2, false);
    }
    // The advert service is a global that outlives the fixture, so it is cleared for the tests
    // that follow.
    void TearDown() override { Controllers::advertisements = nullptr; }
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines + "\nwait 60")) << script.error(); }
    static bool ChestOpen() { return WindowManager::instance()->IsThereSuchEntity("WindowChestAdversiting"); }

    std::ostringstream printed;
    playtest::Script script{printed};
};

TEST_F(Chest, AWatchedVideoOpensTheChestWhichPaysItsCoinsOnATapOnce)
{
    const int coins = PlayingData::instance().coins();
    // Taken from the configuration, so the test holds for whatever amount is set there.
    const int paid = AdvertisementConfig::Get()->addCoinsForAdvertisements;
    Play("advert watched\nbook\nwait 30\ntap AdvertisementCard(Clone)/Watch\nwait 90");
    ASSERT_TRUE(ChestOpen()) << "the video was watched to its end";
    EXPECT_FALSE(WindowManager::instance()->tasksWindow) << "the book makes way";
    const auto chest = FindComponent<WindowChestAdversiting>();
    ASSERT_TRUE(chest);
    EXPECT_TRUE(chest->isEnd);
    EXPECT_EQ(PlayingData::instance().coins(), coins) << "nothing is paid before the tap";

    Play("key Escape\nwait 30");
    EXPECT_TRUE(ChestOpen()) << "only the tap collects";
    Play("click 640 360\nwait 180");
    EXPECT_FALSE(ChestOpen());
    EXPECT_EQ(PlayingData::instance().coins(), coins + paid);
    EXPECT_TRUE(GameState::saved());
    // The same point is clicked again once the chest has gone, to show that no second payment
    // follows.
    Play("click 640 360\nwait 60");
    EXPECT_EQ(PlayingData::instance().coins(), coins + paid) << "paid once";
}

TEST_F(Chest, AVideoClosedEarlyOpensNoChest)
{
    Play("advert closed\nbook\nwait 30\ntap AdvertisementCard(Clone)/Watch\nwait 90");
    EXPECT_FALSE(ChestOpen());
}

}
}
