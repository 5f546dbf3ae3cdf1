/*
 * Keeps the vault's coins as one number among the saved game variables, -1 while the vault is
 * inactive. Activation sets it to 0, AddCapital raises it up to the maximum, and a delivered
 * purchase pays it into the wallet and sets it back to 0. Activation and each further mark queue a
 * window with TransitEventManager, which opens it later. The thresholds come from the game's
 * configuration or, without one, from the struct's defaults.
 */
#include "events/SafeEventController.h"

#include "boot/start/GameConfig.h"
#include "engine/describe/Description.h"
#include "events/TransitEventManager.h"
#include "shop/store/IAPController.h"
#include "state/PlayingData.h"

namespace game
{
namespace
{
const SafeEventConfig& Config()
{
    static const SafeEventConfig defaults;
    // The cast gives null for an unset asset or one of another type, and the defaults then apply.
    const auto config = std::dynamic_pointer_cast<const SafeEventConfig>(GameConfig::instance()->safeEventConfig);
    return config ? *config : defaults;
}
}

void SafeEventConfig::Describe(Description<SafeEventConfig>& d)
{
    d.Field("midCapital", &SafeEventConfig::midCapital);
    d.Field("maxCapital", &SafeEventConfig::maxCapital);
    d.Field("requiredLevel", &SafeEventConfig::requiredLevel);
}

SafeEventController& SafeEventController::instance()
{
    static SafeEventController controller;
    return controller;
}

bool SafeEventController::CanBeOpened()
{
    return IAPController::instance().CanSell(productId);
}

bool SafeEventController::IsNeedToCollect()
{
    return PlayingData::instance().currentLevel() > instance().requiredLevel() && CanBeOpened();
}

void SafeEventController::CheckAndActivate(bool saveNow)
{
    if (IsNeedToCollect())
        instance().Activate(saveNow);
}

void SafeEventController::SetCapital(int capital, bool forceSet, bool saveNow)
{
    if (!forceSet && GetCapitalFromMemory() == notActive)
        return;
    // A negative capital becomes 0, so this never writes -1 and cannot make the vault inactive.
    GameState::SetIntGlobalVariable(capitalVariable, std::max(capital, 0));
    if (saveNow)
        GameState::SaveAsync();
}

int SafeEventController::midCapital() const
{
    return Config().midCapital;
}

int SafeEventController::maxCapital() const
{
    return Config().maxCapital;
}

int SafeEventController::requiredLevel() const
{
    return Config().requiredLevel;
}

float SafeEventController::GetFakeProgress(int value) const
{
    const int max = std::max(0, maxCapital());
    if (max == 0)
        return 0.0f;
    constexpr float percent = 100.0f;
    return static_cast<float>(std::max(0, value)) / static_cast<float>(max) * percent;
}

// With the default thresholds, -1 gives 0, 0 gives 1, 2500 gives 2 and 5000 gives 3.
int SafeEventController::ReachedCheckpoints(int value) const
{
    return (value >= minCapital ? 1 : 0) + (IsCanBeDevastated(value) ? 1 : 0) + (IsFull(value) ? 1 : 0);
}

float SafeEventController::GetOffsetProgress(float fill) const
{
    constexpr float half = 50.0f;
    constexpr float full = 100.0f;
    // With a middle of 1000 out of 5000 this is 20: a fill of 10 shows as 25, and one of 60 as 50
    // + 40 * 50 / 80 = 75.
    const float middle = GetFakeProgress(midCapital());
    if (fill < middle)
        return fill * half / middle;
    if (middle >= full)
        return full;
    return half + (fill - middle) * half / (full - middle);
}

void SafeEventController::Activate(bool saveNow)
{
    if (IsActive())
        return;
    lastCapital = 0;
    SetCapital(0, true, saveNow);
    TransitEventManager::instance().AddEvent(openWindowFirstEvent, 0);
}

void SafeEventController::AddCapital(int amount)
{
    const int old = capital();
    if (old == notActive || IsFull(old))
        return;
    const int added = std::clamp(old + amount, minCapital, std::max(minCapital, maxCapital()));
    lastCapital = old;
    SetCapital(added, false, true);
    // An active vault has passed the empty mark already, so only the middle and the full one can
    // add to the count; passing both at once queues a single window.
    if (ReachedCheckpoints(added) > ReachedCheckpoints(old))
        TransitEventManager::instance().AddEvent(openWindowEvent, 0);
}

int SafeEventController::DeliverPurchase()
{
    const int paid = std::max(0, capital());
    // Bought coins: a double-coins bonus does not double them.
    if (paid > 0)
        PlayingData::instance().PurchaseCoins(paid, true);
    lastCapital = capital();
    // Unforced, so an inactive vault stays at -1.
    SetCapital(0, false, false);
    GameState::SaveSync(true);
    return paid;
}

}

template class engine::Registered<game::SafeEventConfig>;
