/*
 * Runs the closing screen of a won level as a chain of coroutines. Launch pays the gathered coins,
 * then brings in the text, backdrop, crystal and coins, and waits for a tap. ActivateCollectPhase
 * sends the rewards to the counters and either closes the view or offers to double the coins, in
 * which case OnVideoEnded and CloseDoubleCoins finish the job. OnUpdate routes taps by phase, and
 * the flag forceEnd, which SetPhase clears, is how a tap cuts short a wait that is already
 * running.
 */
#include "level/windows/FinishLevelController.h"

#include "board/goals/ScoreController.h"
#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/loading/Controllers.h"
#include "core/services/TimeController.h"
#include "core/tween/AnimatorFunctions.h"
#include "core/tween/CommonOperations.h"
#include "core/util/SceneFunctions.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/ending/CoinsFinishController.h"
#include "level/ending/GreatTextController.h"
#include "level/hud/CoinBarController.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/windows/FinishStarController.h"
#include "level/windows/LevelWindows.h"
#include "locale/LocaleController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"

namespace game
{

namespace
{

constexpr int flyingCoinCount = 5;
constexpr float finishFadeSeconds = 0.2f;
/// The new totals stay in view this long.
constexpr float totalsSeconds = 0.85f;

int CoinsOfLevel()
{
    return SceneController::instance()->UIface->bar()->score()->coin->count();
}

// Resets both halves of the fast close: the flag that OnUpdate treats as a tap, and the time
// scale.
void DisableFastClose()
{
    SceneController::fastClose = false;
    Time::SetScale(1.0f);
}

}

void WindowManager::LaunchFinishLevel(const Ref<LoadingController>& /*loader*/)
{
    Open<FinishLevelController>("FinishLevel");
}

void FinishLevelController::Describe(Description<FinishLevelController>& d)
{
    d.Inherit<ViewController>();
    d.Field("continueText", &FinishLevelController::continueText);
    d.Field("coin", &FinishLevelController::coin);
    d.Field("doubleResultObj", &FinishLevelController::doubleResultObj);
    d.Field("buttonAdvertisement", &FinishLevelController::buttonAdvertisement);
    d.Field("doubleCoinsAnimator", &FinishLevelController::doubleCoinsAnimator);
    d.Field("canvasTargetColor", &FinishLevelController::canvasTargetColor);
    d.Field("timeAppearText", &FinishLevelController::timeAppearText);
    d.Field("timeWaitText", &FinishLevelController::timeWaitText);
    d.Field("timeRisingText", &FinishLevelController::timeRisingText);
    d.Field("timeAppearStar", &FinishLevelController::timeAppearStar);
    d.Field("timeAppearCoin", &FinishLevelController::timeAppearCoin);
    d.Field("timeCollectCoin", &FinishLevelController::timeCollectCoin);
    d.Field("timeCollectCrystal", &FinishLevelController::timeCollectCrystal);
    d.Operation("ShowAdvertisement", &FinishLevelController::ShowAdvertisement);
    d.Operation("FadeInImageSecondCoin", &FinishLevelController::FadeInImageSecondCoin);
    d.Operation("FinishFadeInImageSecondCoin", &FinishLevelController::FinishFadeInImageSecondCoin);
}

void FinishLevelController::OnWake()
{
    FindBackdrop();
    // Starts from the target colour at zero alpha, so that the backdrop's first fade changes
    // nothing but its alpha.
    canvas->color = canvasTargetColor.WithAlpha(0.0f);
    star = GetComponentInChildren<FinishStarController>();
    continueText->SetEnabled(false);
    counters = Controllers::topUiButtonsController;
    counters->DisappearAll();
}

// The launch handle is filled last, and OnUpdate ignores taps until then, so a tap cannot reach
// greatText before it has been set.
void FinishLevelController::Launch()
{
    greatText = GreatTextController::CreateGreatText(OwnerRef());
    LocaleController::instance().InitAllLabels(OwnerRef());
    AddToList(false);
    launchCoroutineInstance = StartCoroutine(LaunchCoroutine());
}

// Clearing forceEnd with the phase keeps a tap made in one phase from cutting short the waits of
// the next.
void FinishLevelController::SetPhase(Phase next)
{
    phase = next;
    forceEnd = false;
}

Wait FinishLevelController::WaitUnlessHurried(float seconds) const
{
    return WaitForSecondsOrStatus(seconds, [this] { return forceEnd; });
}

// A released button and fastClose count alike, so while fastClose is set this acts as a tap in
// every frame and drives the view through its phases unaided.
void FinishLevelController::OnUpdate()
{
    if (!launchCoroutineInstance || (!Input::GetMouseButtonUp() && !SceneController::fastClose))
        return;
    switch (phase)
    {
    case Phase::Appear:
        ForceFinishAppear();
        break;
    case Phase::Wait:
        StartCoroutine(ActivateCollectPhase());
        break;
    case Phase::Collect:
        ForceFinishCollect();
        break;
    case Phase::ShowDoubleResult:
        // A release over a button belongs to that button, so only one elsewhere declines the
        // offer.
        if (Functions::IsPointerNotAboveButton())
            OnVideoEnded(ShowBannerResult::Skip);
        break;
    case Phase::CollectAfterDoubleResult:
        if (Functions::IsPointerNotAboveButton())
            ForceFinishCollect();
        break;
    case Phase::Event:
        break;
    case Phase::End:
        DisableFastClose();
        break;
    }
}

// The Start methods called from here do nothing harmful when repeated, which lets
// ForceFinishAppear stop this routine at any wait and run the remaining steps itself.
Routine FinishLevelController::LaunchCoroutine()
{
    SoundManager::instance()->FadeOutMusic();
    SoundManager::instance()->PlayFinishLevelAfterWinLoop();
    SaveData();
    // Has to follow SaveData, because it subtracts from totals that already include the payment.
    // With 500 coins held and 30 from the level, the table starts at 470.
    InitLocationMapUI();
    co_await ShowText();

    StartBackdrop(timeRisingText);
    // Half the backdrop's time, 0.25 s by default, so the crystal starts to appear while the
    // screen is still darkening.
    co_await Seconds(timeRisingText / 2.0f);

    SoundManager::instance()->PlayFinishLevelCrystalAppear();
    StartStar(timeAppearStar);
    co_await Seconds(timeAppearStar);

    StartCoins(timeAppearCoin);
    // Both routines are awaited, so the tap hint does not show before the slower of them is done.
    co_await coinAppearCoroutineInstance;
    co_await starAppearCoroutineInstance;
    StartWaiting(timeAppearStar);
}

void FinishLevelController::SaveData() const
{
    // The count on the bar includes the initial coins, which have been paid before. A count of 30
    // with 10 initial pays 20 here.
    PlayingData::instance().EarnCoins(CoinsOfLevel() - CoinBarController::initialCount(), false);
    GameState::SaveAsync();
}

void FinishLevelController::InitLocationMapUI() const
{
    // Counted back from the totals, at which the flights then end even while earnings are doubled.
    counters->UpdateValues();
    counters->coinTable->SetText(PlayingData::instance().coins() - CoinsOfLevel());
    counters->crystalTable->SetText(PlayingData::instance().crystals() - 1);
}

Routine FinishLevelController::ShowText()
{
    if (!greatText)
        co_return;
    // The canvas finds its place in front of the camera first.
    co_await NextFrame();
    StartText();
    co_await Seconds(timeAppearText * 1.5f + 2.0f * greatText->GetCorrectTime());
}

// Reached from ShowText or from ForceFinishAppear; the handle makes sure the text is started once.
void FinishLevelController::StartText()
{
    if (!textAppearCoroutineInstance)
        textAppearCoroutineInstance = greatText->StartAppear(timeAppearText, timeWaitText, timeRisingText);
}

// May run twice. The counters are brought in the first time only, in at most 0.2 s, while the tint
// restarts from its present colour. A forced finish can therefore pass zero seconds and complete a
// fade that is half done.
void FinishLevelController::StartBackdrop(float seconds)
{
    if (!appearCanvasCoroutineInstance)
        counters->SetAppearance(true, true, true, true, false, std::min(seconds, finishFadeSeconds), true);
    appearCanvasCoroutineInstance.Stop();
    appearCanvasCoroutineInstance =
        StartCoroutine(CommonOperations::ChangeColor(canvas, canvas->color, canvasTargetColor, seconds));
}

void FinishLevelController::StartStar(float seconds)
{
    if (!starAppearCoroutineInstance)
        starAppearCoroutineInstance = StartCoroutine(StarAppearCoroutine(seconds));
}

// A virtual step, so that a derived view can bring in its star in another way while StartStar
// keeps the guard and the handle.
Routine FinishLevelController::StarAppearCoroutine(float time)
{
    return star->Appear(time);
}

void FinishLevelController::StartCoins(float seconds)
{
    if (!coinAppearCoroutineInstance)
        coinAppearCoroutineInstance = StartCoroutine(coin->Appear(seconds, SceneController::instance(), ""));
}

void FinishLevelController::StartWaiting(float hintSeconds)
{
    AssetBundlesManager::instance()->loader->DownloadAvailableBundlesIfNeed(true);
    SetPhase(Phase::Wait);
    continueText->SetEnabled(true);
    // The exchange reads the hint's own alpha and zeroes it in one step; the tween then fades back
    // to the value read, so a hint set to 0.8 ends at 0.8.
    continueTextTweenInstance = Tween::Fade(continueText, std::exchange(continueText->color.a, 0.0f), hintSeconds);
}

// Completes the appearance from whatever point it has reached. The launch routine is stopped
// first, or it would go on and enter the waiting phase a second time. Parts under way are then
// hurried, and those not yet begun are started with zero seconds.
void FinishLevelController::ForceFinishAppear()
{
    launchCoroutineInstance.Stop();
    if (greatText)
    {
        greatText->ForceFinishAppear();
        StartText();
    }
    star->ForceFinishAppear();
    coin->ForceFinishAppear();
    StartBackdrop(0.0f);
    StartStar(0.0f);
    StartCoins(0.0f);
    StartWaiting(0.0f);
}

Routine FinishLevelController::ActivateCollectPhase()
{
    // Leaving Wait comes before anything else, so that a second tap goes to ForceFinishCollect and
    // does not start this routine again.
    SetPhase(Phase::Collect);
    SoundManager::instance()->PlayFinishLevelTap();

    // Asked once and kept, since the answer decides both whether the coins fly now and what
    // follows the crystal. With an offer the coins stay put until CloseDoubleCoins sends them.
    const bool isDoubleOffered = IsDoubleOffered();
    if (!isDoubleOffered)
        StartCoroutine(coin->StartCollect(timeCollectCoin, counters->coinTable, flyingCoinCount, false));
    StartStarDisappearAndCollect();
    if (greatText)
        StartCoroutine(greatText->Disappear(finishFadeSeconds));
    // The hint may still be fading in; without the kill, two tweens would write its alpha at once.
    continueTextTweenInstance.Kill();
    continueTextTweenInstance = Tween::Fade(continueText, 0.0f, timeCollectCoin);

    // Covers the longer of the two flights, 1 s by default, unless a tap ends it.
    co_await WaitUnlessHurried(std::max(timeCollectCoin, timeCollectCrystal));
    StartCoroutine(star->Disappear(finishFadeSeconds));
    if (isDoubleOffered)
    {
        co_await ShowDoubleCoins();
        // The routine stops here with the offer open; from now on OnVideoEnded leads to the
        // closing.
        co_return;
    }
    co_await Seconds(totalsSeconds);
    co_await HideCounters(false);
    co_await Close();
}

void FinishLevelController::StartStarDisappearAndCollect()
{
    StartCoroutine(star->DisappearAndCollect(timeCollectCrystal, counters->crystalTable));
}

// Needs all three calls: the flag releases the waiting coroutine, while the coins and the crystal
// each have their own flight to end.
void FinishLevelController::ForceFinishCollect()
{
    forceEnd = true;
    coin->ForceFinishCollect();
    star->ForceFinishCollect();
}

// Missing and hidden counters are skipped. With keepCoins the coin table stays, because during the
// offer the coins have yet to fly into it. The wait runs its full 0.2 s even if nothing had to be
// hidden.
Routine FinishLevelController::HideCounters(bool keepCoins) const
{
    for (const auto& counter : {counters->heartTable, counters->coinTable, counters->crystalTable, counters->settingsButton})
        if (counter && counter->visible && !(keepCoins && counter == counters->coinTable))
            counters->StartCoroutine(counter->Disappear(finishFadeSeconds));
    co_await Seconds(finishFadeSeconds);
}

Routine FinishLevelController::Close()
{
    SoundManager::instance()->FadeOutMusic();
    RemoveFromList(false);
    // Set before the fade, so that taps during it no longer start or hurry anything.
    SetPhase(Phase::End);
    DisableFastClose();
    co_await CommonOperations::ChangeAlpha(canvas, canvas->color.a, 1.0f, time);
    // The backdrop stays until the scene goes.
    SceneController::instance()->BackToLocation(false, false, true);
    Destroy(OwnerRef());
}

// Without an advertisement controller there is no offer. Otherwise the day's coins are checked for
// a reset first, and then all three conditions must hold.
bool FinishLevelController::IsDoubleOffered() const
{
    const auto& adverts = Controllers::advertisements;
    if (!adverts)
        return false;
    adverts->CheckAndResetDayCoins();
    return adverts->CanShowAdOnCurrentLevel() && adverts->CheckAddCoins(CoinsOfLevel()) && adverts->CheckTimeForCoins(false);
}

Routine FinishLevelController::ShowDoubleCoins()
{
    co_await HideCounters(true);
    // Changes after the counters have gone, so a tap during those 0.2 s still counts for the
    // collecting and cannot decline an offer that is not on screen yet.
    SetPhase(Phase::ShowDoubleResult);
    doubleResultObj->Owner().SetActive(true);
    Tween::Fade(doubleResultObj, 1.0f, finishFadeSeconds);
}

void FinishLevelController::ShowAdvertisement()
{
    if (!advertisementWatched && LevelWindows::ShowVideo(buttonAdvertisement, VideoType::DoubleCoins,
                                                         [this](ShowBannerResult result) { OnVideoEnded(result); }))
        doubleCoinsAnimator->SetTrigger("clicked");
}

void FinishLevelController::OnVideoEnded(ShowBannerResult result)
{
    // The order of the two tests matters. A failed video returns before the exchange, so the offer
    // stays open for another try, whereas any other result sets the flag and makes later ones
    // return here, so the coins are not paid twice.
    if (result == ShowBannerResult::Failed || std::exchange(advertisementWatched, true))
        return;
    if (result == ShowBannerResult::Finished)
    {
        // Pays the shown amount once more: with 30 coins, 30 are added to the balance and to the
        // day's count, and the label reads 60.
        const int coins = coin->amount();
        PlayingData::instance().EarnCoins(coins, false);
        coin->text->text = std::to_string(2 * coins);
        GameState::SetDateGlobalVariable("LookRewardedDoubleCoins", TimeController::UtcNow());
        GameState::SetIntGlobalVariable("GetCoinsToday", GameState::GetIntGlobalVariable("GetCoinsToday") + coins);
        GameState::SaveAsync();
    }
    StartCoroutine(CloseDoubleCoins(result == ShowBannerResult::Finished ? "adcompleted" : "skipped"));
}

Routine FinishLevelController::CloseDoubleCoins(std::string trigger)
{
    doubleCoinsAnimator->SetTrigger(trigger);
    SetPhase(Phase::CollectAfterDoubleResult);
    // Gives the trigger a frame to take effect before the animator is asked whether its state has
    // ended.
    co_await NextFrame();
    co_await Until([this] { return forceEnd || AnimatorFunctions::IsStateEnd(doubleCoinsAnimator); });

    StartCoroutine(coin->StartCollect(timeCollectCoin, counters->coinTable, flyingCoinCount, true));
    // forceEnd is not cleared since the phase was set, so a tap during the animation above also
    // shortens this wait.
    co_await WaitUnlessHurried(timeCollectCoin);
    doubleCoinsAnimator->SetTrigger("collected");
    co_await Seconds(totalsSeconds);

    StartCoroutine(coin->Disappear(time));
    co_await HideCounters(false);
    Tween::Fade(doubleResultObj, 0.0f, time);
    co_await Close();
}

// Kills a fade still running before it starts again from zero, so that two tweens never share the
// image. Does nothing when the second coin is ignored.
void FinishLevelController::FadeInImageSecondCoin(float duration)
{
    if (coin->ignoreSecondCoin())
        return;
    imageSecondCoinTweenInstance.Kill();
    coin->imageSecondCoin->color.a = 0.0f;
    imageSecondCoinTweenInstance = Tween::Fade(coin->imageSecondCoin, 1.0f, duration);
}

void FinishLevelController::FinishFadeInImageSecondCoin()
{
    imageSecondCoinTweenInstance.Kill();
    if (!coin->ignoreSecondCoin())
        coin->imageSecondCoin->color.a = 1.0f;
}

}

template class engine::Registered<game::FinishLevelController>;
