#include "shop/rewards/WindowDailyRewards.h"

#include "board/boosters/BoosterIssues.h"
#include "board/boosters/BoostersManager.h"
#include "boot/loading/Controllers.h"
#include "core/tween/AnimatorFunctions.h"
#include "core/tween/CommonOperations.h"
#include "core/tween/MoveAnimationController.h"
#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/TextFunctions.h"
#include "map/LocationMapController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "server/ServerManager.h"
#include "shop/RewardsPanel.h"
#include "shop/bank/ShopFormat.h"
#include "shop/rewards/DailyRewards.h"
#include "shop/rewards/ServerTime.h"
#include "state/GameState.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr float collectedAlpha = 0.6f;
constexpr float buttonsFadeSeconds = 0.35f;
constexpr float countersAppearSeconds = 0.2f;
constexpr float giftFlightSeconds = 1.0f;

std::string AmountText(int kind, float amount)
{
    switch (static_cast<Boosters>(kind))
    {
    case Boosters::Coins:
        return FormatCoins(static_cast<long long>(amount));
    case Boosters::InfinityLives:
    case Boosters::DoubleCoins:
    case Boosters::InfinityBooster1:
    case Boosters::InfinityBooster2:
    case Boosters::InfinityBooster3:
    case Boosters::InfinityMoves5:
        return Functions::GetTime(amount);
    default:
        return fmt::format("x{}", amount);
    }
}

/// The table of an earlier showing stands in when the content cannot be read again.
std::optional<XmlTier>& KeptTiers()
{
    static std::optional<XmlTier> tiers;
    return tiers;
}
}

void WindowManager::LaunchDailyRewards()
{
    Open<WindowDailyRewards>("WindowDailyRewards");
}

void DailyRewardCard::Describe(Description<DailyRewardCard>& d)
{
    d.Field("icon", &DailyRewardCard::icon);
    d.Field("amount", &DailyRewardCard::amount);
    d.Field("secondIcon", &DailyRewardCard::secondIcon);
    d.Field("secondAmount", &DailyRewardCard::secondAmount);
    d.Field("check", &DailyRewardCard::check);
    d.Field("glow", &DailyRewardCard::glow);
    d.Field("group", &DailyRewardCard::group);
}

void DailyRewardCard::SetBonusImage(int kind, float value, bool second)
{
    const Ref<Image>& image = second ? secondIcon : icon;
    const Ref<Text>& text = second ? secondAmount : amount;
    (second ? bonusId2 : bonusId) = kind;
    if (!image || !text)
        return;
    image->sprite = BoostersConfig::instance()->GetSprite(static_cast<Boosters>(kind));
    image->color = Color::White();
    image->Owner().SetActive(image->sprite != nullptr);
    text->text = AmountText(kind, value);
    text->Owner().SetActive(true);
}

void DailyRewardCard::OpenAnimation()
{
    check->SetActive(true);
    group->alpha = collectedAlpha;
}

Routine DailyRewardCard::NextAnimation()
{
    glow->SetActive(true);
    co_await AnimatorFunctions::PlayToEnd(GetComponent<Animation>(), "Reveal");
}

bool DailyRewardCard::hasHeartBonus() const
{
    return std::ranges::any_of(std::array{bonusId, bonusId2},
                               [](int kind) { return kind >= 0 && BoostersManager::isHeartBonus(static_cast<Boosters>(kind)); });
}

bool DailyRewardCard::hasCoinBonus() const
{
    return std::ranges::any_of(std::array{bonusId, bonusId2},
                               [](int kind) { return kind >= 0 && BoostersManager::isCoinBonus(static_cast<Boosters>(kind)); });
}

Routine DailyRewardCard::MoveBonus(Ref<SceneObject> parent)
{
    if (!parent || bonusId < 0)
        co_return;
    const auto canvas = parent->GetComponent<RectTransform>();
    // The first slot's kind decides for both copies.
    const auto counter = MapCounterOf(static_cast<Boosters>(bonusId));
    std::vector<Ref<SceneObject>> copies;
    std::vector<TrackedCoroutine> flights;
    for (const auto& image : {secondIcon, icon})
    {
        if (!image || !image->Owner().ActiveInHierarchy() || !image->sprite)
            continue;
        const Vec3 from = image->Owner().Position();
        const auto copy = BoostersManager::makeBonusCopy(image->OwnerRef(), parent);
        const auto rect = copy->GetComponent<RectTransform>();
        rect->SetAnchoredPosition(rect->AnchoredPositionAt(from));
        const Vec3 target = counter ? Vec3(Vec2(counter->GetImagePosition()), from.z) : from + Vec3(0.0f, 2.0f, 0.0f);
        const auto mover = copy->GetOrAddComponent<MoveAnimationController>();
        mover->moveDuration = giftFlightSeconds;
        flights.push_back(BoostersManager::LaunchMovingBonus(mover, Vec3(rect->AnchoredPositionAt(target), 0.0f), canvas));
        copies.push_back(copy);
    }
    co_await Until([&flights] { return std::ranges::none_of(flights, [](const auto& flight) { return flight.keepWaiting(); }); });
    for (const auto& copy : copies)
        if (copy)
            Destroy(copy);
}

void WindowDailyRewards::Describe(Description<WindowDailyRewards>& d)
{
    d.Inherit<WindowController>();
    d.Field("cardList", &WindowDailyRewards::cardList);
    d.Field("buttonCanvasGroup", &WindowDailyRewards::buttonCanvasGroup);
    d.Field("ScreenDailyReward", &WindowDailyRewards::ScreenDailyReward);
    d.Field("ScreenNoConnection", &WindowDailyRewards::ScreenNoConnection);
}

