/*
 * Sells a way on from a failed level. Launch settles the offer number and whether it is free, and
 * the price, the icons and the gifts all follow from these two. MainCoroutine takes the coins,
 * adds moves or seconds and cancels the level's end before the window disappears; the gifts are
 * handed out after that. With too few coins the bank opens instead. Closing the window leads to
 * LevelWindows::OfferAnotherTry.
 */
#include "level/windows/WindowEndMovesController.h"

#include "board/boosters/BoostersManager.h"
#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"
#include "boot/resources/AtlasManager.h"
#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "level/windows/LevelWindows.h"
#include "services/UniversalAnalyticsController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"

#include <fmt/format.h>

namespace game
{

namespace
{

/// What an offer gives besides the moves: a special on the board, or else a mortar for the stock.
struct OfferGift
{
    std::optional<KindBomb> special;
    const char* name;
};

// Offer 3 reads index 2 and gives a wrapped special and a mortar. The offer must lie between 1 and
// offerCount, or at() throws. A row may hold two gifts at most, because the window has two slots
// for them and a third would be given without being shown.
std::vector<OfferGift> GiftsOfOffer(int offer)
{
    constexpr OfferGift line{KindBomb::Stripped, "Stripped"};
    constexpr OfferGift wrapped{KindBomb::Wrapped, "Wrapped"};
    constexpr OfferGift colour{KindBomb::Colour, "Colour"};
    constexpr OfferGift mortar{std::nullopt, "Mortar"};
    const std::array<std::vector<OfferGift>, WindowEndMovesController::offerCount> gifts{
        {{}, {line}, {wrapped, mortar}, {wrapped, colour}, {colour, colour}}};
    return gifts.at(offer - 1);
}

Ref<LevelPanelController> FailedLevelPanel()
{
    return SceneController::instance()->UIface->bar();
}

}

void WindowManager::LaunchEndMoves(int windowLevel, bool isFree, std::optional<float> ceiling)
{
    SoundManager::instance()->PlayLevelFailed();
    // The values are captured by copy, so the lambda does not depend on this call's arguments. The
    // ceiling is handed over here because Launch does not take it, and AppearWindow reads it
    // later.
    Open<WindowEndMovesController>("WindowEndMoves", [=](auto& window) {
        window.ceiling = ceiling;
        window.Launch(windowLevel, isFree);
    });
}

void WindowEndMovesController::Describe(Description<WindowEndMovesController>& d)
{
    d.Inherit<WindowController>();
    d.Field("bonuses", &WindowEndMovesController::bonuses);
    d.Field("giftIcons", &WindowEndMovesController::giftIcons);
    d.Field("plusSign", &WindowEndMovesController::plusSign);
    d.Field("notFreeGroup", &WindowEndMovesController::notFreeGroup);
    d.Field("freeGroup", &WindowEndMovesController::freeGroup);
    d.Field("costText", &WindowEndMovesController::costText);
    d.Field("title", &WindowEndMovesController::title);
    d.Field("timeTitle", &WindowEndMovesController::timeTitle);
    d.Field("baseDarkOverlay", &WindowEndMovesController::baseDarkOverlay);
    d.Field("headDarkOverlay", &WindowEndMovesController::headDarkOverlay);
    d.Field("costs", &WindowEndMovesController::costs);
}

void WindowEndMovesController::Launch(int offer, bool free)
{
    // An offer of 0 becomes 1 and an offer of 7 becomes 5, which keeps costs.at() and
    // GiftsOfOffer() within their ranges.
    windowLevel = std::clamp(offer, 1, offerCount);
    // The first offer is also free while the booster time is anything but -1. Later offers are
    // free only when the caller says so.
    isFree = free || (windowLevel == 1 && GameState::CheckInfinityBoosterTime(Boosters::InfinityMoves5) != -1);
    showCoinTable = !isFree;
    WindowController::Launch();
    SetCost();
    SetBonuses();
}

void WindowEndMovesController::SetIcon()
{
    const bool isTimed = FailedLevelPanel()->limit()->type == LimitType::Timer;
    bonuses[0]->Child(0)->GetComponent<Image>()->sprite =
        AtlasManager::instance().GetSprite("UIMatch3", isTimed ? "moves_3" : "moves_2", true);
    bonuses[0]->Child(1)->GetComponent<Text>()->text = fmt::format("+{}", isTimed ? extraSeconds : extraMoves);
    if (isTimed)
        title->text = timeTitle;
}

void WindowEndMovesController::SetCost()
{
    // Both groups stay active and are swapped by their alpha alone.
    freeGroup->alpha = isFree ? 1.0f : 0.0f;
    notFreeGroup->alpha = isFree ? 0.0f : 1.0f;
    costText->text = std::to_string(price());
}

void WindowEndMovesController::SetBonuses()
{
    // Slot 0 belongs to the moves, so gift 0 goes to bonuses[1] and gift 1 to bonuses[2]. Offer 2
    // has a single gift: bonuses[1] shows it and bonuses[2] is hidden. Each gift's name must be a
    // key of giftIcons, or at() throws.
    const std::vector<OfferGift> gifts = GiftsOfOffer(windowLevel);
    plusSign->SetActive(!gifts.empty());
    for (std::size_t gift = 0; gift + 1 < bonuses.size(); ++gift)
    {
        const auto& slot = bonuses[gift + 1];
        slot->SetActive(gift < gifts.size());
        if (gift < gifts.size())
            slot->Child(0)->GetComponent<Image>()->sprite = giftIcons.at(gifts[gift].name);
    }
}

Rect WindowEndMovesController::Outline() const
{
    Rect outline = Owner().GetComponent<RectTransform>()->WorldBounds();
    // Direct children alone are looked at. Inactive ones are left out, as they would enlarge the
    // outline by something that is not shown.
    for (const auto& part : Owner().Children())
        if (const auto rect = part->GetComponent<RectTransform>(); rect && part->ActiveSelf())
            outline = Rect::Between(glm::min(outline.Min(), rect->WorldBounds().Min()),
                                    glm::max(outline.Max(), rect->WorldBounds().Max()));
    return outline;
}

void WindowEndMovesController::KeepBelow(float top)
{
    // The least room left under the window, as a share of the screen's height.
    constexpr float footing = 1.0f / 48.0f;
    const auto rect = Owner().GetComponent<RectTransform>();
    // The window is measured at myScale, because worldPerUnit below divides by it; at another
    // scale the step down would come out wrong.
    Owner().SetLocalScale(myScale);
    const Rect outline = Outline();
    if (outline.Max().y <= top || outline.height <= 0.0f || rect->size().y <= 0.0f)
        return;
    // World units for one unit of anchoredPosition, taken before myScale changes. A rect 800 units
    // high at scale 1 that spans 8 world units gives 0.01, so a top edge 0.5 too high is lowered
    // by 50 units.
    const float worldPerUnit = rect->WorldBounds().height / (rect->size().y * myScale.y);
    const float bottom = Camera::main()->ViewportToWorldPoint({0.5f, 0.0f, 0.0f}).y;
    const float screen = Camera::main()->ViewportToWorldPoint({0.5f, 1.0f, 0.0f}).y - bottom;
    // With the screen reaching from -4.8 to 4.8 and top at 3, the room is 3 + 4.8 - 0.2 = 7.6, and
    // an outline 9.5 high shrinks to 0.8. The upper bound keeps a window that fits from growing,
    // the lower one keeps the scale from turning negative when there is no room.
    myScale *= std::clamp((top - bottom - footing * screen) / outline.height, 0.0f, 1.0f);
    Owner().SetLocalScale(myScale);
    // The outline is measured again, since scaling has moved its top edge.
    rect->SetAnchoredPosition(rect->anchoredPosition() + Vec2(0.0f, (top - Outline().Max().y) / worldPerUnit));
}

Routine WindowEndMovesController::AppearWindow()
{
    if (ceiling)
        KeepBelow(*ceiling);
    StartCoroutine(AppearList());
    return WindowController::AppearWindow();
}

Routine WindowEndMovesController::MainCoroutine()
{
    if (isDestroyed)
        co_return;
    // A free offer has the price 0 and so passes with an empty purse. On the way to the bank
    // nothing is spent and this window is not closed.
    if (GameState::GetVariable(TypesOfVariable::Coin) < price())
    {
        WindowManager::instance()->LaunchBank(false);
        co_return;
    }
    if (!isFree)
        Buy();
    co_await AfterBuy();
}

void WindowEndMovesController::Buy() const
{
    SoundManager::instance()->PlayCoinWithdraw();
    PlayingData::instance().SpendCoins(price(), true);
}

Routine WindowEndMovesController::AfterBuy()
{
    SendStatistic();
    GameState::SaveAsync();

    const auto scene = SceneController::instance();
    FailedLevelPanel()->limit()->PlayAddMoves(extraMoves, extraSeconds);
    scene->status->CancelLevelEnd();
    LimitationController::isOver = false;
    scene->CompleteInterruptedBoardIfNeed();

    // The gifts come after the wait, and Destroy comes last because ApplyBonuses still reads
    // windowLevel from this window.
    co_await DisappearCoroutine(false);
    ApplyBonuses();
    Destroy(canvas->OwnerRef());
}

void WindowEndMovesController::ApplyBonuses() const
{
    for (const OfferGift& gift : GiftsOfOffer(windowLevel))
        if (gift.special)
            SceneController::instance()->AddBoughtSpecial(*gift.special);
        else
            BoostersManager::instance().EarnBooster(Boosters::Mortar, 1);
}

Routine WindowEndMovesController::CloseCoroutineByUser()
{
    if (isDestroyed)
        co_return;
    // The lives are taken before the wait, so a heart gained meanwhile does not change which
    // window follows.
    const int lives = GameState::GetVariable(TypesOfVariable::Heart);
    co_await DisappearCoroutine(true);
    LevelWindows::OfferAnotherTry(lives, false);
}

void WindowEndMovesController::SendStatistic() const
{
    // A free offer is reported with the price 0, because price() already allows for isFree.
    const GoalsStatistic goals = FailedLevelPanel()->score()->GetGoalsForAnalytics();
    UniversalAnalyticsController::instance().PurchaseExtraTurns(windowLevel, 1, price(), BoostersManager::GetCurrentLevel(),
                                                                GameState::GetVariable(TypesOfVariable::Heart), goals.goalsLeft,
                                                                goals.goalsTotal);
}

}

template class engine::Registered<game::WindowEndMovesController>;
