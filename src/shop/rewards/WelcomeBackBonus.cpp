#include "shop/rewards/WelcomeBackBonus.h"

#include "boot/start/GameConfig.h"
#include "core/log/Logger.h"
#include "engine/describe/Description.h"
#include "shop/rewards/ServerTime.h"
#include "state/GameState.h"

namespace game
{
void WelcomeBackBonusConfig::Describe(Description<WelcomeBackBonusConfig>& d)
{
    d.Field("daysToBonus", &WelcomeBackBonusConfig::daysToBonus);
    d.Field("bonusRewards", &WelcomeBackBonusConfig::bonusRewards);
}

bool WelcomeBackBonus::CanReceiveWelcomeBackBonus(bool setLocalTimeIfNoServer)
{
    const auto time = ServerTime::Now(setLocalTimeIfNoServer);
    if (!time)
        return false;
    const auto lastLaunch = GameState::GetDateGlobalVariableNullable(lastLaunchVariable);
    if (!lastLaunch || *lastLaunch == DateTime::MinValue())
        return false;
    const int days = (time->date() - lastLaunch->date()).days();
    const auto config = std::dynamic_pointer_cast<const WelcomeBackBonusConfig>(GameConfig::instance()->welcomeBackBonusConfig);
    if (!config)
    {
        Logger::LogError("welcomeBackBonusConfig is null");
        return false;
    }
    if (config->daysToBonus == 0)
    {
        Logger::LogError("daysToBonus is zero");
        return false;
    }
    return days >= config->daysToBonus;
}

void WelcomeBackBonus::RecordLaunch()
{
    if (const auto time = ServerTime::Now())
        GameState::SetDateGlobalVariable(lastLaunchVariable, *time);
}

int WelcomeBackBonus::CoinsOf(const std::vector<BonusItem>& rewards)
{
    int coins = 0;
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
}

template class engine::Registered<game::WelcomeBackBonusConfig>;
