#pragma once

#include "boot/loading/Controllers.h"
#include "characters/model/CharacterScriptController.h"
#include "core/frame/IObserverModified.h"

namespace game
{
class HeroEventController;

/// The player's own figure: it walks where the player taps, casts, and stays on the map across scenes.
class PlayerController final : public CharacterScriptController, public IObserverModified<int>, public IBufferedMapPart
{
public:
    static void Describe(Description<PlayerController>& d);

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateByObservable(int key, float deltaTime) override;

    /// Places the figure on the cell of a new game, unless the save holds its place.
    void Init(int heroInitPosX, int heroInitPosY);
    using CharacterScriptController::Init;
    void MoveToPointClick(const EventArguments& objects);
    void StopAllAction(bool isClick, bool setIdle, const std::string& animationName) override;
    void PlayAnimation(const std::string& name, bool external, float seconds, float floatValue) override;
    using CharacterScriptController::PlayAnimation;
    Routine StartMove(ScriptsPriority currentScriptPriority, float time, PointInArray startPoint, PointInArray finishPoint,
                      bool runMoveCoroutine, bool isChangeMap, bool isClickMove) override;
    Routine StartMove(ScriptsPriority currentScriptPriority, float time, PointInArray startPoint, PointInArray finishPoint,
                      Vec2 targetPosition) override;
    void SetAnimation(const std::string& name, int emojiId, bool forced) override;
    void SetAnimationRotation(bool useCurrentRotation, int angle) override;
    void LoadTalkAnimationTable(const std::string& characterFileName) override;
    void Enable() override { CharacterScriptController::Enable(); }
    void Disable() override { CharacterScriptController::Disable(); }

    /// Picks the cast kind and variant of a named cast and starts it.
    void StartCast(const std::string& name);
    void EndCast();
    Routine StopCastTimeout();
    Vec3 GetCurrentPositionToSetPosition();
    bool ConditionForActiveFingerTouch();
    bool ConditionForActiveMouseTouch();
    /// Draws the current path for the debug screens.
    Routine DrawPath();

    /// The debug teleport, switched by the debug screens.
    static inline bool isTouchMoveEnabled = false;
    static constexpr int framesBeforeUpdate = 0;
    static constexpr float castStopSeconds = 5.0f;

    Ref<HeroEventController> heroEventController;
    /// Only the newest tap's walk goes on.
    int clickNumber = 0;
    int numberOfCastAnimations = 2;

private:
    void SubscribeAsPlayer(bool subscribe);
    /// A line she says on her way: she talks it, with its emotion, once she stands, if it is still being said.
    Routine TalkOnceStanding(int emojiId, bool withBubble);

    RoutineHandle heldTalk;
    /// The end of the cast that ended last, which a new cast stops.
    RoutineHandle castTimeout;
};

}
