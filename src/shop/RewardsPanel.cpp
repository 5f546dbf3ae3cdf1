/*
 * Shows a list of rewards and pays them into the game state, each at most once. LoadRewards splits
 * the list by whether a picture exists, resets the paid flags and fills item objects that are
 * reused between lists. ReceiveRewards then flies the pictures side by side and pays each on
 * landing, while PayOnce pays what is left without flights. Both pay through Grant, and the flags
 * that run parallel to the two lists prevent a double payment. The lists must not be reloaded
 * while flights run, since a flight marks its flag by index when it lands.
 */
#include "shop/RewardsPanel.h"

#include "board/boosters/BoosterIssues.h"
#include "board/boosters/Boosters.h"
#include "board/boosters/BoostersManager.h"
#include "boot/loading/Controllers.h"
#include "core/tween/CommonOperations.h"
#include "core/tween/MoveAnimationController.h"
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "map/LocationMapController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "shop/ChapterRewardItem.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"

#include <algorithm>

namespace game
{
namespace
{
constexpr float counterAppearSeconds = 0.2f;
constexpr float flightSeconds = 1.0f;
}

// The result is also null when the top bar is absent, so a caller has to test it before asking for
// a position.
Ref<LocationMapInterfaceController> MapCounterOf(Boosters kind)
{
    const auto& top = Controllers::topUiButtonsController;
    if (!top)
        return nullptr;
    if (BoostersManager::isCoinBonus(kind))
        return top->coinTable;
    if (BoostersManager::isHeartBonus(kind))
        return top->heartTable;
    return BoostersManager::isCrystalsBonus(kind) ? top->crystalTable : nullptr;
}

void RewardsPanel::Describe(Description<RewardsPanel>& d)
{
    d.Field("canvas", &RewardsPanel::canvas);
    d.Field("rewardsLayout", &RewardsPanel::rewardsLayout);
    d.Field("rewardItemPrefab", &RewardsPanel::rewardItemPrefab);
    d.Field("rewardsMountPoint", &RewardsPanel::rewardsMountPoint);
    d.Field("targetLives", &RewardsPanel::targetLives);
    d.Field("targetCoins", &RewardsPanel::targetCoins);
    d.Field("targetBonuses", &RewardsPanel::targetBonuses);
    d.Field("targetCrystals", &RewardsPanel::targetCrystals);
    d.Field("payBeforeFlight", &RewardsPanel::payBeforeFlight);
}

bool RewardsPanel::IsBonusKnown(const BonusItem& item)
{
    return BoostersConfig::instance()->GetSprite(item.name) != nullptr;
}

void RewardsPanel::LoadRewards(const std::vector<BonusItem>& given)
{
    rewards.clear();
    rewardsWithoutImages.clear();
    for (const BonusItem& item : given)
        (IsBonusKnown(item) ? rewards : rewardsWithoutImages).push_back(item);
    // Flags left from the former list would make Grant skip the new rewards.
    granted.assign(rewards.size(), false);
    grantedWithoutImages.assign(rewardsWithoutImages.size(), false);

    const auto mount = rewardsMountPoint ? rewardsMountPoint : OwnerRef();
    // Only the shortfall is made: with 3 items kept and 5 rewards, two more are instantiated; with
    // 2 rewards none is made and the third item is hidden below.
    while (spawnedRewardItems.size() < rewards.size() && rewardItemPrefab && rewardItemPrefab->root)
    {
        const auto item = engine::Instantiate(rewardItemPrefab->root, mount)->GetComponent<ChapterRewardItem>();
        // Without the component the list would not grow, and the loop would go on instantiating
        // for ever.
        if (!item)
            break;
        spawnedRewardItems.push_back(item);
    }
    for (std::size_t i = 0; i < spawnedRewardItems.size(); ++i)
    {
        const auto& item = spawnedRewardItems[i];
        if (!item)
            continue;
        const bool shown = i < rewards.size();
        if (shown)
        {
            item->SetBonusImage(rewards[i].name, rewards[i].value);
            // A reused item had its text faded out by its last flight.
            item->RestoreDefaultAppearance();
        }
        item->Owner().SetActive(shown);
    }
    // ReceiveRewards switches the layout off, so a new row needs it on again to be arranged.
    if (rewardsLayout)
        rewardsLayout->SetEnabled(true);
}

// Marks the flag before adding, so a second call with a set flag changes nothing. The caller owns
// the flag and has to store it back.
void RewardsPanel::Grant(const BonusItem& reward, bool& done)
{
    if (std::exchange(done, true))
        return;
    GameState::AddBonus(reward);
}

// An empty list passes all_of, so a panel without rewards counts as received and PayOnce leaves
// without saving.
bool RewardsPanel::isReceived() const
{
    return std::ranges::all_of(granted, std::identity{}) && std::ranges::all_of(grantedWithoutImages, std::identity{});
}

void RewardsPanel::PayOnce()
{
    if (isReceived())
        return;
    for (std::size_t i = 0; i < rewards.size(); ++i)
    {
        // A vector of bool packs its bits and cannot give a bool&, so the flag passes through a
        // local and is written back.
        bool done = granted[i];
        Grant(rewards[i], done);
        granted[i] = done;
    }
    for (std::size_t i = 0; i < rewardsWithoutImages.size(); ++i)
    {
        bool done = grantedWithoutImages[i];
        Grant(rewardsWithoutImages[i], done);
        grantedWithoutImages[i] = done;
    }
    GameState::SaveSync(true);
    RefreshCounters();
}

void RewardsPanel::RefreshCounters() const
{
    if (const auto& top = Controllers::topUiButtonsController)
        top->UpdateValues();
}

Routine RewardsPanel::ReceiveRewards()
{
    // Once this has set the flags, the flights below are only for show: their Grant calls find the
    // reward already paid.
    if (payBeforeFlight)
        PayOnce();
    if (rewardsLayout)
        rewardsLayout->SetEnabled(false);
    if (!rewards.empty())
    {
        const bool crystals = std::ranges::any_of(rewards, [](const BonusItem& item) { return item.name == Boosters::Crystals; });
        if (const auto& map = Controllers::locationMap())
        {
            map->SetAppearance(true, true, crystals, false, false, counterAppearSeconds);
            co_await map->AppearButtonInterface(true, true);
        }
        SoundManager::instance()->PlayCollectCoin();
        std::vector<RoutineHandle> flights;
        for (std::size_t i = 0; i < rewards.size() && i < spawnedRewardItems.size(); ++i)
            flights.push_back(StartCoroutine(MoveAndAddBonus(i)));
        // A flight pays its reward as it ends, so the save below has to wait for all of them.
        co_await CommonOperations::WaitCoroutines(flights);
    }
    for (std::size_t i = 0; i < rewardsWithoutImages.size(); ++i)
    {
        bool done = grantedWithoutImages[i];
        Grant(rewardsWithoutImages[i], done);
        grantedWithoutImages[i] = done;
    }
    GameState::SaveAsync();
    RefreshCounters();
}

Vec3 RewardsPanel::TargetOf(Boosters kind, Vec3 from) const
{
    const Ref<RectTransform>& target = BoostersManager::isCoinBonus(kind)       ? targetCoins
                                       : BoostersManager::isHeartBonus(kind)    ? targetLives
                                       : BoostersManager::isCrystalsBonus(kind) ? targetCrystals
                                                                                : targetBonuses;
    // A target set in the content wins over the map's counter.
    if (target)
        return target->Owner().Position();
    // Without a target of its own, a reward goes to the map's counter of its kind, and a booster rises.
    if (const auto counter = MapCounterOf(kind))
        return Vec3(Vec2(counter->GetImagePosition()), from.z);
    // With no target and no counter, a picture at (1, 3, 0) flies to (1, 5, 0).
    constexpr float rise = 2.0f;
    return from + Vec3(0.0f, rise, 0.0f);
}

Routine RewardsPanel::MoveAndAddBonus(std::size_t index)
{
    // The reward and the item are copied, so they stay usable after the wait whatever happens to
    // the vectors.
    const BonusItem reward = rewards[index];
    const auto item = spawnedRewardItems[index];
    if (item)
        item->FadeOutText();
    if (item && item->imageBonus)
    {
        const auto icon = item->imageBonus->OwnerRef();
        const Vec3 from = icon->Position();
        const auto parent = canvas ? canvas->OwnerRef() : OwnerRef();
        const auto copy = BoostersManager::makeBonusCopy(icon, parent);
        const auto rect = copy->GetComponent<RectTransform>();
        // The copy starts where the icon was, whatever its new parent.
        rect->SetAnchoredPosition(rect->AnchoredPositionAt(from));
        const auto mover = copy->GetOrAddComponent<MoveAnimationController>();
        mover->moveDuration = flightSeconds;
        const Vec3 target = TargetOf(reward.name, from);
        // The curve bows by a share of the panel's width.
        co_await BoostersManager::LaunchMovingBonus(mover, Vec3(rect->AnchoredPositionAt(target), 0.0f),
                                                    parent->GetComponent<RectTransform>());
        Destroy(copy);
    }
    // Reached without a flight too: a reward whose item or picture is gone is paid at once.
    bool done = granted[index];
    Grant(reward, done);
    granted[index] = done;
    RefreshCounters();
}

}

template class engine::Registered<game::RewardsPanel>;
