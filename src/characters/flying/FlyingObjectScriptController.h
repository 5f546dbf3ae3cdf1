#pragma once

#include "characters/model/CharacterScriptController.h"

namespace game
{
class PathNode;
class PositionCalculator;

/// A model figure that flies straight to its cell in hops, its shadow fading and widening below it.
class FlyingObjectScriptController final : public CharacterScriptController
{
public:
    static void Describe(Description<FlyingObjectScriptController>& d);
    FlyingObjectScriptController();
    ~FlyingObjectScriptController() override;

    void OnWake() override;
    void StopAllAction(bool isClick, bool setIdle, const std::string& animationName) override;
    void PlayAnimation(const std::string& animationName, bool external, float seconds, float floatValue) override;
    using CharacterScriptController::PlayAnimation;
    Routine StartMove(ScriptsPriority currentScriptsPriority, float time, PointInArray startPoint, PointInArray finishPoint,
                      bool runMoveCoroutine, bool isChangeMap, bool isClickMove) override;
    Routine StartMove(ScriptsPriority currentScriptsPriority, float time, PointInArray startPoint, PointInArray finishPoint,
                      Vec2 targetPosition) override;
    Routine LifeTimeCoroutine(bool objectMove) override;
    /// The landing turn.
    Routine CheckFinishMove(float time) override;

    Routine OwlMove(float time, PointInArray startPoint, PointInArray finishPoint, bool runMoveCoroutine, bool isChangeMap,
                    bool isClickMove);
    /// Flies one leg.
    Routine Move(Vec3 targetPosition);
    using CharacterScriptController::Move;
    Routine StartRotation(float rotateTime, Vec3 targetPosition);
    Vec3 GetLookVector(Vec3 targetPosition);
    using CharacterScriptController::GetLookVector;
    void MagicAppear(float seconds);
    void MagicDisappear(float seconds);

    /// Height of the model at the top of a hop; grows with the leg.
    Vec3 yDelta{0.0f, 5.5f, 0.0f};
    /// Before a leg's end, the landing starts.
    float downTime = 1.0f;
    bool isDown = false;

private:
    /// The bone that carries the drawn body: a hop lifts it, and the figure's own place stays on the ground.
    Ref<SceneObject> Body();
    Vec3 ModelHeight();
    void SetModelHeight(Vec3 height);

    /// Takes the shadow as it is now for the one the flier has at rest.
    void RememberRestingShadow();

    Ref<SceneObject> body;
    /// The shadow at rest, which every hop fades from and returns to.
    float restingShadowAlpha = 0.0f;
    Vec3 restingShadowScale{1.0f};
    /// A leg has faded and widened the shadow and its return has not begun.
    bool shadowAloft = false;
    RoutineHandle shadowAlphaReturn;
    RoutineHandle shadowScaleReturn;
    /// Cells of the flier's own for flights to a position, which leave the area's cells alone.
    std::unique_ptr<PositionCalculator> ownCalculator;
    std::vector<std::unique_ptr<PathNode>> ownCells;
};

}
