/*
 * Shows a won level's coins flowing into the vault. WindowManager opens the bar and passes it the
 * coins; LaunchCoinsCollecting credits the vault at once, prepares texts and picture, and launches
 * the bar last. The overridden routines then animate the appearance, the collecting with its
 * falling counter, the bubble with the new capital, and the exit. They only display a sum that is
 * already stored, so a click that shortens them doesn't change the balance.
 */
#include "shop/rewards/BarVault.h"

#include "core/tween/AnimatorFunctions.h"
#include "core/tween/CommonOperations.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/SafeEventController.h"
#include "shop/rewards/WindowVault.h"
#include "sound/SoundManager.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{
// After a click the closing pause shrinks from 1 second to 0.1.
constexpr float clickedWaitSeconds = 0.1f;
constexpr float waitSeconds = 1.0f;
}

void WindowManager::LaunchVaultBar(int coins, bool /*skipAnimations*/)
{
    SoundManager::instance()->PlayLevelSuccess();
    // The lambda holds its own copy of the coins, so it doesn't depend on this call's stack frame.
    Open<BarVaultController>("BarVault", [coins](BarVaultController& bar) { bar.LaunchCoinsCollecting(coins); });
}

void BarVaultController::Describe(Description<BarVaultController>& d)
{
    d.Inherit<EndBarController>();
    d.Field("image", &BarVaultController::image);
    d.Field("bubbleCapital", &BarVaultController::bubbleCapital);
    d.Field("receivedCoins", &BarVaultController::receivedCoins);
    d.Field("coins", &BarVaultController::coins);
    d.Field("pictures", &BarVaultController::pictures);
}

void BarVaultController::LaunchCoinsCollecting(int levelCoins)
{
    auto& vault = SafeEventController::instance();
    // Must be read before AddCapital: it tells whether the vault was full before this level. A
    // deposit that fills the vault still plays the ordinary coin clip, while the picture below
    // already shows the new state.
    isFull = vault.IsFull();
    // With a factor of 4, a level worth 25 coins deposits 100 and shows "+100".
    received = SafeEventController::coinsFactor * levelCoins;
    vault.AddCapital(received);
    receivedCoins->text = "+" + std::to_string(received);
    // A negative capital counts as 0 for both the picture and the bubble.
    const int capital = std::max(0, vault.capital());
    // Picture 2 is the full vault, 1 one that can be devastated, 0 the rest; full wins when both
    // hold. With any other number of pictures the image keeps its sprite, so no index can miss.
    if (pictures.size() == 3)
        image->sprite = pictures[vault.IsFull(capital) ? 2 : vault.IsCanBeDevastated(capital) ? 1 : 0];
    bubbleCapital->SetCapital(capital);
    // The bubble gets its number now but stays hidden until AppearBubble.
    bubbleCapital->Hide();
    // Comes last because the routines read isFull and received.
    Launch();
}

Routine BarVaultController::AppearBar()
{
    SoundManager::instance()->PlaySafeAppear();
    co_await EndBarController::AppearBar();
}

Routine BarVaultController::DisappearBar()
{
    SoundManager::instance()->PlaySafeAppear();
    co_await EndBarController::DisappearBar();
}

Routine BarVaultController::WaitingBeforeDisappearance()
{
    const auto clip = coins->GetClip("CoinsCollecting");
    // Without the clip the time is 0: the counter skips its loop, which divides by that time, and
    // goes straight to "0".
    const float length = clip ? clip->length : 0.0f;
    // Coins and counter run side by side; the bubble waits for both to finish.
    co_await CommonOperations::WaitCoroutines({StartCoroutine(CollectCoinsToVault()), StartCoroutine(DecreasingCounter(length))});
    co_await AppearBubble();
    co_await Seconds(mouseClicked ? clickedWaitSeconds : waitSeconds);
}

Routine BarVaultController::AppearBubble()
{
    // Without its clip the bubble stays hidden.
    const auto animation = bubbleCapital->GetComponent<Animation>();
    if (!animation || !animation->GetClip("AppearanceBubbleCapital"))
        co_return;
    bubbleCapital->Unhide();
    // A click replaces playback with a single sampled pose.
    if (mouseClicked)
    {
        animation->Sample("AppearanceBubbleCapital", 1.0f);
        co_return;
    }
    co_await AnimatorFunctions::PlayToEnd(animation, "AppearanceBubbleCapital");
}

Routine BarVaultController::CollectCoinsToVault()
{
    // The object must be active before its clip plays.
    coins->Owner().SetActive(true);
    SoundManager::instance()->PlaySafeCollectCoins();
    co_await AnimatorFunctions::PlayToEnd(coins, isFull ? "CoinsCollectingFull" : "CoinsCollecting");
}

Routine BarVaultController::DecreasingCounter(float time)
{
    // With 100 received and 2 seconds, the text reads "+75" after half a second. A click ends the
    // loop early.
    for (float elapsed = 0.0f; elapsed < time && !mouseClicked; elapsed += Time::Delta())
    {
        receivedCoins->text = "+" + std::to_string(static_cast<int>(static_cast<float>(received) * (1.0f - elapsed / time)));
        co_await NextFrame();
    }
    // Frames rarely land exactly on the end, so the last step of the loop can leave a remainder on
    // screen.
    receivedCoins->text = "0";
}
}

// The explicit instantiation emits the registration code for this class, which nothing else here
// uses.
template class engine::Registered<game::BarVaultController>;
