/*
 * Tests the rules behind the daily gifts and the welcome-back bonus without any window: when a
 * gift is due, which day of the cycle it belongs to, what is paid and what is remembered. Time
 * comes from two places, a server time the tests set by hand and a frozen local calendar, and a
 * flag on the checks lets the second stand in for the first. The calls change saved state as they
 * answer, so their order matters: a gift is checked first, then taken, then read back.
 */
#include "shop/rewards/DailyRewards.h"
#include "boot/start/GameConfig.h"
#include "engine/math/Random.h"
#include "engine/platform/Calendar.h"
#include "server/ServerManager.h"
#include "shop/rewards/WelcomeBackBonus.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "support/Support.h"

namespace game
{
namespace
{
// Small tiers with repeated and missing kinds, so that the choice left after an exclusion can be
// worked out by hand.
constexpr const char* tiersXml = R"(<XmlRoot>
  <TierItem number="1"><Bonus name="coins">100</Bonus><Bonus name="coins">300</Bonus><Bonus name="hearts">2</Bonus></TierItem>
  <TierItem number="2"><Bonus name="crystals">5</Bonus><Bonus name="booster1">1</Bonus></TierItem>
  <TierItem number="3"><Bonus name="coins">1000</Bonus><Bonus name="crystals">20</Bonus><Bonus name="booster2">2</Bonus></TierItem>
</XmlRoot>)";

class DailyGifts : public testing::Test
{
protected:
    DailyGifts()
    {
        engine::Calendar::Freeze(DateTime(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc));
        GameState::NewGame("");
        // The member start already has its value here, since members are initialised before the
        // constructor body runs.
        ServerManager::LastServerTime = start;
    }
    // The server time is static and would otherwise reach the next test.
    ~DailyGifts() override { ServerManager::LastServerTime.reset(); }

    static int Coins() { return PlayingData::instance().coins(); }
    static int Crystals() { return PlayingData::instance().crystals(); }

    const DateTime start = DateTime(2026, 5, 1, 9, 30, 0, DateTimeKind::Utc);
    XmlTier tiers = *XmlTier::Read(tiersXml);
    // A fixed seed makes each run draw the same gifts.
    engine::Random random{7};
};

TEST_F(DailyGifts, ASevenDayCycleRestartsAfterItsLastDayAndAfterAGap)
{
    std::vector<int> days;
    for (int offset = 0; offset < 9; ++offset)
    {
        // The hour moves through 9:30, 14:30 and 19:30, so the time between two gifts is 29 or 14
        // hours. Both must count as one day, which shows that dates are compared and not hours.
        ServerManager::LastServerTime = start.AddDays(offset).AddHours(offset % 3 * 5);
        ASSERT_TRUE(DailyRewards::CheckDailyRewards(false)) << offset;
        // This call is more than a getter: it takes the day's gift and moves the cycle on, which
        // is why the check right after it finds nothing due.
        days.push_back(DailyRewards::GetDailyRewardsID());
        EXPECT_FALSE(DailyRewards::CheckDailyRewards(false)) << "a second look on the same day";
    }
    EXPECT_EQ(days, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0, 1}));
    EXPECT_EQ(DailyRewards::GetDailyRewards(), 2);

    // The midnight that begins the day after the next one is two whole days away.
    ServerManager::LastServerTime = DailyRewards::GetLastDay().AddDays(2);
    // Without the gap this would have been day 2; the missed day sends the cycle back to 0 and
    // makes 1 the next.
    EXPECT_EQ(DailyRewards::GetDailyRewardsID(), 0);
    EXPECT_EQ(DailyRewards::GetDailyRewards(), 1);
}

TEST_F(DailyGifts, AreNotDueWithoutServerTimeOrWithAClockBehind)
{
    ServerManager::LastServerTime.reset();
    EXPECT_FALSE(DailyRewards::CheckDailyRewards(false));
    // The argument allows the local clock, which the fixture has frozen at noon of the same day.
    EXPECT_TRUE(DailyRewards::CheckDailyRewards(true)) << "the local clock stands in when asked";

    ServerManager::LastServerTime = start;
    DailyRewards::GetDailyRewardsID();
    // A clock three days behind the last gift makes none due, yet it is not taken for a missed
    // day, so the cycle is not restarted.
    ServerManager::LastServerTime = start.AddDays(-3);
    EXPECT_FALSE(DailyRewards::CheckDailyRewards(false));
    EXPECT_EQ(DailyRewards::GetDailyRewardsID(), 1) << "opened anyway, the cycle goes on";
}

