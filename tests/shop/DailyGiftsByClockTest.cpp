/*
 * Plays eight daily gifts in a row through their window, moving the debug clock one day after
 * each, and checks that the count wraps after the seventh.
 */
#include "debug/DebugMode.h"
#include "playtest/script/Script.h"
#include "shop/rewards/DailyRewards.h"
#include "shop/rewards/ServerTime.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

#include <sstream>

namespace game
{
namespace
{

/// A tester lets the debug clock stand in for the server's and walks a week of daily gifts through their window.
TEST(DailyGiftsByClock, AWeekOfGiftsThenTheCycleBeginsAgain)
{
    std::ostringstream printed;
    playtest::Script script(printed);
    const auto play = [&](const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); };
    play("start\nservertime on");
    constexpr int day = 24 * 60 * 60;
    std::vector<int> kinds;
    // The eighth round takes slot 0 again, because 7 % 7 = 0.
    for (int gift = 0; gift < 8; ++gift)
    {
        play("gifts");
        EXPECT_NE(printed.str().rfind("daily gift due"), std::string::npos) << "day " << gift;
        play("gift daily\nwait 180\ntap Window/Button\nwait 120");
        EXPECT_FALSE(WindowManager::instance()->IsOpened(true)) << "day " << gift;
        EXPECT_FALSE(DailyRewards::CheckDailyRewards(false)) << "one gift a day";
        kinds.push_back(DailyRewards::GetUsedBonusImage(gift % 7));
        // The count names the next gift: after gift 6 it is 7 % 7 = 0, and after gift 7 it is 1.
        EXPECT_EQ(DailyRewards::GetDailyRewards(), (gift + 1) % 7) << "day " << gift;
        play("clock " + std::to_string(day));
    }
    EXPECT_EQ(std::ranges::count(kinds, DailyRewards::noKind), 0);
    play("servertime off\ngifts");
    EXPECT_NE(printed.str().rfind("daily gift not due"), std::string::npos) << "without the stand-in, no clock to trust";
    // The debug switch is static, so it is turned off for later tests.
    DebugMode::enableStatus = false;
}

}
}
