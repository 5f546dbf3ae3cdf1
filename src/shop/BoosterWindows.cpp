/*
 * Three booster windows, each built on the one before: the first explains a booster and pauses the
 * level, the second sells a pack of it, and the third picks the booster itself and activates it
 * for the retry. Launch stores the kind, lets the virtual SelectBooster fill in the picture and
 * texts, and then opens the window. In both selling windows TryPay comes before the stock grows,
 * and a false answer from it ends the purchase.
 */
#include "shop/BoosterWindows.h"

#include "board/boosters/BoostersManager.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "locale/LocaleController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{
struct BoosterCard
{
    Boosters booster;
    const char* picture;
    const char* explanation;
    const char* title;
};

constexpr std::array<BoosterCard, 4> boosterCards{{
    {Boosters::Booster1, "bomb_line_boosters", "useBombAndRocket", "lineAndRadialBomb"},
    {Boosters::Booster2, "amulet_boosters", "useColor", "colorBomb"},
    {Boosters::Booster3, "dragonfly_boosters", "useDragongly", "dragonflyBomb"},
    {Boosters::Mortar, "mortar_boosters", "useMortar", "mortar"},
}};

// A kind without a card gets the first one, so the reference is always valid.
const BoosterCard& CardOf(Boosters booster)
{
    const auto card = std::ranges::find(boosterCards, booster, &BoosterCard::booster);
    return card == boosterCards.end() ? boosterCards.front() : *card;
}
}

void WindowManager::LaunchGetBooster(Boosters booster)
{
    Open<WindowGetBooster>("WindowGetBooster", [=](auto& window) { window.Launch(booster); });
}

void WindowManager::LaunchBuyBooster(Boosters booster)
{
    Open<WindowBuyBooster>("WindowBuyBooster", [=](auto& window) { window.Launch(booster); });
}

void WindowManager::LaunchUseBooster()
{
    Open<WindowUseBooster>("WindowUseBooster", [](auto& window) { window.Offer(); });
}

void WindowGetBooster::Describe(Description<WindowGetBooster>& d)
{
    d.Inherit<WindowController>();
}

void WindowGetBooster::OnWake()
{
    WindowController::OnWake();
    // Only the width shrinks: a startAreaScale.x of 1 with a percentAreaScale of 0.2 gives 0.8.
    area->Owner().SetLocalScale(startAreaScale - Vec3(startAreaScale.x * percentAreaScale, 0.0f, 0.0f));
}

void WindowGetBooster::OnDestroy()
{
    // Releases the level if the window goes without DisappearWindow. After a normal close this
    // does nothing.
    PauseLevel(false);
    WindowController::OnDestroy();
}

void WindowGetBooster::Launch(Boosters shown)
{
    // Set first, because SelectBooster and its overrides read it.
    booster = shown;
    SelectBooster();
    Launch();
}

void WindowGetBooster::SelectBooster()
{
    const auto picture = Owner().Find("Area/Bomb/Bomb")->GetComponent<Image>();
    picture->sprite = AssetBundlesManager::instance()->LoadResource<Sprite>("firstrun_ui", CardOf(booster).picture, true);
    SetText("Area/Text", LocaleController::instance().GetLabel(CardOf(booster).explanation));
}

void WindowGetBooster::SetText(std::string_view path, const std::string& text) const
{
    Owner().Find(path)->GetComponent<Text>()->text = text;
}

void WindowGetBooster::PauseLevel(bool pause)
{
    // The flag lets the status hear only of changes. When DisappearWindow and then OnDestroy both
    // ask for false, the second call is dropped and can't lift a pause that something else has set
    // since. Without a status the flag stays as it was.
    if (const auto status = SceneController::Status(); status && std::exchange(isLevelPaused, pause) != pause)
        status->SetPause(pause);
}

// This has no co_await or co_return, so it is a plain function: the level is paused at the call
// itself, not when the returned routine first runs.
Routine WindowGetBooster::AppearWindow()
{
    PauseLevel(true);
    StartCoroutine(AppearList());
    return WindowController::AppearWindow();
}

