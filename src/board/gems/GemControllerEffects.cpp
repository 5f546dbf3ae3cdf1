/*
 * Gives a gem its visual effects, nearly all of them by handing the gem, or a part of it, to
 * GemEffectsDatabase, which holds the animation itself. Functions that return a Routine only hand
 * it back, so it is for the caller to await it or pass it to StartCoroutine. The void ones, such
 * as Hint and Vibrate, start the coroutine on this gem and return no handle to it. Effects on
 * spriteTransform need InitComponents to have run, since that is where it is found.
 */
#include "board/gems/GemController.h"

#include "debug/bot/BotDebug.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "sound/SoundManager.h"

namespace game
{
// Lets a gem come into its cell from half a cell back along the fall. The direction has to be set
// first, because SetPositionForDropAppearance subtracts it from the cell's centre: with a
// direction of (0, -1) the gem starts half a cell height above. With no direction it would start
// on the centre itself.
void GemController::StartDropAppearance()
{
    SetDropDirection(Direction::Down);
    SetPositionForDropAppearance();
    SetMove(true);
    // A fast run leaves out the appearance only. The fall has already been requested by SetMove,
    // and MovingCoroutine carries it to the cell.
    if (!BotDebug::isFast)
        StartCoroutine(DropAppearance(false));
}

// An inactive owner gets no fade: its alpha jumps to the target, and time, startAlpha and smooth
// play no part.
Routine GemController::FadingCoroutineOrInstantly(float time, float startAlpha, float targetAlpha, bool smooth)
{
    if (Owner().ActiveInHierarchy())
        co_await FadingCoroutine(time, startAlpha, targetAlpha, smooth);
    else
        SetAlpha(targetAlpha, true);
}

Routine GemController::ClickEffect()
{
    SoundManager::instance()->PlayClickGem();
    co_return;
}

// Runs two coroutines side by side, one for the shake and one for the scale. Nothing happens
// before InitComponents has filled in mySceneObject.
void GemController::Vibrate(bool ignoreDestroyed)
{
    if (!IsAlive() || !mySceneObject)
        return;
    StartCoroutine(VibrateCoroutine(ignoreDestroyed));
    StartCoroutine(ScalingCoroutine(ignoreDestroyed));
}

// StartDropAppearance passes false for changeScale. DropFromPortal passes true, because
// GoThroughPortal has just set the gem's scale to zero and it has to grow back.
Routine GemController::DropAppearance(bool changeScale)
{
    return GemEffectsDatabase::DropAppearance(this, changeScale);
}

// A plain call, not a coroutine: SpeedUpdate makes it at each step of a fall, with the speed
// already multiplied for the direction.
void GemController::DropShrink(float currentSpeed, bool rotatedGem)
{
    GemEffectsDatabase::DropShrink(this, currentSpeed, rotatedGem);
}

// SetMove(false) starts this when ConditionForStop finds support under the gem. It passes a
// direction saved beforehand, since StopMovingImmediate resets the gem's own.
Routine GemController::DoStop(Vec3 direction, bool rotatedGem)
{
    return GemEffectsDatabase::DoStop(this, direction, rotatedGem);
}

// The other ending of a fall: SetMove(false) chooses it over DoStop when the gem below is absent
// or destroyed, so the gem may soon fall on.
Routine GemController::BackToNormalForm(float time)
{
    return GemEffectsDatabase::BackToNormalForm(this, spriteTransform, true, time);
}

Routine GemController::BackToNormalFormForCrush()
{
    return GemEffectsDatabase::BackToNormalFormForCrush(this);
}

// Starts from the alpha the gem has at this moment, so there is no jump: a gem at 0.4 told to fade
// to 1 goes from 0.4 to 1. The returned handle belongs to the coroutine already started.
TrackedCoroutine GemController::StartFading(float time, float targetAlpha, bool smooth)
{
    return StartCoroutine(FadingCoroutine(time, GetColor().a, targetAlpha, smooth));
}

Routine GemController::FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth)
{
    return GemEffectsDatabase::FadingCoroutine(this, time, startAlpha, targetAlpha, smooth);
}

void GemController::Hint(bool isIncrease)
{
    StartCoroutine(HintCoroutine(isIncrease));
}

void GemController::HintMain(Vec2i direction, bool isIncrease)
{
    StartCoroutine(HintMainCoroutine(direction, isIncrease));
}

