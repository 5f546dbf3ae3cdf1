#pragma once

#include <functional>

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
    AddBooster,
    DoubleCoins
};

/// Rewarded videos. The build has no advert service, so none is ever due and none can be shown.
class Advertisements
{
public:
    /// False when no video is ready; otherwise the handler is called once the video is over.
    bool ShowRewardedVideo(const std::function<void(ShowBannerResult)>& /*onResult*/, VideoType /*type*/) { return false; }

    /// Whether this level, after so many attempts at it, comes with the offer of a free booster.
    bool CanOfferBooster(int /*level*/, int /*attempts*/) const { return false; }
    bool CheckTimeForBooster() const { return false; }
    void LookRewardedBooster() {}

    void CheckAndResetDayCoins() {}
    bool CanShowAdOnCurrentLevel() const { return false; }
    bool CheckAddCoins(int /*coins*/) const { return false; }
    bool CheckTimeForCoins(bool /*forChest*/) const { return false; }
};

}
