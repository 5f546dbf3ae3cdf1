/*
 * Decides whether a returning player is due a gift, and runs the view that presents and grants it.
 * The static half compares the saved date of the last launch with the current time; RecordLaunch
 * overwrites that date, so CanReceiveWelcomeBackBonus has to be asked first. The view reads the
 * gifts from the same configuration in FillBonus, lets them appear, waits for a tap and grants
 * them once their flight is over. `isActive` joins the steps: it is true only between the end of
 * the appearance and the tap.
 */
#include "shop/rewards/WelcomeBackBonus.h"

#include "boot/loading/Controllers.h"
#include "boot/start/GameConfig.h"
#include "core/log/Logger.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "level/ending/CoinsFinishController.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "maphud/days/FinishDayController.h"
#include "shop/bank/ShopFormat.h"
#include "shop/rewards/ServerTime.h"
#include "state/GameState.h"
#include "ui/system/WindowManager.h"

namespace game
{
void WelcomeBackBonusConfig::Describe(Description<WelcomeBackBonusConfig>& d)
{
    d.Field("daysToBonus", &WelcomeBackBonusConfig::daysToBonus);
    d.Field("bonusRewards", &WelcomeBackBonusConfig::bonusRewards);
}

bool WelcomeBackBonus::CanReceiveWelcomeBackBonus(bool setLocalTimeIfNoServer)
{
    // Without a time there is no gift. The flag is passed on to ServerTime, which decides what to
    // use when the server's time is missing.
    const auto time = ServerTime::Now(setLocalTimeIfNoServer);
    if (!time)
        return false;
    // With no saved launch there is no absence to measure, so a new player gets nothing.
    const auto lastLaunch = GameState::GetDateGlobalVariableNullable(lastLaunchVariable);
    if (!lastLaunch || *lastLaunch == DateTime::MinValue())
        return false;
    // Counts calendar dates, not full 24 hours: from Monday 23:50 to Wednesday 00:10 is 2 days. A
    // saved date in the future gives a negative number, below any positive threshold.
    const int days = (time->date() - lastLaunch->date()).days();
    // The cast also gives null for an asset of another type, which is then reported as missing.
    const auto config = std::dynamic_pointer_cast<const WelcomeBackBonusConfig>(GameConfig::instance()->welcomeBackBonusConfig);
    if (!config)
    {
        Logger::LogError("welcomeBackBonusConfig is null");
        return false;
    }
    // Without this check a threshold of 0 would be met at every start, even on the same day.
    if (config->daysToBonus == 0)
    {
        Logger::LogError("daysToBonus is zero");
        return false;
    }
    // The threshold itself counts: with daysToBonus at 7, 7 days are enough and 6 are not.
    return days >= config->daysToBonus;
}

void WelcomeBackBonus::RecordLaunch()
{
    // While the time is unknown the old date stays, so the absence goes on being counted from it.
    if (const auto time = ServerTime::Now())
        GameState::SetDateGlobalVariable(lastLaunchVariable, *time);
}

int WelcomeBackBonus::CoinsOf(const std::vector<BonusItem>& rewards)
{
    int coins = 0;
    // Coin entries replace one another and are not summed: 100 followed by 250 gives 250.
    // FillBonus follows the same rule, so change both together.
    for (const BonusItem& reward : rewards)
        if (reward.name == Boosters::Coins && reward.value > 0.0f)
            coins = static_cast<int>(reward.value);
    return coins;
}

void WelcomeBackBonus::Grant(const std::vector<BonusItem>& rewards)
{
    if (!rewards.empty())
        GameState::AddBonuses(rewards);
}

void WindowManager::LaunchWelcomeBackBonus()
{
    Open<WelcomeBackBonusController>("WelcomeBackBonus", {}, "welcome_back_bonus");
}

void WelcomeBackBonusController::Describe(Description<WelcomeBackBonusController>& d)
{
    d.Inherit<ViewController>();
    d.Field("parentCanvas", &WelcomeBackBonusController::parentCanvas);
    d.Field("bottomUI", &WelcomeBackBonusController::bottomUI);
    d.Field("timeCollectCoin", &WelcomeBackBonusController::timeCollectCoin);
    d.Field("coinsController", &WelcomeBackBonusController::coinsController);
    d.Field("animator", &WelcomeBackBonusController::animator);
    d.Field("characters", &WelcomeBackBonusController::characters);
}

void WelcomeBackBonusController::Launch()
{
    ViewController::Launch();
    // A character without a picture is switched off.
    for (const auto& character : characters)
        if (character && !character->sprite)
            character->Owner().SetActive(false);
    Init();
    if (parentCanvas)
        parentCanvas->worldCamera = Camera::main();
    LocaleController::instance().InitAllLabels(OwnerRef());
    // Found by its name in the scene; if it isn't there, `coinTable` stays as it was and is handed
    // on like that when the coins fly.
    if (const auto table = FindObject("CoinTable"))
        coinTable = table->GetComponent<LocationMapInterfaceController>();
    // Comes before the coroutine, which shows the coin count and the row filled here.
    FillBonus();
    isActive = false;
    StartCoroutine(LaunchCoroutine());
}

void WelcomeBackBonusController::FillBonus()
{
    const auto config = std::dynamic_pointer_cast<const WelcomeBackBonusConfig>(GameConfig::instance()->welcomeBackBonusConfig);
    rewardBonusItems = config ? config->bonusRewards : std::vector<BonusItem>();
    coins = 0;
    for (const BonusItem& reward : rewardBonusItems)
    {
        // Left out of the display only: the entry stays in `rewardBonusItems`, the list that is
        // granted.
        if (reward.value <= 0.0f)
            continue;
        if (reward.name == Boosters::Coins)
            coins = static_cast<int>(reward.value);
        else if (bottomUI)
            bottomUI->Add(static_cast<int>(reward.name), reward.value);
    }
}

Routine WelcomeBackBonusController::LaunchCoroutine()
{
    const float t = time;
    if (coinsController)
        co_await coinsController->Appear(t, nullptr, FormatCoins(coins));
    // With a time of 0.4, the row follows 0.9 seconds after the coins have appeared, and taps
    // count 0.4 seconds after the row is done.
    co_await Seconds(2.25f * t);
    if (bottomUI)
        co_await bottomUI->StartAnimation(t);
    co_await Seconds(t);
    isActive = true;
}

void WelcomeBackBonusController::OnUpdate()
{
    if (isActive && Input::GetMouseButtonUp())
        StartCoroutine(Clicked());
}

Routine WelcomeBackBonusController::Clicked()
{
    constexpr float counterSeconds = 0.2f;
    constexpr int flyingCoins = 5;
    const float t = time;
    // Lowered before the first wait, so that a second tap doesn't start another collection and
    // grant the gifts twice.
    isActive = false;
    // The counters are brought in first, so they are there when the gifts set off.
    if (const auto& map = Controllers::locationMap())
        co_await map->SetAppearance(true, true, false, false, false, counterSeconds);
    if (animator)
        animator->SetTrigger(animatorPropertyStartCollect);
    // Neither flight is awaited: coins and row move together, and the waits below cover their
    // time.
    if (coinsController && coins > 0)
        StartCoroutine(coinsController->StartCollect(timeCollectCoin, coinTable, flyingCoins, false));
    if (bottomUI)
        StartCoroutine(bottomUI->MoveBonusesToTarget(timeCollectCoin + t));
    co_await Seconds(timeCollectCoin);
    // With timeCollectCoin at 1 and a time of 0.4, the wait is 2 seconds without coins and 2.4
    // with them. The row is given 1.4, so the grant comes after it in both cases.
    if (coins < 1)
        co_await Seconds(timeCollectCoin);
    else
    {
        if (coinsController)
            StartCoroutine(coinsController->Disappear(t));
        co_await Seconds(t);
        co_await Seconds(timeCollectCoin);
    }
    // Granted as they land, all at once: a view closed before this grants nothing, and the absence is spent.
    WelcomeBackBonus::Grant(rewardBonusItems);
    // Follows the grant, so that the counters are refreshed from the new amounts.
    if (const auto& top = Controllers::topUiButtonsController)
        top->UpdateValues(TypesOfVariable::Heart);
    co_await Destroying();
}
}

// Explicit instantiation creates the template's members for these classes here, though no other
// code in this unit uses them.
template class engine::Registered<game::WelcomeBackBonusConfig>;
template class engine::Registered<game::WelcomeBackBonusController>;