TEST_F(DailyGifts, EachDayPaysOnceAndItsCardShowsWhatWasPaid)
{
    for (int day = 0; day < DailyRewards::daysInCycle; ++day)
    {
        const int coins = Coins();
        const int crystals = Crystals();
        // On day 0 this asks for a day before the first; the answer is not used, as the comparison
        // below begins with day 1.
        const int previous = DailyRewards::GetUsedBonusImage(day - 1);
        // One call draws a kind, pays it and records it for the day, so the balances have to be
        // read before it.
        const int kind = DailyRewards::GetRandomRewards(tiers, day, std::nullopt, random);
        const float shown = DailyRewards::GetRewardsValue(tiers, day, kind);
        EXPECT_EQ(DailyRewards::GetUsedBonusImage(day), kind);
        if (kind == static_cast<int>(Boosters::Coins))
            EXPECT_EQ(Coins() - coins, static_cast<int>(shown)) << day;
        else if (kind == static_cast<int>(Boosters::Crystals))
            EXPECT_EQ(Crystals() - crystals, static_cast<int>(shown)) << day;
        // Kinds other than coins and crystals are checked only for showing an amount above zero.
        EXPECT_GT(shown, 0.0f);
        if (day > 0)
            EXPECT_NE(kind, previous) << day;
    }
}

TEST_F(DailyGifts, TheLastDayGivesTwoKindsThatDifferFromTheDayBefore)
{
    for (int round = 0; round < 20; ++round)
    {
        // The day before is written by hand, so that each round starts from the same exclusion.
        DailyRewards::SetUsedBonus(5, static_cast<int>(Boosters::Coins));
        const int first = DailyRewards::GetRandomRewards(tiers, 6, std::nullopt, random);
        // Handing over the first kind keeps it out of the second draw. Tier 3 has coins, crystals
        // and booster2; with coins barred by day 5, the second gift must be whichever of the other
        // two was not drawn first.
        const int second = DailyRewards::GetRandomRewards(tiers, 6, first, random);
        EXPECT_NE(first, static_cast<int>(Boosters::Coins));
        EXPECT_NE(second, static_cast<int>(Boosters::Coins));
        EXPECT_NE(first, second);
        // A day remembers a single kind, so the second gift overwrites the first.
        EXPECT_EQ(DailyRewards::GetUsedBonusImage(6), second);
    }
}

TEST_F(DailyGifts, AvoidEveryEntryOfThePreviousKindAndEndOnTiersTooSmall)
{
    // Tier 1 holds coins twice: once the day before gave coins, only hearts are left.
    for (int round = 0; round < 20; ++round)
    {
        DailyRewards::SetUsedBonus(0, static_cast<int>(Boosters::Coins));
        EXPECT_EQ(DailyRewards::GetRandomRewards(tiers, 1, std::nullopt, random), static_cast<int>(Boosters::Hearts));
    }

    const XmlTier single = *XmlTier::Read(R"(<XmlRoot><TierItem number="3"><Bonus name="coins">5</Bonus></TierItem></XmlRoot>)");
    DailyRewards::SetUsedBonus(5, static_cast<int>(Boosters::Coins));
    const int coins = Coins();
    // The tier's only entry is the very kind to be avoided. The exclusion then gives way, so that
    // the draw ends and the gift is still paid.
    EXPECT_EQ(DailyRewards::GetRandomRewards(single, 6, std::nullopt, random), static_cast<int>(Boosters::Coins));
    EXPECT_EQ(DailyRewards::GetRandomRewards(single, 6, static_cast<int>(Boosters::Coins), random),
              static_cast<int>(Boosters::Coins));
    // Two draws of 5 coins each.
    EXPECT_EQ(Coins() - coins, 10);

    // Without the day's tier nothing is paid, and kind 0 is recorded with nothing to show.
    const int before = Coins();
    EXPECT_EQ(DailyRewards::GetRandomRewards(single, 0, std::nullopt, random), 0);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(DailyRewards::GetRewardsValue(single, 0, 0), 0.0f);
}

TEST_F(DailyGifts, ATierTableIsReadOnlyWhenWellFormed)
{
    ASSERT_EQ(tiers.tierItems.size(), 3u);
    EXPECT_EQ(tiers.tierItems[0].bonus.size(), 3u);
    // Tier 1 lists coins of 100 and of 300; a lookup by kind answers with the first.
    EXPECT_EQ(DailyRewards::GetRewardsTierValue(tiers, 1, static_cast<int>(Boosters::Coins)), 100.0f);
    // In turn: empty text, an unknown bonus name, a wrong root element and a document that breaks
    // off.
    for (const char* bad : {"", "<XmlRoot><TierItem number=\"1\"><Bonus name=\"gold\">5</Bonus></TierItem></XmlRoot>", "<Other/>",
                            "<XmlRoot><TierItem"})
        EXPECT_FALSE(XmlTier::Read(bad)) << bad;

    // The table the game ships must fill all three tiers, since a day whose tier is missing pays
    // nothing.
    const auto shipped = XmlTier::Load();
    ASSERT_TRUE(shipped);
    for (const int tier : {1, 2, 3})
        EXPECT_GE(std::ranges::count(shipped->tierItems, tier, &TierItem::number), 1) << tier;
}

