#pragma once

#include "board/components/ComponentsGemController.h"
#include "core/frame/IObserverModified.h"
#include "core/util/Range.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Signal.h"
#include "level/status/StaticAreaHolder.h"

namespace game
{
class AnimatorGemComponent;
class UnicornOnLevelController;

/// A meadow of one cell, with a unicorn on it or none. Its goal is "unicorn" while a unicorn stands on it.
class UnicornController final : public ComponentsGemController
{
public:
    static void Describe(Description<UnicornController>& d);

    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;

    bool isEmpty = false;
};

/// Sends the unicorn to the best empty meadow beside it whenever its meadow is hit; a unicorn with nowhere to go is caught.
class UnicornGemComponent final : public GemComponent, public IObserverModified<int>
{
public:
    static void Describe(Description<UnicornGemComponent>& d);

    OverrideStatus BeforeOnDestroyActions() override;
    void Init() override;
    Routine DestroyingCoroutine(DestroyType type, StatusHolder status) override;
    OverrideStatus DamageActions(DestroyType type) override;
    OverrideStatus AddToScore() override;
    void UpdateByObservable(int key, float deltaTime) override;
    void OnEnable() override;
    void OnDisable() override;

    bool isEmpty() const;
    void SetIsEmptyFlag(bool value);
    bool isEscaping() const { return escaping; }
    /// The empty meadow beside it with the most lives, up before down before left before right; none when there is none.
    Ref<UnicornGemComponent> FindEmptyGrassWithMaxLives() const;
    /// A dragonfly may go for an occupied meadow whose unicorn is not on the run.
    bool CanBeDragonflyTarget() const { return !isEmpty() && !escaping; }
    void ResetNextEmotionTime();

    AssetRef<AudioClip> escapeSound;
    AssetRef<AudioClip> crushSound;
    float maxTimeToWaitForEscaping = 8.0f;
    float additionalTimeToWait = 0.005f;
    int framesBeforeStatesUpdate = 40;
    Range emotionPeriodicityRange{4.0f, 9.0f};

private:
    void SetIsEmpty(bool status, bool dontChangeTheFlag = false);
    void SetIsEmptyWithTrigger(bool status, bool dontChangeTheFlag = false);
    Routine SetIsEmptyWithTriggerAndWaitForEnd(bool status, bool dontChangeTheFlag);
    void SetEscapingWithTrigger(bool status);
    /// Moves the unicorn to that meadow.
    void MoveTo(const Ref<UnicornGemComponent>& meadow);
    Routine EscapeToOtherCellIfNeedCoroutineHit();
    Routine EscapeOnDamageCoroutine();
    Routine EscapeToNeighbour();
    /// Without animations: the bot's fast play.
    void EscapeAtOnce();
    void HoldStaticArea(bool hold);
    void PlaySound(const AssetRef<AudioClip>& clip) const;
    void SetBool(const char* parameter, bool value) const;
    void SetTrigger(const char* parameter) const;

    float timeToNextEmotion = std::numeric_limits<float>::max();
    Ref<AnimatorGemComponent> animatorGemComponent;
    std::optional<StaticAreaHolder> staticHolder;
    bool escaping = false;
    bool scored = false;
    bool staticAreaHolding = false;
    Ref<UnicornOnLevelController> unicornOnLevelController;
    Subscription livesChangedSubscription;
};
}
