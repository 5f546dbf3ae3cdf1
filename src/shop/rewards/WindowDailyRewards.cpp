/*
 * Shows the gift of the current day among the cards of the earlier days and, on closing, flies it
 * to the map's counters. Launch builds the gift screen only when the server's time is known;
 * otherwise the no-connection screen stands until OnConnectionReady builds it or closes the
 * window. Building the screen draws the gift, sets currentDayRewardsID and starts the reveal. The
 * button and the close path both lead to ReceiveRewardCoroutine, and waitingForClose lets only the
 * first of them through.
 */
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
#include "shop/bank/CardController.h"
#include "shop/rewards/DailyRewards.h"
#include "shop/rewards/ServerTime.h"
#include "state/GameState.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr float buttonsFadeSeconds = 0.35f;
constexpr float countersAppearSeconds = 0.2f;

/// Where the picture of a counter will be once it has slid to its place.
Vec3 ImagePositionAt(const LocationMapInterfaceController& counter, Vec2 place)
{
    // The counter is moved to the place, measured and put back within one call, so it is left
    // where it was. Without a RectTransform the present picture position is used.
    const auto rect = counter.GetComponent<RectTransform>();
    if (!rect)
        return counter.GetImagePosition();
    const Vec2 now = rect->anchoredPosition();
    rect->SetAnchoredPosition(place);
    const Vec3 image = counter.GetImagePosition();
    rect->SetAnchoredPosition(now);
    return image;
}

/// The table of an earlier showing stands in when the content cannot be read again.
std::optional<XmlTier>& KeptTiers()
{
    // Outlives the window, so a later one can use it; empty until a first load succeeds.
    static std::optional<XmlTier> tiers;
    return tiers;
}
}

void WindowManager::LaunchDailyRewards()
{
    Open<WindowDailyRewards>("WindowDailyRewards");
}

void WindowDailyRewards::Describe(Description<WindowDailyRewards>& d)
{
    d.Inherit<WindowController>();
    d.Field("cardList", &WindowDailyRewards::cardList);
    d.Field("buttonCanvasGroup", &WindowDailyRewards::buttonCanvasGroup);
    d.Field("ScreenDailyReward", &WindowDailyRewards::ScreenDailyReward);
    d.Field("ScreenNoConnection", &WindowDailyRewards::ScreenNoConnection);
    d.Field("BonusTarget", &WindowDailyRewards::BonusTarget);
    d.Field("Target1", &WindowDailyRewards::Target1);
    d.Field("Target2", &WindowDailyRewards::Target2);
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
    // Clearing the number keeps OnDestroy from removing a wait that has been answered. The alpha
    // test drops the answer when the gift screen is already up; ShowScreen sets exactly 0 or 1, so
    // the comparison is exact.
    connectionWait = 0;
    if (isDestroyed || waitingForClose || ScreenNoConnection->alpha < 1.0f)
        return;
    // The tests run left to right. Building the screen draws and saves a gift, so it comes last,
    // once a gift is known to be due and the clock is there.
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
    // A failed load leaves the kept table as it was. Only when there has been none yet does the
    // method give up, before a gift is drawn or saved.
    if (auto loaded = XmlTier::Load())
        KeptTiers() = std::move(loaded);
    if (!KeptTiers())
        return false;
    const XmlTier& tiers = *KeptTiers();
    const int today = currentDayRewardsID = DailyRewards::GetDailyRewardsID();
    auto& random = engine::Random::Looks();
    const int first = DailyRewards::GetRandomRewards(tiers, today, std::nullopt, random);
    GameState::SaveAsync();
    cardList.at(today)->SetBonusImage(static_cast<Boosters>(first), DailyRewards::GetRewardsValue(tiers, today, first), false);
    if (today == DailyRewards::finalDay)
    {
        const int second = DailyRewards::GetRandomRewards(tiers, today, first, random);
        cardList.at(today)->SetBonusImage(static_cast<Boosters>(second), DailyRewards::GetRewardsValue(tiers, today, second),
                                          true);
    }
    // With today at 3, cards 0, 1 and 2 are opened here, while card 3 waits for the coroutine to
    // turn it.
    for (int day = 0; day < today; ++day)
    {
        const int kind = DailyRewards::GetUsedBonusImage(day);
        // A day whose kind the save lost (an edited save) stays closed rather than showing a gift it never gave.
        if (kind < 0 || kind > static_cast<int>(Boosters::AddLevel))
            continue;
        cardList.at(day)->SetBonusImage(static_cast<Boosters>(kind), DailyRewards::GetRewardsValue(tiers, day, kind), false);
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
    const Ref<CardController> card = cardList.at(currentDayRewardsID);
    card->NextAnimation();
    // A card destroyed meanwhile ends the wait too. If the player closed during the reveal, the
    // buttons stay hidden, and CloseCoroutineByUser, which waits for this routine to end, goes on
    // to collect.
    co_await Until([card] { return !card || card->IsFinished(); });
    if (waitingForClose)
        co_return;
    // Taps are accepted from the start of the fade. The curve starts and ends gently: at t = 0.25
    // alpha is 0.0625 * 2.5, about 0.16. The loop stops short of the full time, so the last line
    // sets 1.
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
    // The reveal and the collecting each call NextAnimation on the same card, so the first step
    // has to finish before the second is asked for.
    co_await While([this] { return showing.IsRunning(); });
    co_await ReceiveRewardCoroutine();
}

Routine WindowDailyRewards::ReceiveRewardCoroutine()
{
    if (currentDayRewardsID >= 0)
    {
        const Ref<CardController> card = cardList.at(currentDayRewardsID);
        if (const auto& map = Controllers::locationMap())
        {
            // Only the counters for which the card holds a gift are asked for. The routine runs on
            // the map and is not awaited, so the flight does not wait for them to slide in.
            map->SetAppearance(card->hasHeartBonus(), card->hasCoinBonus(), false, false, false, countersAppearSeconds);
            map->StartCoroutine(map->AppearButtonInterface(true, true));
        }
        card->NextAnimation();
        // The targets have to be placed before their positions are read for the flight below.
        PlaceTargetsOverCounters();
        const auto local = [](const Ref<RectTransform>& target) { return Vec3(target->anchoredPosition(), 0.0f); };
        co_await card->MoveBonus(local(BonusTarget), local(Target1), local(Target2), BonusTarget->Owner().Parent());
        if (const auto& top = Controllers::topUiButtonsController)
            top->UpdateValues();
    }
    co_await DisappearCoroutine(true);
}

void WindowDailyRewards::PlaceTargetsOverCounters()
{
    const auto& top = Controllers::topUiButtonsController;
    if (!top)
        return;
    // The counters may still be sliding in, so their resting place, startPosition, is used and not
    // where they are now. A missing target or counter is passed over.
    for (const auto& [target, counter] : {std::pair(Target1, top->heartTable), std::pair(Target2, top->coinTable)})
        if (target && counter)
            target->SetAnchoredPosition(target->AnchoredPositionAt(ImagePositionAt(*counter, counter->startPosition)));
}
}

template class engine::Registered<game::WindowDailyRewards>;
