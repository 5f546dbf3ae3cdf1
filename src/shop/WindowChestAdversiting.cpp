/*
 * Opens a chest window for a watched video and pays its coins on a tap. Launch hides the prompt
 * and brings in the coins; AppearWindow waits for the base animation and calls EndAnimation, which
 * sets isEnd and fades the prompt in. From then on OnUpdate accepts a press and starts Collection,
 * which flies the coins, closes the window, then pays and saves. The flags isEnd and
 * collectStarted keep this order and limit it to one payment.
 */
#include "shop/WindowChestAdversiting.h"

#include "boot/loading/Controllers.h"
#include "core/tween/CommonOperations.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "level/ending/CoinsFinishController.h"
#include "level/ending/GreatTextController.h"
#include "maphud/TopUIButonsController.h"
#include "shop/Advertisements.h"
#include "shop/bank/ShopFormat.h"
#include "state/GameState.h"

namespace game
{
namespace
{
constexpr float chestContinueInSeconds = 0.5f;
constexpr float chestContinueOutSeconds = 1.0f;
constexpr float chestFlightSeconds = 1.0f;
constexpr int chestFlyingCoins = 5;

// Both the amount shown and the amount paid come from here, so they agree while the configuration
// stays the same; without one both are zero.
int VideoCoins()
{
    const auto* config = AdvertisementConfig::Get();
    return config ? config->addCoinsForAdvertisements : 0;
}
}

void WindowManager::LaunchChestAdversiting()
{
    Open<WindowChestAdversiting>("WindowChestAdversiting");
}

void WindowChestAdversiting::Describe(Description<WindowChestAdversiting>& d)
{
    d.Inherit<WindowController>();
    d.Field("rewardTextParent", &WindowChestAdversiting::rewardTextParent);
    d.Field("coin", &WindowChestAdversiting::coin);
    d.Field("continueText", &WindowChestAdversiting::continueText);
}

void WindowChestAdversiting::Launch()
{
    // Made once: another Launch keeps the word it already has.
    if (rewardTextParent && !rewardText)
    {
        rewardText = GreatTextController::CreateRewardText(rewardTextParent);
        if (rewardText)
            rewardText->AppearInstantly();
    }
    // EndAnimation fades from the current alpha, so the prompt has to start at zero.
    if (continueText)
        continueText->alpha = 0.0f;
    WindowController::Launch();
    if (coin)
        StartCoroutine(coin->Appear(0.0f, nullptr, FormatCoins(VideoCoins())));
}

Routine WindowChestAdversiting::AppearWindow()
{
    co_await WindowController::AppearWindow();
    EndAnimation();
}

void WindowChestAdversiting::EndAnimation()
{
    isEnd = true;
    if (continueText)
        StartCoroutine(CommonOperations::ChangeAlpha(continueText, continueText->alpha, 1.0f, chestContinueInSeconds));
}

void WindowChestAdversiting::OnUpdate()
{
    WindowController::OnUpdate();
    // A finger counts only in the phase where it lands, so one held down since the opening does
    // not collect.
    const bool pressed = Input::GetMouseButtonDown() || std::ranges::any_of(Input::touches(), [](const Touch& touch) {
                             return touch.phase == TouchPhase::Began;
                         });
    if (isEnd && !collectStarted && !isDestroyed && pressed)
    {
        // Set before the coroutine starts, so a second press cannot start another payment.
        collectStarted = true;
        StartCoroutine(Collection());
    }
}

Routine WindowChestAdversiting::Collection()
{
    if (const auto animator = GetComponentInChildren<Animator>())
        animator->SetEnabled(false);
    // Not awaited, so the prompt fades while the coins fly.
    if (continueText)
        StartCoroutine(CommonOperations::ChangeAlpha(continueText, continueText->alpha, 0.0f, chestContinueOutSeconds));
    const auto& top = Controllers::topUiButtonsController;
    if (coin)
        co_await coin->StartCollect(chestFlightSeconds, top ? top->coinTable : nullptr, chestFlyingCoins, false);
    // Nothing but the tap closes it, so that no key sends the chest away unpaid.
    canCloseByUser = true;
    CloseByUser();
    // Paid once the coins have landed, and written at once: the video cannot be watched again for them.
    GameState::AddToVariable(VideoCoins(), TypesOfVariable::Coin, true);
    GameState::SaveSync(false, true);
}

}

template class engine::Registered<game::WindowChestAdversiting>;
