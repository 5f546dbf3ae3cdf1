#pragma once

#include "engine/animation/Tween.h"
#include "ui/system/ViewController.h"

namespace game
{

class CoinsFinishController;
class FinishStarController;
class GreatTextController;
class TopUIButonsController;
enum class ShowBannerResult;

/// The last screen of a won level: praise, the crystal and the coins, which a tap sends into the counters. Then the map.
///
/// The level has paid its crystal and its base coins already, and this view pays the coins gathered on top as it opens.
/// The counters only show it happening, so leaving at any moment loses nothing.
class FinishLevelController : public ViewController
{
public:
    /// Phases only move forward; what a tap does depends on them.
    enum class Phase
    {
        Appear,
        Wait,
        Collect,
        ShowDoubleResult,
        CollectAfterDoubleResult,
        Event,
        End
    };

    static void Describe(Description<FinishLevelController>& d);
    void OnWake() override;
    void OnUpdate() override;

    void Launch() override;
    // The map's characters are not told of this view.
    void AddToList(bool /*accountOpen*/) override { ViewController::AddToList(false); }
    void RemoveFromList(bool /*accountClose*/) override { ViewController::RemoveFromList(false); }

    /// The button of the double-coins offer.
    void ShowAdvertisement();
    void FadeInImageSecondCoin(float duration);
    void FinishFadeInImageSecondCoin();

    Phase phase = Phase::Appear;

protected:
    virtual Routine StarAppearCoroutine(float time);
    virtual void StartStarDisappearAndCollect();

    Ref<FinishStarController> star;
    Ref<TopUIButonsController> counters;
    float timeCollectCrystal = 1.0f;

private:
    void SetPhase(Phase next);
    Wait WaitUnlessHurried(float seconds) const;

    Routine LaunchCoroutine();
    void SaveData() const;
    void InitLocationMapUI() const;
    Routine ShowText();
    void StartText();
    void StartBackdrop(float seconds);
    void StartStar(float seconds);
    void StartCoins(float seconds);
    void StartWaiting(float hintSeconds);
    void ForceFinishAppear();

    Routine ActivateCollectPhase();
    void ForceFinishCollect();
    Routine HideCounters(bool keepCoins) const;
    Routine Close();

    bool IsDoubleOffered() const;
    Routine ShowDoubleCoins();
    void OnVideoEnded(ShowBannerResult result);
    Routine CloseDoubleCoins(std::string trigger);

    Ref<GreatTextController> greatText;
    Ref<Text> continueText;
    Ref<CoinsFinishController> coin;
    Ref<CanvasGroup> doubleResultObj;
    Ref<RectTransform> buttonAdvertisement;
    Ref<Animator> doubleCoinsAnimator;

    Color canvasTargetColor{0.0f, 0.0f, 0.0f, 0.5f};
    float timeAppearText = 0.3f;
    float timeWaitText = 0.3f;
    float timeRisingText = 0.5f;
    float timeAppearStar = 0.6f;
    float timeAppearCoin = 0.3f;
    float timeCollectCoin = 1.0f;

    // Each is empty until its part of the appearance has been started.
    RoutineHandle launchCoroutineInstance;
    RoutineHandle textAppearCoroutineInstance;
    RoutineHandle appearCanvasCoroutineInstance;
    RoutineHandle starAppearCoroutineInstance;
    RoutineHandle coinAppearCoroutineInstance;
    Tween continueTextTweenInstance;
    Tween imageSecondCoinTweenInstance;

    bool forceEnd = false;
    /// The offer has been taken or declined.
    bool advertisementWatched = false;
};

}
