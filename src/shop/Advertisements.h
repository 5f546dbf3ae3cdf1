#pragma once

#include "core/Game.h"
#include "engine/platform/TimeSpan.h"

#include <functional>
#include <optional>

namespace game
{

enum class ShowBannerResult
{
    Finished,
    Skip,
    Failed
};

enum class VideoType
{
    AddLife,
    AddBooster,
    AddFixCoins,
    DoubleCoins
};

/// How often and for how much the rewarded videos are offered.
class AdvertisementConfig final : public SettingsAsset
{
public:
    static void Describe(Description<AdvertisementConfig>& d);
    /// The game configuration's, or none when the content has no adverts.
    static const AdvertisementConfig* Get();

    TimeSpan TimeBeforeNewAdvertisements() const { return TimeSpan::FromMinutes(timeBeforeNewAdvertisements); }
    TimeSpan TimeBeforeNewAdvertisementsForBooster() const
    {
        return TimeSpan::FromMinutes(timeBeforeNewAdvertisementsForBooster);
    }
    int GetMinLevelAttempts() const;

    /// Minutes between two coin videos.
    int timeBeforeNewAdvertisements = 0;
    int addCoinsForAdvertisements = 0;
    int startLevel = 0;
    /// The coins that videos may give within one day.
    int maxCoinsDay = 0;
    int payerMinLevelAttempts = 0;
    int nonPayerMinLevelAttempts = 0;
    int timeBeforeNewAdvertisementsForBooster = 0;
};

/// Rewarded videos: whether one may be offered, and the count of those shown. The kind of service is the subclass's.
class Advertisements
{
public:
    virtual ~Advertisements() = default;

    /// False when no video is ready, and the caller tells the player; otherwise the handler hears how it ended.
    virtual bool ShowRewardedVideo(std::function<void(ShowBannerResult)> onResult, VideoType type) = 0;

    /// Starts a new day window when the last one is over.
    void CheckAndResetDayCoins() const;
    bool CanShowAdOnCurrentLevel() const;
    /// The coins would stay below the day's cap.
    bool CheckAddCoins(int coins) const;
    /// The coin videos' cool-down is over; the first two fixed-coin videos of a streak need none.
    bool CheckTimeForCoins(bool forFixedCoins) const;
    bool CheckTimeForBooster() const;
    /// The pre-level window offers a booster video on this level after so many attempts.
    bool CanOfferBooster(int level, int attempts) const;
    void LookRewardedBooster() const;
    /// Records a fixed-coin video that ended so: a finished one pays into the day's coins.
    static void RecordFixCoins(ShowBannerResult result);

    /// Counts a shown video, finished or not; gives the total of all kinds.
    static int FinishVideo(VideoType type, bool success, const std::string& networkName);
    static int ShownCount(VideoType type);
};

/// How the test adverts answer the next show.
enum class TestAdvertOutcome
{
    Watched,
    /// Closed before the reward.
    Closed,
    Failed,
    /// No video ever loads, as without a service.
    NotLoaded
};

/// The testers' adverts: a video that ends as chosen beforehand, after pausing the music as a real one does.
class TestAdvertisements final : public Advertisements
{
public:
    bool ShowRewardedVideo(std::function<void(ShowBannerResult)> onResult, VideoType type) override;

    TestAdvertOutcome outcome = TestAdvertOutcome::Watched;

private:
    void OnClose(bool isFinish, VideoType type);
    void OnFailed();

    std::function<void(ShowBannerResult)> action;
    bool pausedMusic = false;
};

}
