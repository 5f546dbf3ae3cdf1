/*
 * Shows the vault's coins, sells its opening through the store and plays the payout. The vault
 * itself is shared state in SafeEventController: lastCapital is what the player last saw and
 * capital what is there now, and the view starts from the first and moves to the second once the
 * window has appeared. VaultInWindowController passes amounts to the bubble and the bar, and the
 * bar updates its marks on arrival. WindowVaultController handles the button and the purchase,
 * whose result comes back through OnPurchaseSuccess or OnPurchaseFailed.
 */
#include "shop/rewards/WindowVault.h"

#include "server/ServerManager.h"

#include "boot/loading/Controllers.h"
#include "core/tween/AnimatorFunctions.h"
#include "debug/DebugMode.h"
#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "events/SafeEventController.h"
#include "level/ending/CoinsFinishController.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"
#include "maphud/TopUIButonsController.h"
#include "server/ServerManager.h"
#include "shop/LongPressButton.h"
#include "shop/bank/ShopFormat.h"
#include "shop/rewards/VaultViews.h"
#include "shop/store/IapLoadingController.h"
#include "sound/SoundManager.h"
#include "ui/system/WindowManager.h"

#include <fmt/format.h>

namespace game
{
namespace
{
/// The bubble counts this many coins a second when the vault fills.
constexpr float coinsPerSecond = 600.0f;
constexpr float emptyingSeconds = 0.5f;
/// What a tester's Shift or tap adds.
constexpr int testerAddition = 300;
constexpr float percent = 100.0f;
constexpr float counterAppearSeconds = 0.2f;
constexpr float flightSeconds = 1.0f;
constexpr int flyingCoins = 5;
const Color inactiveTint{0.6f, 0.6f, 0.6f, 1.0f};

SafeEventController& Vault()
{
    return SafeEventController::instance();
}

std::string FormatLabel(const std::string& tag, int value)
{
    return fmt::format(fmt::runtime(LocaleController::instance().GetLabel(tag)), value);
}
}

void WindowManager::LaunchVaultWindow()
{
    Open<WindowVaultController>("WindowVault", {}, "safe");
}

void WindowManager::LaunchVaultWindowFirst()
{
    Open<WindowVaultController>("WindowVault", [](WindowVaultController& window) { window.LaunchFirst(); }, "safe");
}

void CheckpointValueController::Describe(Description<CheckpointValueController>& d)
{
    d.Field("textArea", &CheckpointValueController::textArea);
    d.Field("cost", &CheckpointValueController::cost);
    d.Field("check", &CheckpointValueController::check);
}

void CheckpointValueController::Init(int score, bool done)
{
    textArea->text = std::to_string(score);
    SetDone(done);
}

void CheckpointValueController::SetDone(bool done)
{
    isDone = done;
    cost->SetActive(!done);
    check->SetActive(done);
}

Routine CheckpointValueController::SetDoneWithAnimation(bool done)
{
    // The comparison has to come before SetDone, which overwrites isDone. The mark takes its new
    // state at once; the clip and its sound wait until a clip still playing has ended, and both
    // are skipped when nothing changed or the clip is missing.
    const bool changed = done != isDone;
    SetDone(done);
    auto animation = GetComponent<Animation>();
    const char* clip = done ? "CheckpointDone" : "CheckpointUndone";
    if (!changed || !animation || !animation->GetClip(clip))
        co_return;
    co_await While([animation] { return animation->IsPlaying(); });
    SoundManager::instance()->PlaySafeCheckpoint();
    co_await AnimatorFunctions::PlayToEnd(animation, clip);
}

void VaultCapitalBubbleController::Describe(Description<VaultCapitalBubbleController>& d)
{
    d.Field("canvasGroup", &VaultCapitalBubbleController::canvasGroup);
    d.Field("scoreText", &VaultCapitalBubbleController::scoreText);
}

void VaultCapitalBubbleController::SetCapital(int value)
{
    capital = value;
    // A vault not yet activated holds nothing, not -1.
    scoreText->text = std::to_string(std::max(0, value));
}

void VaultCapitalBubbleController::Hide()
{
    canvasGroup->alpha = 0.0f;
}

void VaultCapitalBubbleController::Unhide()
{
    canvasGroup->alpha = 1.0f;
}

RoutineHandle VaultCapitalBubbleController::PlayChangeScore(int targetScore, float time)
{
    // Two counts at once would both write the text, so the old one is stopped; the new one goes on
    // from the number reached so far.
    StopCurrentAnimation();
    currentAnimation = StartCoroutine(ChangeScoreCoroutine(targetScore, time));
    return currentAnimation;
}

void VaultCapitalBubbleController::StopCurrentAnimation()
{
    currentAnimation.Stop();
}

Routine VaultCapitalBubbleController::ChangeScoreCoroutine(int targetScore, float time)
{
    const int start = capital;
    // From 100 to 700 over one second, the bubble reads 400 at half time. The loop stops short of
    // the full time, so the exact target is set after it; with a time of 0 the loop is skipped and
    // the value jumps.
    for (float elapsed = 0.0f; elapsed < time; elapsed += Time::Delta())
    {
        SetCapital(start + static_cast<int>(static_cast<float>(targetScore - start) * elapsed / time));
        co_await NextFrame();
    }
    SetCapital(targetScore);
}

void VaultProgressInWindow::Describe(Description<VaultProgressInWindow>& d)
{
    d.Field("progressBar", &VaultProgressInWindow::progressBar);
    d.Field("minCostArea", &VaultProgressInWindow::minCostArea);
    d.Field("midCostArea", &VaultProgressInWindow::midCostArea);
    d.Field("maxCostArea", &VaultProgressInWindow::maxCostArea);
}

void VaultProgressInWindow::Init()
{
    const SafeEventController& vault = Vault();
    // Starts from the amount last shown, not the present one, so that PlayFillingSafe still has a
    // gain to animate.
    const int shown = vault.lastCapital;
    minCostArea->Init(SafeEventController::minCapital, shown >= SafeEventController::minCapital);
    midCostArea->Init(vault.midCapital(), vault.IsCanBeDevastated(shown));
    maxCostArea->Init(vault.maxCapital(), vault.IsFull(shown));
    UpdateProgressBar(vault.GetFakeProgress(shown));
}

void VaultProgressInWindow::UpdateProgressBar(float fill)
{
    progressBar->fillAmount = Vault().GetOffsetProgress(fill) / percent;
}

void VaultProgressInWindow::UpdateCostArea(float fill)
{
    const SafeEventController& vault = Vault();
    // Here the marks are judged in percent, so the middle and full capitals are converted with
    // GetFakeProgress first. The lowest mark needs only a fill above 0, and emptying the bar
    // clears it.
    StartCoroutine(minCostArea->SetDoneWithAnimation(fill > 0.0f));
    StartCoroutine(midCostArea->SetDoneWithAnimation(fill >= vault.GetFakeProgress(vault.midCapital())));
    StartCoroutine(maxCostArea->SetDoneWithAnimation(fill >= vault.GetFakeProgress(vault.maxCapital())));
}

float VaultProgressInWindow::progress() const
{
    // This is the length drawn, after GetOffsetProgress, and not the value given to
    // UpdateProgressBar; feeding it back there would apply the offset twice.
    return progressBar->fillAmount * percent;
}

RoutineHandle VaultProgressInWindow::PlayChangeProgress(float target, float time)
{
    // A stopped run does not get to its marks; the run that replaces it sets them for its own
    // target.
    running.Stop();
    running = StartCoroutine(ChangeProgress(target, time));
    return running;
}

Routine VaultProgressInWindow::ChangeProgress(float target, float time)
{
    // fillAmount already has the offset in it, so only the target is converted. Moving from 0.2 to
    // 0.6, the bar stands at 0.4 half-way through.
    const float from = progressBar->fillAmount;
    const float to = Vault().GetOffsetProgress(target) / percent;
    for (float elapsed = 0.0f; elapsed < time; elapsed += Time::Delta())
    {
        progressBar->fillAmount = from + (to - from) * elapsed / time;
        co_await NextFrame();
    }
    progressBar->fillAmount = to;
    // The marks follow the bar, so a mark is never checked before the bar has reached it.
    UpdateCostArea(target);
}

void VaultInWindowController::Describe(Description<VaultInWindowController>& d)
{
    d.Field("hint", &VaultInWindowController::hint);
    d.Field("image", &VaultInWindowController::image);
    d.Field("progress", &VaultInWindowController::progress);
    d.Field("bubbleCapital", &VaultInWindowController::bubbleCapital);
    d.Field("timer", &VaultInWindowController::timer);
    d.Field("windowController", &VaultInWindowController::windowController);
    d.Field("group", &VaultInWindowController::group);
    d.Field("pictures", &VaultInWindowController::pictures);
}

void VaultInWindowController::OnUpdate()
{
    if (Input::GetKeyUp(KeyCode::LeftShift))
        AddCapitalByClick();
}

void VaultInWindowController::Init()
{
    progress->Init();
    bubbleCapital->SetCapital(Vault().lastCapital);
    if (timer)
        timer->Show(Vault().DaysLeft());
    Refresh();
}

void VaultInWindowController::Refresh()
{
    const SafeEventController& vault = Vault();
    // Unlike the bar and the bubble, the hint and the picture follow the present capital, so they
    // can be ahead of the filling.
    const int capital = std::max(0, vault.capital());
    // Full is tested before the middle, so that a full vault gets its own text. Whichever label is
    // chosen, the number put into it is the middle amount.
    const char* tag = vault.IsFull(capital)              ? "collectandbuy3"
                      : vault.IsCanBeDevastated(capital) ? "collectandbuy2"
                                                         : "collectandbuy";
    hint->text = FormatLabel(tag, vault.midCapital());
    // Start, sufficient, final: the picture tells how far the vault has come.
    if (pictures.size() == 3)
        image->sprite = pictures[vault.IsFull(capital) ? 2 : vault.IsCanBeDevastated(capital) ? 1 : 0];
    windowController->UpdateMainButton();
}

float VaultInWindowController::GetFillingTime() const
{
    // Going from 900 to 1500 coins takes 600 / 600, one second. The result is negative when the
    // capital has dropped; PlayFillingSafe turns that into 0, and the view jumps.
    return static_cast<float>(Vault().capital() - Vault().lastCapital) / coinsPerSecond;
}

void VaultInWindowController::PlayFillingSafe()
{
    // The time has to be taken before lastCapital is set to capital below, or the difference would
    // be 0. That assignment also keeps the same gain from being animated again at the next
    // opening.
    const float time = std::max(0.0f, GetFillingTime());
    SafeEventController& vault = Vault();
    Refresh();
    vault.lastCapital = vault.capital();
    bubbleCapital->PlayChangeScore(vault.capital(), time);
    progress->PlayChangeProgress(vault.progress(), time);
}

void VaultInWindowController::Devaste()
{
    // Only the view runs down to 0 here; the vault's own capital is not touched.
    bubbleCapital->PlayChangeScore(0, emptyingSeconds);
    progress->PlayChangeProgress(0.0f, emptyingSeconds);
    Refresh();
}

void VaultInWindowController::AddCapital(int addition)
{
    SafeEventController& vault = Vault();
    vault.AddCapital(addition);
    const float time = static_cast<float>(addition) / coinsPerSecond;
    bubbleCapital->PlayChangeScore(std::max(0, vault.capital()), time);
    progress->PlayChangeProgress(vault.progress(), time);
    Refresh();
}

void VaultInWindowController::AddCapitalByClick()
{
    // A player's keyboard must not fill the vault: only testers may.
    if (DebugMode::enabled())
        AddCapital(testerAddition);
}

void VaultInWindowController::EnableDisplay(bool enable)
{
    group->alpha = enable ? 1.0f : 0.0f;
}

void WindowVaultController::Describe(Description<WindowVaultController>& d)
{
    d.Inherit<WindowController>();
    d.Field("vault", &WindowVaultController::vault);
    d.Field("coinsController", &WindowVaultController::coinsController);
    d.Operation("InfoClick", &WindowVaultController::InfoClick);
    d.Operation("LongClick", &WindowVaultController::LongClick);
}

void WindowVaultController::OnDestroy()
{
    // The window gives itself to the store controller as the receiver of the purchase result, so
    // it is withdrawn there before it goes.
    IAPController::instance().ForgetWindow(this);
    WindowController::OnDestroy();
}

void WindowVaultController::Launch()
{
    vault->Init();
    WindowController::Launch();
    checkServerConnectionAfterVaultOpen = IAPController::instance().GetIAPSettings().checkServerConnectionAfterVaultOpen;
    // The check runs while the player looks at the vault, and BuyOperation waits only for what is
    // left of it. A first showing sells nothing and needs no check.
    if (!isFirst && checkServerConnectionAfterVaultOpen)
        StartCoroutine(CheckingForServer());
}

Routine WindowVaultController::CheckingForServer()
{
    isInCheckingForServer = true;
    // Without a server address the check fails on the spot.
    co_await ConnectionManager::instance().CheckConnectionAsync();
    isInCheckingForServer = false;
}

void WindowVaultController::LaunchFirst()
{
    // The flag has to be set before Launch, which refreshes the button and decides on the server
    // check by it.
    isFirst = true;
    Launch();
}

void WindowVaultController::UpdateMainButton()
{
    if (!mainButton)
        return;
    // An opening in progress outranks the rest. Before that, a first showing has an active button,
    // since it only closes the window, and later showings need the middle amount.
    const bool active = !opening && (isFirst || Vault().IsCanBeDevastated());
    mainButton->interactable = active;
    if (auto picture = mainButton->GetComponent<Image>())
        picture->color = active ? Color::White() : inactiveTint;
    if (auto label = mainButton->Owner().GetComponentInChildren<Text>())
        label->text = GetTextForButton();
}

std::string WindowVaultController::GetTextForButton() const
{
    auto& locale = LocaleController::instance();
    if (isFirst)
        return locale.GetLabel("vaultContinue");
    return locale.GetLabel("vaultBuy") + " " + IAPController::instance().GetProductCostString(productId);
}

Routine WindowVaultController::AppearWindow()
{
    co_await WindowController::AppearWindow();
    // The filling waits until the window has appeared, so the player sees it from the start.
    if (vault && Vault().capital() != Vault().lastCapital)
        vault->PlayFillingSafe();
}

Routine WindowVaultController::AppearItems()
{
    co_await NextFrame();
}

Routine WindowVaultController::MainCoroutine()
{
    // The button's state is tested here too, so a call that does not come from a tap cannot start
    // a purchase the button forbids.
    if (isDestroyed || !mainButton || !mainButton->interactable)
        co_return;
    // The release that ends a tester's long press opens nothing more.
    if (const auto hold = mainButton->GetComponent<LongPressButton>(); hold && hold->TakeLongPress())
        co_return;
    if (isFirst)
    {
        co_await CloseCoroutineByUser();
        co_return;
    }
    co_await BuyOperation();
}

Routine WindowVaultController::BuyOperation()
{
    if (!checkServerConnectionAfterVaultOpen)
    {
        Buy();
        co_return;
    }
    // The loading cover goes up before the wait and comes down on both ways out. If
    // CheckingForServer has already cleared its flag, the wait ends at once and the connection's
    // present state decides.
    IapLoadingController::SetActivity(true);
    co_await While([this] { return isInCheckingForServer; });
    if (ConnectionManager::instance().ConnectionAvailable())
    {
        IapLoadingController::SetActivity(false);
        Buy();
        co_return;
    }
    CloseBySystem();
    IapLoadingController::SetActivity(false);
    WindowManager::instance()->LaunchNoConnection();
}

void WindowVaultController::Buy()
{
    IAPController::instance().BuyProductID(productId, this, false, false);
}

void WindowVaultController::OnPurchaseSuccess(const std::string& /*id*/)
{
    // exchange sets the flag and returns its old value, so a second report of the purchase, or one
    // during a tester's opening, ends here.
    if (std::exchange(opening, true))
        return;
    // The controller has moved the capital into the wallet and saved it before it told the store, so the window only
    // shows what was paid.
    StartCoroutine(OpeningCoroutine(IAPController::instance().lastVaultDelivery));
}

void WindowVaultController::OnPurchaseFailed(bool noConnection)
{
    CloseBySystem();
    if (noConnection)
        WindowManager::instance()->LaunchNoConnection();
    else
        WindowManager::instance()->LaunchPurchaseCancel();
}

void WindowVaultController::LongClick()
{
    // Debug mode is tested first, so that a player's long press does not set the flag and keep a
    // later purchase from playing its opening.
    if (!DebugMode::enabled() || std::exchange(opening, true))
        return;
    StartCoroutine(OpeningCoroutine(Vault().DeliverPurchase()));
}

void WindowVaultController::InfoClick()
{
    CreateInfoView();
}

void WindowVaultController::CreateInfoView()
{
    // infoView is set in the callback below, and while that view exists a further tap does
    // nothing. The Ref lets the callback notice that this window has gone.
    if (infoView)
        return;
    WindowManager::instance()->Open<ViewVaultController>(
        "ViewVault",
        [window = Ref<WindowVaultController>(this)](ViewVaultController& view) {
            if (window)
                window->infoView = &view;
            view.Init();
        },
        "safe");
}

bool WindowVaultController::CanUpdate() const
{
    return !infoView && WindowController::CanUpdate();
}

void WindowVaultController::OnNeedToHideWindow()
{
    // Only the panel goes: the effect stands on the window's canvas and plays on.
    StartCoroutine(DisappearWindow());
}

Ref<VaultBuyEffectController> WindowVaultController::GetBuyEffect(int capital)
{
    const auto source = WindowManager::instance()->LoadUiEntity("safe", "WindowVaultBuy", true);
    // Without the entity or the canvas there is no effect, and OpeningCoroutine goes on without
    // one.
    if (!source || !canvas)
        return nullptr;
    const auto effect = engine::Instantiate(source, canvas->OwnerRef())->GetComponentInChildren<VaultBuyEffectController>();
    if (effect)
        effect->Init(Vault().IsFull(capital), capital, this);
    return effect;
}

Routine WindowVaultController::OpeningCoroutine(int capital)
{
    const auto effect = GetBuyEffect(capital);
    // The coin counter is asked for first and awaited, so that it is there when the coins fly to
    // it.
    if (const auto& map = Controllers::locationMap())
        co_await map->SetAppearance(false, true, false, false, false, counterAppearSeconds);
    const RoutineHandle opened = effect ? effect->Launch() : RoutineHandle();
    // The coins run beside the effect rather than after it, and the window closes once the effect
    // has ended. opening is already true by now, so UpdateMainButton turns the button off.
    StartCoroutine(ReceivingCoroutine(capital));
    vault->EnableDisplay(false);
    UpdateMainButton();
    co_await opened;
    CloseBySystem();
}

Routine WindowVaultController::ReceivingCoroutine(int capital)
{
    vault->Devaste();
    co_await NextFrame();
    if (!coinsController)
        co_return;
    SoundManager::instance()->PlaySafeCollectCoins();
    co_await coinsController->Appear(0.0f, nullptr, FormatCoins(capital));
    const auto& top = Controllers::topUiButtonsController;
    // Five coins fly for one second towards the coin counter; without the top bar's controller the
    // flight is given a null target.
    co_await coinsController->StartCollect(flightSeconds, top ? top->coinTable : nullptr, flyingCoins, false);
    co_await coinsController->Disappear(time);
}
}

template class engine::Registered<game::CheckpointValueController>;
template class engine::Registered<game::VaultCapitalBubbleController>;
template class engine::Registered<game::VaultProgressInWindow>;
template class engine::Registered<game::VaultInWindowController>;
template class engine::Registered<game::WindowVaultController>;
