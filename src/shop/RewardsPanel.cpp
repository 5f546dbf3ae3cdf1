#include "shop/RewardsPanel.h"

#include "board/boosters/BoosterIssues.h"
#include "board/boosters/Boosters.h"
#include "boot/loading/Controllers.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "shop/ChapterRewardItem.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"

#include <fmt/format.h>

namespace game
{
namespace
{
std::string Amount(const BonusItem& item)
{
    switch (item.name)
    {
    case Boosters::InfinityLives:
    case Boosters::DoubleCoins:
    case Boosters::InfinityBooster1:
    case Boosters::InfinityBooster2:
    case Boosters::InfinityBooster3:
    case Boosters::InfinityMoves5:
        return fmt::format("{}h", item.value);
    case Boosters::Coins:
    case Boosters::Crystals:
        return fmt::format("{}", static_cast<int>(item.value));
    default:
        return fmt::format("x{}", item.value);
    }
}

/// The counter of the map that a reward of this kind fills; none for the boosters, which rise and fade.
Ref<LocationMapInterfaceController> CounterOf(Boosters kind)
{
    const auto& top = Controllers::topUiButtonsController;
    if (!top)
        return nullptr;
    switch (kind)
    {
    case Boosters::Coins:
        return top->coinTable;
    case Boosters::Crystals:
        return top->crystalTable;
    case Boosters::Hearts:
    case Boosters::InfinityLives:
        return top->heartTable;
    default:
        return nullptr;
    }
}
}

void RewardsPanel::Describe(Description<RewardsPanel>& d)
{
    d.Field("itemPref", &RewardsPanel::itemPref);
    d.Field("itemWidth", &RewardsPanel::itemWidth);
    d.Field("flightSeconds", &RewardsPanel::flightSeconds);
}

void RewardsPanel::LoadRewards(const std::vector<BonusItem>& rewards)
{
    items = rewards;
    for (const auto& item : shown)
        if (item)
            engine::Destroy(item->OwnerRef());
    shown.clear();
    if (!itemPref || !itemPref->root)
        return;
    const float left = -itemWidth * static_cast<float>(items.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const auto copy = engine::Instantiate(itemPref->root, OwnerRef());
        if (const auto rect = copy->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({left + itemWidth * static_cast<float>(i), 0.0f});
        const auto item = copy->GetComponent<ChapterRewardItem>();
        if (!item)
            continue;
        if (item->imageBonus)
            item->imageBonus->sprite = BoostersConfig::instance()->GetSprite(items[i].name);
        if (item->textLabel)
            item->textLabel->text = Amount(items[i]);
        shown.push_back(item);
    }
}

void RewardsPanel::PayOnce()
{
    if (std::exchange(received, true) || items.empty())
        return;
    GameState::AddBonuses(items);
    GameState::SaveSync(true);
    if (const auto& top = Controllers::topUiButtonsController)
        top->UpdateValues();
}

Routine RewardsPanel::ReceiveRewards()
{
    // Paid before the flight, so that a game quit in the air loses nothing.
    PayOnce();
    std::vector<RoutineHandle> flights;
    for (std::size_t i = 0; i < shown.size() && i < items.size(); ++i)
    {
        const auto& item = shown[i];
        if (!item || !item->imageBonus)
            continue;
        const auto picture = item->imageBonus->OwnerRef();
        const Vec3 from = picture->Position();
        const auto counter = CounterOf(items[i].name);
        const Vec3 to = counter ? Vec3(Vec2(counter->GetImagePosition()), from.z) : from + Vec3(0.0f, 2.0f, 0.0f);
        flights.push_back(StartCoroutine(CommonOperations::Moving(picture, from, to, flightSeconds, false, true)));
        flights.push_back(StartCoroutine(CommonOperations::Scaling(picture, 1.0f, counter ? 0.5f : 0.0f, flightSeconds, true)));
        if (item->textLabel)
            flights.push_back(StartCoroutine(CommonOperations::ChangeAlpha(item->textLabel, 1.0f, 0.0f, flightSeconds * 0.5f)));
    }
    if (!flights.empty())
        SoundManager::instance()->PlayCollectCoin();
    co_await CommonOperations::WaitCoroutines(flights);
    for (const auto& item : shown)
        if (item && item->imageBonus)
            item->imageBonus->Owner().SetActive(false);
}

}

template class engine::Registered<game::RewardsPanel>;
