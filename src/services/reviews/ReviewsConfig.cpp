/*
 * Decides from saved progress whether the player may be asked for a rating now. Thresholds come
 * from the game configuration, while the already-rated flag and the level of the last request live
 * in the save data. The decision finds the next threshold above that level and compares it with
 * the current one.
 */
#include "services/reviews/ReviewsConfig.h"

#include "boot/start/GameConfig.h"
#include "engine/describe/Description.h"
#include "state/PlayingData.h"
#include "state/records/DictionarySaveData.h"

#include <cstdlib>

namespace game
{
void ReviewsConfig::Describe(Description<ReviewsConfig>& d)
{
    d.Field("enableAndroidInAppReviews", &ReviewsConfig::enableAndroidInAppReviews);
    d.Field("enableIOSInAppReviews", &ReviewsConfig::enableIOSInAppReviews);
    d.Field("lastCompletedLevelsForShow", &ReviewsConfig::lastCompletedLevelsForShow);
    d.Field("diffFromMaxLevelToSkip", &ReviewsConfig::diffFromMaxLevelToSkip);
}

const ReviewsConfig& ReviewsConfig::instance()
{
    static const ReviewsConfig defaults;
    const auto config = GameConfig::instance();
    const auto reviews = config ? std::dynamic_pointer_cast<const ReviewsConfig>(config->reviewsConfig) : nullptr;
    return reviews ? *reviews : defaults;
}

bool ReviewsConfig::TryGetLastCompletedLevelForShow(int level, int& threshold) const
{
    threshold = 0;
    // The first match in list order is taken, so the list must ascend, as
    // GetMaximumLastCompletedLevelForShow also assumes by reading the last element. The comparison
    // is strict: with 10, 15, 30, level 10 gives 15.
    for (const int candidate : lastCompletedLevelsForShow)
        if (candidate > level)
        {
            threshold = candidate;
            return true;
        }
    return false;
}

int ReviewsConfig::GetMaximumLastCompletedLevelForShow() const
{
    return lastCompletedLevelsForShow.empty() ? 0 : lastCompletedLevelsForShow.back();
}

bool ReviewsConfig::CanShowEstimateWindow()
{
    const ReviewsConfig& config = instance();
    const PlayingData& playing = PlayingData::instance();
    if (GetUserAlreadyEstimated() || playing.lastLevelAttempts() > 0 || playing.currentLevelAttempts() > 0)
        return false;
    const int shownAt = GetLastLevelWhenEstimateShown();
    const int current = playing.currentLevel();
    // With a skip of 10 and a last threshold of 30, levels 21 to 30 are held back below. Level 20
    // is exactly 10 away and level 31 is past the end, so neither is.
    const int skip = config.diffFromMaxLevelToSkip;
    int next = 0;
    if (!config.TryGetLastCompletedLevelForShow(shownAt, next))
        return false;
    // Near the last threshold the player is left in peace.
    if (const int untilLast = config.GetMaximumLastCompletedLevelForShow() - current; untilLast >= 0 && untilLast < skip)
        return false;
    // A threshold too close to the last request gives way to the one after it, which is not tested
    // for distance again. With 10, 15, 30, a skip of 10 and a last request at 8, 10 is passed over
    // for 15, so level 16 may ask and level 15 may not.
    if (std::abs(next - shownAt) <= skip && !config.TryGetLastCompletedLevelForShow(next, next))
        return false;
    return current > next;
}

bool ReviewsConfig::GetUserAlreadyEstimated()
{
    return DictionarySaveData::userAlreadyEstimated.Get();
}

void ReviewsConfig::SetUserAlreadyEstimated(bool value)
{
    DictionarySaveData::userAlreadyEstimated.Set(value);
}

int ReviewsConfig::GetLastLevelWhenEstimateShown()
{
    return DictionarySaveData::lastLevelWhenEstimateShown.Get();
}

void ReviewsConfig::SetLastLevelWhenEstimateShown(int level)
{
    DictionarySaveData::lastLevelWhenEstimateShown.Set(level);
}

void ReviewsConfig::ResetAll()
{
    SetUserAlreadyEstimated(false);
    SetLastLevelWhenEstimateShown(0);
}
}

template class engine::Registered<game::ReviewsConfig>;
