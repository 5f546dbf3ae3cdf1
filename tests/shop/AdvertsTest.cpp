/*
 * Checks the limits on rewarded videos: the daily coin cap, the cool-downs for coins and boosters,
 * what each outcome reports, and the music around a show. The calendar is frozen at a fixed start,
 * so time passes when a test advances it. Counters and dates live in the global variables of
 * GameState, which a new game resets. The limits come from a copy of AdvertisementConfig, so the
 * tests follow its values instead of repeating them.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/start/GameConfig.h"
#include "core/services/TimeController.h"
#include "engine/audio/AudioSource.h"
#include "shop/Advertisements.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "support/Support.h"

namespace game
{
namespace
{

const DateTime start(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc);

class Adverts : public testing::Test
{
protected:
    // This is SetUp and not a constructor because ASSERT_TRUE returns from the function, which a
    // constructor does not allow. The assertion has to come before the configuration is
    // dereferenced.
    void SetUp() override
    {
        Calendar::Freeze(start);
        GameState::NewGame("");
        ASSERT_TRUE(AdvertisementConfig::Get());
        config = *AdvertisementConfig::Get();
    }

    // Moves one stored date back and leaves the clock alone, so other stored dates keep their
    // distance from now.
    static void SetMinutesAgo(const std::string& name, int minutes)
    {
        GameState::SetDateGlobalVariable(name, TimeController::UtcNow().AddMinutes(-minutes));
    }

    TestAdvertisements adverts;
    AdvertisementConfig config;
};

TEST_F(Adverts, TheDayCapCountsCoinsAlreadyEarnedAndANewDayStartsAtTheFirstCheck)
{
    adverts.CheckAndResetDayCoins();
    EXPECT_EQ(GameState::GetIntGlobalVariable("GetCoinsToday"), 0) << "a player who never watched starts a window";
    EXPECT_EQ(GameState::GetDateGlobalVariable("FirstGetCoinsToday"), start);

    // Leaves 40 coins to the cap. Another 40 would land exactly on it and is refused, while 39
    // stays one below and passes.
    GameState::SetIntGlobalVariable("GetCoinsToday", config.maxCoinsDay - 40);
    EXPECT_FALSE(adverts.CheckAddCoins(40)) << "the cap itself is not reached";
    EXPECT_TRUE(adverts.CheckAddCoins(39));

    // The window opened at 12:00, so after 23 hours it still holds although the date has changed.
    // Two hours more make 25, and the check opens a new window.
    Calendar::Advance(TimeSpan::FromHours(23));
    adverts.CheckAndResetDayCoins();
    EXPECT_FALSE(adverts.CheckAddCoins(40));
    Calendar::Advance(TimeSpan::FromHours(2));
    adverts.CheckAndResetDayCoins();
    EXPECT_TRUE(adverts.CheckAddCoins(40));
}

TEST_F(Adverts, TheCoinCoolDownRunsFromTheLaterCoinVideo)
{
    const int coolDown = config.timeBeforeNewAdvertisements;
    EXPECT_TRUE(adverts.CheckTimeForCoins(true)) << "the first two of a streak are free";
    Adverts::SetMinutesAgo("LookRewardedDoubleCoins", 10);
    EXPECT_FALSE(adverts.CheckTimeForCoins(false));
    // The argument true asks for the fixed-coins video, which has a streak counter. At a count of
    // 1 it passes despite the double-coins video of ten minutes ago; at 2 the cool-down applies to
    // it as well.
    Advertisements::RecordFixCoins(ShowBannerResult::Finished);
    EXPECT_TRUE(adverts.CheckTimeForCoins(true));
    Advertisements::RecordFixCoins(ShowBannerResult::Skip);
    EXPECT_EQ(GameState::GetIntGlobalVariable("LookRewardedFixCoinsCount"), 2) << "skipping the second uses it up";
    Adverts::SetMinutesAgo("LookRewardedFixCoins", 120);
    EXPECT_FALSE(adverts.CheckTimeForCoins(true)) << "the double-coins video is recent";

    // The double-coins video is already 10 minutes old, so this makes it one minute older than the
    // cool-down. With a cool-down of 60 the clock would move 51 minutes and the video would be 61
    // minutes old.
    Calendar::Advance(TimeSpan::FromMinutes(coolDown - 10 + 1));
    EXPECT_TRUE(adverts.CheckTimeForCoins(true));
    // Passing the check after the cool-down starts a new streak. The coins of the day hold a
    // single reward, because the skipped video paid nothing.
    EXPECT_EQ(GameState::GetIntGlobalVariable("LookRewardedFixCoinsCount"), 0);
    EXPECT_EQ(GameState::GetIntGlobalVariable("GetCoinsToday"), config.addCoinsForAdvertisements);

    EXPECT_TRUE(adverts.CheckTimeForBooster());
    adverts.LookRewardedBooster();
    // At exactly the cool-down the booster is still refused; it takes one minute more.
    Calendar::Advance(TimeSpan::FromMinutes(config.timeBeforeNewAdvertisementsForBooster));
    EXPECT_FALSE(adverts.CheckTimeForBooster());
    Calendar::Advance(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(adverts.CheckTimeForBooster());
}

TEST_F(Adverts, EachOutcomeReachesTheCallerOnceAndShownVideosAreCounted)
{
    struct Case
    {
        TestAdvertOutcome outcome;
        bool shown;
        std::vector<ShowBannerResult> told;
        int counted;
    };
    // A closed video counts as shown although it reports Skip. A failed one returns true and
    // reports Failed but is not counted, and one that is not loaded returns false without calling
    // back.
    const Case cases[] = {{TestAdvertOutcome::Watched, true, {ShowBannerResult::Finished}, 1},
                          {TestAdvertOutcome::Closed, true, {ShowBannerResult::Skip}, 1},
                          {TestAdvertOutcome::Failed, true, {ShowBannerResult::Failed}, 0},
                          {TestAdvertOutcome::NotLoaded, false, {}, 0}};
    for (const auto& [outcome, shown, told, counted] : cases)
    {
        GameState::NewGame("");
        adverts.outcome = outcome;
        std::vector<ShowBannerResult> heard;
        EXPECT_EQ(adverts.ShowRewardedVideo([&](ShowBannerResult result) { heard.push_back(result); }, VideoType::AddBooster),
                  shown);
        EXPECT_EQ(heard, told);
        EXPECT_EQ(Advertisements::ShownCount(VideoType::AddBooster), counted);
        EXPECT_EQ(Advertisements::ShownCount(VideoType::AddLife), 0);
    }
    // The last round began a new game and counted nothing, so the total starts from zero here and
    // rises across different kinds of video.
    EXPECT_EQ(Advertisements::FinishVideo(VideoType::AddLife, true, "net"), 1);
    EXPECT_EQ(Advertisements::FinishVideo(VideoType::DoubleCoins, false, "net"), 2) << "the total of all four";
}

}
}

namespace game
{
namespace
{

TEST_F(Adverts, AShowThatFailsGivesTheMusicBack)
{
    ASSERT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
    const auto sound = SoundManager::instance();
    sound->PlayMusicTitle();
    ASSERT_TRUE(sound->music->isPlaying());
    adverts.outcome = TestAdvertOutcome::Failed;
    bool pausedDuringShow = false;
    // The result is reported before the music resumes, so the callback can see the pause. Once the
    // call has returned, the music plays again.
    adverts.ShowRewardedVideo([&](ShowBannerResult) { pausedDuringShow = !sound->music->isPlaying(); }, VideoType::AddLife);
    EXPECT_TRUE(pausedDuringShow);
    EXPECT_TRUE(sound->music->isPlaying());
    adverts.outcome = TestAdvertOutcome::Closed;
    adverts.ShowRewardedVideo([](ShowBannerResult) {}, VideoType::AddLife);
    EXPECT_TRUE(sound->music->isPlaying());
}

}
}
