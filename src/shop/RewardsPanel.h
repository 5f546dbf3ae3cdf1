#pragma once

#include "shop/BonusItem.h"

#include <vector>

namespace engine
{
class LayoutGroup;
}

namespace game
{
class ChapterRewardItem;
class LocationMapInterfaceController;

/// The counter of the map that a reward of this kind fills: coins, lives or crystals; none for the boosters.
Ref<LocationMapInterfaceController> MapCounterOf(Boosters kind);

/// A row of rewards, each its picture and its amount. Receiving them flies each picture to its counter and adds that
/// reward as it lands, then adds the rewards that have no picture. Whatever happens, each reward is added once.
class RewardsPanel final : public Component
{
public:
    static void Describe(Description<RewardsPanel>& d);

    void LoadRewards(const std::vector<BonusItem>& rewards);
    /// Whether the booster configuration has a picture for the reward's kind.
    static bool IsBonusKnown(const BonusItem& item);
    Routine ReceiveRewards();
    /// Adds, without a flight, every reward not added yet; nothing once all are.
    void PayOnce();
    bool isReceived() const;

    Ref<Image> canvas;
    Ref<engine::LayoutGroup> rewardsLayout;
    /// Has ChapterRewardItem on its root.
    AssetRef<Template> rewardItemPrefab;
    Ref<SceneObject> rewardsMountPoint;
    Ref<RectTransform> targetLives;
    Ref<RectTransform> targetCoins;
    Ref<RectTransform> targetBonuses;
    Ref<RectTransform> targetCrystals;
    /// Made as they are needed, kept from one list to the next and never destroyed.
    std::vector<Ref<ChapterRewardItem>> spawnedRewardItems;
    /// A panel whose window cannot come back after the game was stopped adds the rewards before they fly.
    bool payBeforeFlight = false;

    std::vector<BonusItem> rewards;
    std::vector<BonusItem> rewardsWithoutImages;

private:
    Routine MoveAndAddBonus(std::size_t index);
    void Grant(const BonusItem& reward, bool& granted);
    Vec3 TargetOf(Boosters kind, Vec3 from) const;
    void RefreshCounters() const;

    /// Parallel to `rewards` and `rewardsWithoutImages`.
    std::vector<bool> granted;
    std::vector<bool> grantedWithoutImages;
};

}