class WelcomeBack : public DailyGifts
{
protected:
    WelcomeBack()
    {
        config->daysToBonus = 2;
        config->bonusRewards = {{Boosters::Coins, 100}, {Boosters::Hearts, 2}, {Boosters::Coins, 250}};
        // The game configuration shares this object, so a test that later changes a field of
        // config changes what the bonus code reads.
        GameConfig::instance()->welcomeBackBonusConfig = config;
    }
    ~WelcomeBack() override { GameConfig::instance()->welcomeBackBonusConfig = nullptr; }

    std::shared_ptr<WelcomeBackBonusConfig> config = std::make_shared<WelcomeBackBonusConfig>();
};

TEST_F(WelcomeBack, CountsCalendarDaysByTheServerClock)
{
    EXPECT_FALSE(WelcomeBackBonus::CanReceiveWelcomeBackBonus(false)) << "no start noted yet";
    ServerManager::LastServerTime = DateTime(2026, 5, 1, 23, 59, 0, DateTimeKind::Utc);
    WelcomeBackBonus::RecordLaunch();

    // Two minutes decide between the cases. From 23:59 on 1 May to 0:01 on 3 May is little more
    // than 24 hours, but two dates on, so the bonus is due; 23:59 on 2 May is only one date on, so
    // it is not.
    ServerManager::LastServerTime = DateTime(2026, 5, 3, 0, 1, 0, DateTimeKind::Utc);
    EXPECT_TRUE(WelcomeBackBonus::CanReceiveWelcomeBackBonus(false));
    ServerManager::LastServerTime = DateTime(2026, 5, 2, 23, 59, 0, DateTimeKind::Utc);
    EXPECT_FALSE(WelcomeBackBonus::CanReceiveWelcomeBackBonus(false));

    ServerManager::LastServerTime.reset();
    engine::Calendar::Freeze(DateTime(2026, 5, 10, 8, 0, 0, DateTimeKind::Utc));
    // With no server time this start is not noted. The local clock then stands nine days after 1
    // May, which is enough for the two days asked for.
    WelcomeBackBonus::RecordLaunch();
    EXPECT_FALSE(WelcomeBackBonus::CanReceiveWelcomeBackBonus(false)) << "not due without server time";
    EXPECT_TRUE(WelcomeBackBonus::CanReceiveWelcomeBackBonus(true)) << "and the last start was not moved";
}

TEST_F(WelcomeBack, IsNeverDueWhenSwitchedOffAndPaysEveryGiftOnce)
{
    ServerManager::LastServerTime = start;
    WelcomeBackBonus::RecordLaunch();
    // Thirty days is far beyond the limit, so only the configuration can be the reason for the
    // refusals below.
    ServerManager::LastServerTime = start.AddDays(30);
    {
        const support::LogWatch log;
        config->daysToBonus = 0;
        EXPECT_FALSE(WelcomeBackBonus::CanReceiveWelcomeBackBonus(false));
        // From here on the test passes the rewards in directly, as the game no longer holds a
        // configuration.
        GameConfig::instance()->welcomeBackBonusConfig = nullptr;
        EXPECT_FALSE(WelcomeBackBonus::CanReceiveWelcomeBackBonus(false));
        EXPECT_NE(log.text.find("daysToBonus is zero"), std::string::npos);
        EXPECT_NE(log.text.find("welcomeBackBonusConfig is null"), std::string::npos);
    }

    // Only the amount shown is 250; granting pays both coin entries, 100 + 250 = 350.
    EXPECT_EQ(WelcomeBackBonus::CoinsOf(config->bonusRewards), 250) << "the last coin entry is shown";
    // Four hearts are taken first, so that there is room for the two that are granted.
    GameState::AddToVariable(-4, TypesOfVariable::Heart, false);
    const int coins = Coins();
    const int hearts = GameState::GetVariable(TypesOfVariable::Heart);
    WelcomeBackBonus::Grant(config->bonusRewards);
    EXPECT_EQ(Coins() - coins, 350);
    EXPECT_EQ(GameState::GetVariable(TypesOfVariable::Heart) - hearts, 2);
}
}
}