Routine GemController::HintMainCoroutine(Vec2i direction, bool isIncrease)
{
    return GemEffectsDatabase::HintMainCoroutine(this, direction, isIncrease, true);
}

Routine GemController::HintCoroutine(bool isIncrease)
{
    return GemEffectsDatabase::HintCoroutine(this, isIncrease);
}

Routine GemController::HintAnyDirection(bool isIncrease)
{
    return GemEffectsDatabase::HintAnyDirection(this, isIncrease);
}

// Returns a TrackedCoroutine, the type StartFading gets from StartCoroutine, and not a Routine as
// most effects here do.
TrackedCoroutine GemController::Changing(const Ref<CellController>& targetCell, bool isMain)
{
    return GemEffectsDatabase::Changing(this, targetCell, isMain);
}

Routine GemController::Burst(Direction direction)
{
    return GemEffectsDatabase::Burst(this, direction);
}

Routine GemController::DoWave(Vec3 direction, bool isVibrated, float timeDurationOn, float timeDurationOff)
{
    return GemEffectsDatabase::DoWave(this, spriteTransform, direction, isVibrated, timeDurationOn, timeDurationOff);
}

Routine GemController::WobbleByDragonfly(Ref<GemController> dragonfly, float time, float offset)
{
    return GemEffectsDatabase::WobbleByDragonfly(this, std::move(dragonfly), time, offset);
}

Routine GemController::GetFreedom()
{
    return GemEffectsDatabase::GetFreedom(this, spriteTransform);
}

Routine GemController::MoveToEpicentr(Vec3 targetPosition, float time)
{
    return GemEffectsDatabase::MoveToEpicentr(this, targetPosition, time);
}

Routine GemController::MoveBezierTo(Vec3 position, float time)
{
    return GemEffectsDatabase::MoveBezierTo(this, position, time);
}

Routine GemController::VibrateCoroutine(bool ignoreDestroyed)
{
    return GemEffectsDatabase::VibrateCoroutine(this, ignoreDestroyed, false);
}

Routine GemController::ScalingCoroutine(bool ignoreDestroyed)
{
    return GemEffectsDatabase::ScalingCoroutine(this, ignoreDestroyed);
}

// Works on two objects, the gem's spriteTransform and the one passed in, and does not hand over
// the gem. For a gem without a Sprite child, spriteTransform is the gem's own object.
Routine GemController::Wobble(Ref<SceneObject> curTransform, float time, Vec2i direction, float offset, bool smooth)
{
    return GemEffectsDatabase::Wobble(spriteTransform, std::move(curTransform), time, direction, offset, smooth);
}

Routine GemController::NormalizeColor(float delay)
{
    return GemEffectsDatabase::NormalizeColor(this, delay);
}

// Both lists are taken by value and moved on, so the effect does not depend on the caller's
// vectors staying alive.
Routine GemController::ChangeColor(std::vector<Color> colors, std::vector<float> times)
{
    return GemEffectsDatabase::ChangeColor(this, std::move(colors), std::move(times));
}

Routine GemController::Coloring(float time, Color startColor, Color targetColor, bool smooth)
{
    return GemEffectsDatabase::Coloring(this, time, startColor, targetColor, smooth);
}

Routine GemController::Flashing(float time, Color startColor, Color targetColor, float percentFisrt, bool smooth)
{
    return GemEffectsDatabase::Flashing(this, time, startColor, targetColor, percentFisrt, smooth);
}

Routine GemController::Shaking(float time, float offset, Quat startRotation)
{
    return GemEffectsDatabase::Shaking(this, time, offset, startRotation);
}

// Only the given object reaches the effect, not the gem, so this can scale something other than
// the gem's sprite.
Routine GemController::Scaling(const Ref<SceneObject>& curTransform, float time, float startScale, float targetScale, bool smooth)
{
    return GemEffectsDatabase::Scaling(curTransform, time, startScale, targetScale, smooth);
}

Routine GemController::SclaingInOut(Ref<SceneObject> curTransform, float time, float startScale, float targetScale,
                                    float percentForIn, bool smooth)
{
    return GemEffectsDatabase::SclaingInOut(std::move(curTransform), time, startScale, targetScale, percentForIn, smooth);
}
}
