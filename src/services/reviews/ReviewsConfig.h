#pragma once

#include "core/Game.h"

#include <vector>

namespace game
{
/// When the game asks the player to rate it: the levels after which it asks, and how near the last of them it stops.
class ReviewsConfig final : public SettingsAsset
{
public:
    static void Describe(Description<ReviewsConfig>& d);

    /// The game configuration's record, or a default one that never asks.
    static const ReviewsConfig& instance();

    /// Whether the map should ask at this start.
    static bool CanShowEstimateWindow();
    /// The first threshold above `level`; false (and 0) when there is none.
    bool TryGetLastCompletedLevelForShow(int level, int& threshold) const;
    int GetMaximumLastCompletedLevelForShow() const;

    static bool GetUserAlreadyEstimated();
    static void SetUserAlreadyEstimated(bool value);
    static int GetLastLevelWhenEstimateShown();
    static void SetLastLevelWhenEstimateShown(int level);
    /// A new game asks again from the start.
    static void ResetAll();

    /// Ask for the store's own review sheet before the game's window.
    bool enableAndroidInAppReviews = false;
    bool enableIOSInAppReviews = false;
    std::vector<int> lastCompletedLevelsForShow;
    int diffFromMaxLevelToSkip = 10;
};
}
