#pragma once

#include "shop/BonusItem.h"

#include <vector>

namespace game
{
class ChapterRewardItem;

/// A row of rewards, each its picture and its amount. Receiving them flies each picture to its counter of the map and
/// adds the rewards once.
class RewardsPanel final : public Component
{
public:
    static void Describe(Description<RewardsPanel>& d);

    void LoadRewards(const std::vector<BonusItem>& rewards);
    /// Pays what is not paid yet, then flies the pictures; a panel that has paid pays no more.
    Routine ReceiveRewards();
    bool isReceived() const { return received; }
    /// Pays at once without the flight; nothing when it has paid.
    void PayOnce();

    /// Has ChapterRewardItem on its root.
    AssetRef<Template> itemPref;
    float itemWidth = 200.0f;
    float flightSeconds = 0.7f;

private:
    std::vector<BonusItem> items;
    std::vector<Ref<ChapterRewardItem>> shown;
    bool received = false;
};

}
