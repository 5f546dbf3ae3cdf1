#pragma once

#include "core/Game.h"
#include "engine/animation/AnimatorController.h"
#include "shop/BonusItem.h"
#include "ui/system/ViewController.h"

namespace game
{
/// The gift for a player who has been away: after how many calendar days, and what.
struct WelcomeBackBonusConfig final : SettingsAsset
{
    static void Describe(Description<WelcomeBackBonusConfig>& d);

    /// 0 switches the gift off.
    int daysToBonus = 0;
    std::vector<BonusItem> bonusRewards;
};

/// When the welcome-back gift is due, by the server's clock and the date of the last start.
class WelcomeBackBonus
{
public:
    static constexpr const char* lastLaunchVariable = "lastLaunch";

    static bool CanReceiveWelcomeBackBonus(bool setLocalTimeIfNoServer);
    /// Notes this start; only while the server's time is known.
    static void RecordLaunch();
    /// The coins the view shows (the last coin entry wins) and the other gifts of its row.
    static int CoinsOf(const std::vector<BonusItem>& rewards);
    /// Grants every gift, the coins included, once the player has tapped.
    static void Grant(const std::vector<BonusItem>& rewards);
};

class CoinsFinishController;
class FinishDayBottomUIController;
class LocationMapInterfaceController;

/// The welcome-back gift: a coin amount and a row of bonuses appear, and the first tap collects them all.
class WelcomeBackBonusController final : public ViewController
{
public:
    static void Describe(Description<WelcomeBackBonusController>& d);
    void OnUpdate() override;

    void Launch() override;
    /// The coins and the row from the configuration.
    void FillBonus();

    /// Hashed once, as the view is built.
    const engine::NameHash animatorPropertyStartCollect{"startCollect"};
    Ref<Canvas> parentCanvas;
    Ref<FinishDayBottomUIController> bottomUI;
    float timeCollectCoin = 1.0f;
    Ref<CoinsFinishController> coinsController;
    Ref<Animator> animator;
    std::vector<Ref<Image>> characters;
    std::vector<BonusItem> rewardBonusItems;
    /// Waiting for the tap.
    bool isActive = false;
    Ref<LocationMapInterfaceController> coinTable;
    int coins = 0;

private:
    Routine LaunchCoroutine();
    Routine Clicked();
};
}
