#pragma once

#include "board/components/ComponentsGemController.h"
#include "board/components/RandomColorToSpecificGemComponent.h"
#include "engine/audio/AudioClip.h"
#include "level/status/StaticAreaHolder.h"

namespace game
{
class AnimatorGemComponent;
class CellController;
class GemIceController;
class IceAlarmClockOnLevelController;
class OutlinedText;
struct IceAlarmClockTileMap;

/// A coloured clock that counts the player's moves down and then freezes its cell and the cells around it.
class IceAlarmClockController final : public ComponentsGemController
{
public:
    static void Describe(Description<IceAlarmClockController>& d);

    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    /// A clock that a goal wants flies to its counter.
    bool CheckAndCollect() override;
};

/// The countdown of a clock, its ringing and its freeze.
class IceAlarmClockGemComponent final : public GemComponent
{
public:
    static void Describe(Description<IceAlarmClockGemComponent>& d);

    /// From the level file, before the clock is initialised.
    void InputParameters(const IceAlarmClockTileMap& record);
    void Init() override;
    Routine DestroyingCoroutine(DestroyType type, StatusHolder status) override;
    /// Every goal on clocks takes a clock of any colour.
    OverrideStatus AddToScore() override;
    /// Sends a copy to the counter of its colour, or else to that of every clock, which counts it on arrival; a clock that
    /// no goal awaits counts where it breaks. Answers whether a copy flies.
    bool CollectToGoals();

    // Told by the level's clocks.

    void OnChangingStart();
    void OnChangingEnd(bool success);
    /// The level is won: a clock that waits to ring goes without freezing anything.
    void OnLevelSuccessEnd();
    bool CanTimerBeUpdated() const;
    void DecreaseTimer();

    int timer() const { return currentTimer; }
    bool isInWaitingForStatic() const { return waitingForStatic; }
    bool timeoutExploded() const { return hasTimeoutExploded; }
    bool forceAllowExplode = false;

    Ref<OutlinedText> timerText;
    float delayBeforeFreezeEffect = 0.2f;
    float iceFadeInDuration = 0.5f;
    bool playFreezeFxSound = false;
    AssetRef<AudioClip> freezeFxSound;
    float freezeFxSoundDelay = 0.3f;
    /// The tick of each move, and the ring.
    AssetRef<AudioClip> tickSound;

protected:
    void OnDestroy() override;

private:
    void InitCurrentTimer();
    void AnimatorGemComponentOnInitAnimator();
    void UpdateAnimatorTimer();
    void UpdateTimerText();
    void SetSceneBlocked(bool blocked);
    static bool IsLevelEnding();
    bool CanDestroySelfByTimeout() const;
    void SetFlagsToTimeoutDestroy();
    Routine TimerTimeoutCoroutine();
    Ref<GemIceController> PrepareMyCell(const Ref<CellController>& cell);
    void ResetNeighbourBombsAnimation(const Ref<CellController>& cell) const;
    std::vector<Ref<CellController>> GetNeighbourCellsForAbsorb(const Ref<CellController>& cell) const;
    bool CanAbsorbByIce(const Ref<CellController>& cell) const;
    void FreezeNeighbourCells(const Ref<CellController>& cell, const Ref<SceneObject>& ice);
    void FreezeMyCell(const Ref<CellController>& cell, const Ref<SceneObject>& ice, const Ref<GemIceController>& existingIce);
    void CreateEffect(const Ref<CellController>& cell);
    void FreeCellNextFrame(const Ref<CellController>& cell);
    void LeaveLevel();

    Ref<AnimatorGemComponent> animatorGemComponent;
    Ref<IceAlarmClockOnLevelController> onLevel;
    int previousTimer = 0;
    int currentTimer = 0;
    bool hasTimeoutExploded = false;
    bool sceneIsBlocked = false;
    bool waitingForStatic = false;
    Subscription animatorReady;
    StaticAreaHolder staticHolder{true};
    TrackedCoroutine timeout;
};

/// Gives a clock placed as "IceAlarmClock_random" a colour that makes no match where it stands.
class IceAlarmClockRandomColorToSpecificGemComponent final : public RandomColorToSpecificGemComponent
{
public:
    static void Describe(Description<IceAlarmClockRandomColorToSpecificGemComponent>& d);

protected:
    GemColor GetRandomKeyColorConsiderChancesAndNeighbours(const Ref<BoardController>& board, int column, int row) override;
    KindName GetKindName(GemColor gemColor) const override;
    void AdditionalProcess(const Ref<GemController>& myGemController, const Ref<GemController>& newGemController) override;
};
}