Routine WindowGetBooster::DisappearWindow()
{
    PauseLevel(false);
    return WindowController::DisappearWindow();
}

Routine WindowGetBooster::MainCoroutine()
{
    CloseByUser();
    co_return;
}

void WindowBuyBooster::Describe(Description<WindowBuyBooster>& d)
{
    d.Inherit<WindowGetBooster>();
    d.Field("cost", &WindowBuyBooster::cost);
    d.Field("costText", &WindowBuyBooster::costText);
}

void WindowBuyBooster::SelectBooster()
{
    WindowGetBooster::SelectBooster();
    SetText("Head/Article", LocaleController::instance().GetLabel(CardOf(booster).title));
    costText->text = std::to_string(cost);
}

// True means the coins are already gone, so the caller must hand over the boosters. False means
// nothing was spent. A balance equal to the cost is enough.
bool WindowBuyBooster::TryPay()
{
    if (isDestroyed)
        return false;
    if (GameState::GetVariable(TypesOfVariable::Coin) < cost)
    {
        WindowManager::instance()->LaunchBank(false);
        return false;
    }
    SoundManager::instance()->PlayCoinWithdraw();
    PlayingData::instance().SpendCoins(cost, true);
    return true;
}

Routine WindowBuyBooster::MainCoroutine()
{
    if (!TryPay())
        co_return;
    // Every booster button listens to the stock, and redraws itself.
    BoostersManager::instance().BuyBooster(booster, packSize, cost);
    CloseByUser();
}

void WindowUseBooster::Describe(Description<WindowUseBooster>& d)
{
    d.Inherit<WindowBuyBooster>();
    d.Field("buyButton", &WindowUseBooster::buyButton);
    d.Operation("BuyClick", &WindowUseBooster::BuyClick);
}

void WindowUseBooster::Offer()
{
    // Must come first, as it sets the isBuy that the next lines use to show one button and hide
    // the other.
    const Boosters offered = GenerateBooster();
    mainButton->Owner().SetActive(!isBuy);
    buyButton->Owner().SetActive(isBuy);
    Owner().Find("Area/Bomb/Plus")->SetActive(isBuy);
    Launch(offered);
}

// With stocks of 2, 0 and 1 the choice is between Booster1 and Booster3, to use. With none in
// stock it is among all three, to buy, so the list is never empty.
Boosters WindowUseBooster::GenerateBooster()
{
    const std::vector all{Boosters::Booster1, Boosters::Booster2, Boosters::Booster3};
    std::vector owned = all;
    std::erase_if(owned, [](Boosters kind) { return BoostersManager::instance().GetBooster(kind) <= 0; });
    isBuy = owned.empty();
    const auto& choice = isBuy ? all : owned;
    return choice.at(Random::Play().Range(0, static_cast<int>(choice.size())));
}

Routine WindowUseBooster::MainCoroutine()
{
    // The stock is read again at this point, and with none left the window stays open.
    if (!isDestroyed && BoostersManager::instance().GetBooster(booster) > 0)
        ChooseAndClose();
    co_return;
}

void WindowUseBooster::BuyClick()
{
    // A window under another ignores the tap. When the coins fall short it stays open, so the
    // player can try again.
    if (!IsTop() || !TryPay())
        return;
    // The pack is added before ChooseAndClose activates the booster, so there is stock behind the
    // choice.
    BoostersManager::instance().BuyBoosterByOffer(booster, packSize, cost);
    ChooseAndClose();
}

void WindowUseBooster::ChooseAndClose()
{
    BoostersManager::instance().SetActive(booster, true);
    CloseByUser();
}

Routine WindowUseBooster::CloseCoroutineByUser()
{
    // Asked for first, as this routine ends with the window; it opens in the next frame.
    WindowManager::instance()->LaunchRetryMoves();
    return WindowBuyBooster::CloseCoroutineByUser();
}
}

template class engine::Registered<game::WindowGetBooster>;
template class engine::Registered<game::WindowBuyBooster>;
template class engine::Registered<game::WindowUseBooster>;