void WindowDailyRewards::OnWake()
{
    WindowController::OnWake();
    buttonCanvasGroup->alpha = 0.0f;
    buttonCanvasGroup->blocksRaycasts = false;
}

void WindowDailyRewards::Launch()
{
    waitingForClose = false;
    WindowController::Launch();
    // Without the server's clock nothing may be drawn: the day would be the device's, which the player can set.
    if (ServerTime::Now() && InternalShowDailyRewardsScreen())
        return;
    ShowScreen(ScreenNoConnection, ScreenDailyReward);
    // With a server to wait for, its answer brings the screen of gifts; a game without one has nothing to wait for.
    if (ServerManager::HasServer())
        connectionWait = ConnectionManager::instance().AddNotifyWhenConnectionIsReady([window = Ref<WindowDailyRewards>(this)] {
            if (window)
                window->OnConnectionReady();
        });
}

void WindowDailyRewards::OnConnectionReady()
{
    connectionWait = 0;
    if (isDestroyed || waitingForClose || ScreenNoConnection->alpha < 1.0f)
        return;
    if (!DailyRewards::CheckDailyRewards(false) || !ServerTime::Now() || !InternalShowDailyRewardsScreen())
        CloseBySystem();
}

void WindowDailyRewards::OnDestroy()
{
    if (connectionWait != 0 && ConnectionManager::IsExists())
        ConnectionManager::instance().RemoveNotifyWhenConnectionIsReady(connectionWait);
    WindowController::OnDestroy();
}

bool WindowDailyRewards::InternalShowDailyRewardsScreen()
{
    if (auto loaded = XmlTier::Load())
        KeptTiers() = std::move(loaded);
    if (!KeptTiers())
        return false;
    const XmlTier& tiers = *KeptTiers();
    const int today = currentDayRewardsID = DailyRewards::GetDailyRewardsID();
    auto& random = engine::Random::Looks();
    const int first = DailyRewards::GetRandomRewards(tiers, today, std::nullopt, random);
    cardList.at(today)->SetBonusImage(first, DailyRewards::GetRewardsValue(tiers, today, first), false);
    if (today == DailyRewards::finalDay)
    {
        const int second = DailyRewards::GetRandomRewards(tiers, today, first, random);
        cardList.at(today)->SetBonusImage(second, DailyRewards::GetRewardsValue(tiers, today, second), true);
    }
    GameState::SaveAsync();
    for (int day = 0; day < today; ++day)
    {
        const int kind = DailyRewards::GetUsedBonusImage(day);
        cardList.at(day)->SetBonusImage(kind, DailyRewards::GetRewardsValue(tiers, day, kind), false);
        cardList.at(day)->OpenAnimation();
    }
    ShowScreen(ScreenDailyReward, ScreenNoConnection);
    showing = StartCoroutine(DailyRewardsShowingCoroutine());
    return true;
}

void WindowDailyRewards::ShowScreen(const Ref<CanvasGroup>& shown, const Ref<CanvasGroup>& hidden)
{
    hidden->alpha = 0.0f;
    hidden->blocksRaycasts = false;
    shown->alpha = 1.0f;
    shown->blocksRaycasts = true;
}

Routine WindowDailyRewards::DailyRewardsShowingCoroutine()
{
    co_await Until([this] { return isAppear; });
    co_await cardList.at(currentDayRewardsID)->NextAnimation();
    if (waitingForClose)
        co_return;
    buttonCanvasGroup->blocksRaycasts = true;
    for (float elapsed = 0.0f; elapsed < buttonsFadeSeconds; elapsed += Time::Delta())
    {
        const float t = elapsed / buttonsFadeSeconds;
        buttonCanvasGroup->alpha = t * t * (3.0f - 2.0f * t);
        co_await NextFrame();
    }
    buttonCanvasGroup->alpha = 1.0f;
}

Routine WindowDailyRewards::MainCoroutine()
{
    if (isDestroyed || waitingForClose)
        co_return;
    waitingForClose = true;
    co_await ReceiveRewardCoroutine();
}

Routine WindowDailyRewards::CloseCoroutineByUser()
{
    if (isDestroyed || waitingForClose)
        co_return;
    waitingForClose = true;
    // Without the day's gift drawn there is nothing to collect; else closing collects as the button does.
    if (currentDayRewardsID < 0 || ScreenNoConnection->alpha >= 1.0f)
    {
        co_await DisappearCoroutine(true);
        co_return;
    }
    co_await While([this] { return showing.IsRunning(); });
    co_await ReceiveRewardCoroutine();
}

Routine WindowDailyRewards::ReceiveRewardCoroutine()
{
    if (currentDayRewardsID >= 0)
    {
        const DailyRewardCard& card = *cardList.at(currentDayRewardsID);
        if (const auto& map = Controllers::locationMap())
        {
            map->SetAppearance(card.hasHeartBonus(), card.hasCoinBonus(), false, false, false, countersAppearSeconds);
            map->StartCoroutine(map->AppearButtonInterface(true, true));
        }
        co_await cardList.at(currentDayRewardsID)->MoveBonus(OwnerRef());
        if (const auto& top = Controllers::topUiButtonsController)
            top->UpdateValues();
    }
    co_await DisappearCoroutine(true);
}
}

template class engine::Registered<game::DailyRewardCard>;
template class engine::Registered<game::WindowDailyRewards>;
