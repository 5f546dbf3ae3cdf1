#pragma once

#include "board/components/GemComponent.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Ease.h"

namespace game
{
class SimpleAnimation;

/// Has an animator draw its object. The integer "Lives" follows the object's lives: 0 when it is destroyed, -1 when it fades
/// out. Each other parameter is used only when the switch that names it is on. Every wait for the animator is bounded.
class AnimatorGemComponent : public GemComponent
{
public:
    static void Describe(Description<AnimatorGemComponent>& d);

    OverrideStatus OnBoardPrepare() override;
    OverrideStatus SetAbsorbed(bool isAbsorbed) override;
    OverrideStatus SetColor(Color color, bool withPartner) override;
    OverrideStatus DamageActions(DestroyType type) override;
    Answer<Ref<GemInPortalController>> PostProcessInPortalCopy(const Ref<GemInPortalController>& controller) override;
    Routine DropAppearance(bool changeScale, StatusHolder status) override;
    Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth, StatusHolder status) override;
    Routine DestroyingCoroutine(DestroyType type, StatusHolder status) override;
    Routine VibrateCoroutine(bool ignoreDestroyed, StatusHolder status) override;
    Routine ClickEffect(StatusHolder status) override;

    /// `currentLives` is what the hit has left.
    virtual Routine Hit(int currentLives, DestroyType type);
    virtual void SetAnimatorsEnabled(bool enable);
    /// Switches the animator on and tells it the object's state.
    virtual void InitAnimator(bool instantlyAppear);
    virtual void OnInitAnimator() { initAnimator(); }
    virtual void OnLivesChanged() { livesChanged(); }

    void UpdateLivesParameter(int lives, bool invokeLivesChanged);
    Routine UpdateLivesParameterAndWaitForEnd(int value, float maxTimeToWaitFor, bool invokeLivesChanged);
    Routine MoveToCounterIfNeed(Ref<SceneObject> transformToMoveToCounter);
    Routine FreeCellsWithDelayIfNeed();
    const Ref<Animator>& GetAnimator() const { return animator; }

    Signal<> initAnimator;
    /// Only with `callLivesChanged`.
    Signal<> livesChanged;

    Ref<Animator> animator;
    float maxTimeToWaitForAnimations = 10.0f;

    /// The triggers "click" and "vibrate", and the fade-out, in place of the effects of the components behind it.
    bool overrideClickEffect = false;
    bool overrideVibrateEffect = true;
    bool overrideFadeOutEffect = true;
    /// The trigger "livesChanged", and the bools "instantlyAppear" and "absorbed".
    bool callLivesChanged = false;
    bool callInstantlyAppear = false;
    bool callAbsorbed = false;

    /// Destruction waits for "beginDestroy"; if no goal wants the object, sets the bool "destroyingNotCounted" and waits for
    /// "destroyNotCounted"; then waits for the state that "Lives" 0 leads to.
    bool callBeginDestroyTrigger = false;
    bool setDestroyingNotCounted = false;
    bool callDestroyNotCounted = false;
    bool waitForLiveChanging = false;
    float maxTimeToWaitForLiveChanging = 0.8f;

    /// If a goal wants it, it then flies there: "beforeMovingToCounter", "movingToCounter", "finishedMovingToCounter".
    bool moveToCounter = false;
    bool callBeforeMovingToCounter = false;
    bool callMovingToCounter = false;
    bool callFinishedMovingToCounter = false;
    Ref<SortingGroup> sortingGroup;
    float moveToCounterDuration = 0.6f;
    bool useCurve = false;
    std::optional<AnimationCurve> moveToCounterCurve;
    Ease moveToCounterEase = Ease::InOutSine;
    bool changeScale = false;
    float targetScale = 1.0f;
    bool freeCellBeforeMoveToCounter = false;
    float freeCellDelay = 0.0f;

    /// The latest hit, while it plays.
    std::shared_ptr<SimpleAnimation> hitAnimation;

protected:
    /// Whether an unfinished goal wants the object.
    bool IsThatCounts() const;

private:
    void SetTrigger(const char* trigger);
    void SetBool(const char* parameter, bool value);
    Routine PlayTrigger(std::string trigger);
    void AnnounceLivesChange();
    Routine ShowHit(int currentLives, DestroyType type);
    Routine ShowDestruction();
};
}
