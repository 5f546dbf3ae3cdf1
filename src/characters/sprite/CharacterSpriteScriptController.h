#pragma once

#include "characters/base/CharacterBaseScriptController.h"
#include "characters/model/Actions.h"

#include <memory>
#include <utility>

namespace game
{
class CharacterSubParticleSystemHelper;
class TimelineBehaviourList;

/// A figure drawn as one sprite: it mirrors to turn and fades its picture.
class CharacterSpriteScriptController final : public CharacterBaseScriptController
{
public:
    static void Describe(Description<CharacterSpriteScriptController>& d);

    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Init(const CharacterOrObject& charterOrObject, float engineTileWidth, float engineTileHeight, bool isHideMap) override;
    void Init(const std::string& sortingLayerName, float engineTileWidth, float engineTileHeight, float rotation) override;
    using CharacterBaseScriptController::Init;
    void SetPositionAndRotation(float x, float y, float rotation, int xInt, int yInt) override;
    void SetPositionAndRotation(int x, int y, float rotation) override;
    void OnClick() override;
    Routine StartMove(ScriptsPriority currentScriptPriority, float time, PointInArray startPoint, PointInArray finishPoint,
                      bool runMoveCoroutine, bool isChangeMap, bool isClickMove) override;
    Routine StartMove(ScriptsPriority currentScriptPriority, float time, PointInArray startPoint, PointInArray finishPoint,
                      Vec2 targetPosition) override;
    void StopAllAction(bool isClick, bool setIdle, const std::string& animationName) override;
    Routine Move(bool objectMove) override;
    Routine CheckFinishMove(float time) override;
    Routine Appear(float time) override;
    Routine Disappear(float time) override;
    Routine SetDark(float time, float darkValue) override;
    /// At once, as when it is set down in a dark area.
    void SetDark(float darkValue) override;
    /// Unseen while it waits to appear.
    void SetColor() override;
    using CharacterBaseScriptController::SetDark;

    /// Mirrors the sprite for an angle from 1 to 179.
    virtual void Rotate(const EventArguments& objects);
    /// Of the story's animation commands, the one a flat picture answers: "SetDark", by which its area lightens or
    /// darkens the figures standing in it.
    void AnswerAnimationCommand(const EventArguments& objects);

    void PlayAnimationInAnimator(const std::string& stateName);
    void SetAnimation(const std::string& newAnimationName);
    using CharacterBaseScriptController::SetAnimation;
    void ClearActions() override;

    /// The short scenes of its own, of which a tap starts one, as a model figure's tap does.
    std::shared_ptr<TimelineBehaviourList> onClickBehaviours;
    std::vector<std::pair<Actions, std::string>> actionListOnClick;
    std::vector<std::pair<Actions, std::string>> actionList;
    Ref<SpriteRenderer> sprite;
    float effectTime = 0.0f;
    /// The state played when the figure is enabled.
    std::string animationName;
    Ref<Animator> animator;
    /// Its particles, which fade with it.
    Ref<CharacterSubParticleSystemHelper> characterSubParticleSystemHelper;

private:
    /// Shown again as it was before it dissolved, when it is unseen or was stopped part way through dissolving.
    Routine GatherAgain();
    /// Puts the picture in the state of the figure at once, as it stands: seen or hidden, not dissolved.
    void ShowAsItIs();
    /// Gathers again beside whatever else runs, unless it is gathering again already.
    void StartGatheringAgain();

    /// The gathering again that a stop, or a walk that led nowhere, began: a walk that sets off ends it, or it would show
    /// the figure again while it dissolves.
    RoutineHandle gathering;

    /// Set from the moment it starts to dissolve on setting off until it has gathered again.
    bool dissolving = false;
};

}
