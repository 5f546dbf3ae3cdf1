/*
 * Gives a line bomb its look, its hints, its own blast and its combinations with another line bomb
 * or a wrapped one. A blast starts by hiding the bomb's sprite and launching a separate destroyer
 * object, whose coroutine handle tells when it is over. For combinations a combo type string is
 * the key: GetComboDestroyer picks the object to launch by it, and the two waiting routines use
 * the same string to decide how long to hold.
 */
#include "specials/line/StrippedBombController.h"

#include "board/cells/CellController.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "specials/base/ComboBombsLibrary.h"
#include "specials/line/ClipperStrip.h"
#include "specials/line/StrippedAnimationEffectsController.h"
#include "specials/line/StrippedGemDestroyer.h"
#include "specials/line/StrippedStrippedCombination.h"
#include "specials/line/StrippedWrappedCombination.h"

namespace game
{
namespace
{
constexpr float verticalAngle = -90.0f;
constexpr float firstWaitWithWrapped = 0.5f;
constexpr float secondWaitWithWrapped = 0.083f;
}

void StrippedBombController::Describe(Description<StrippedBombController>& d)
{
    d.Inherit<BombCrushController>();
    d.Field("mainMid", &StrippedBombController::mainMid);
    d.Field("effects", &StrippedBombController::effects);
}

// The effects are switched off while the bomb is absorbed and come back on when it no longer is.
void StrippedBombController::SetAbsorbed(bool absorbed)
{
    BombCrushController::SetAbsorbed(absorbed);
    SetEnbaleEffects(!absorbed);
}

void StrippedBombController::SetColor(Color color, bool withPartner)
{
    BombCrushController::SetColor(color, withPartner);
    mainMid->color = color;
}

// The unturned picture serves for every type but the vertical one, which is turned by -90 degrees.
Quat StrippedBombController::GetNormalRotation() const
{
    return FromEuler(Vec3(0.0f, 0.0f, bombType == KindBomb::Vertical ? verticalAngle : 0.0f));
}

// Ignores the caller's flag and passes true to the base class.
void StrippedBombController::DropShrink(float currentSpeed, bool /*rotatedGem*/)
{
    BombCrushController::DropShrink(currentSpeed, true);
}

void StrippedBombController::SetEnbaleEffects(bool enable)
{
    effects->isActive = enable;
}

Ref<AnimatedEffectController> StrippedBombController::GetAppearAnimation()
{
    return TakeAppearEffect("StrippedEffects");
}

Routine StrippedBombController::HintMainCoroutine(Vec2i direction, bool isIncrease)
{
    // The shine is started before the hint is awaited, so the two overlap. Without a clipper the
    // handle is null, and WithAnimatorOff skips that wait.
    const TrackedCoroutine shine = effects->clipper ? effects->clipper->PlayMove(hintTime) : nullptr;
    co_await WithAnimatorOff(BombCrushController::HintMainCoroutine(direction, isIncrease), shine);
}

Routine StrippedBombController::HintCoroutine(bool isIncrease)
{
    return WithAnimatorOff(BombCrushController::HintCoroutine(isIncrease), nullptr);
}

// Keeps the animator off until both the hint and the shine have ended. The bomb may be destroyed
// during these waits, so it is checked before the animator is touched again.
Routine StrippedBombController::WithAnimatorOff(Routine hint, TrackedCoroutine shine)
{
    DisableAnimator();
    co_await std::move(hint);
    if (shine)
        co_await shine;
    if (!destroyed())
        EnableAnimator();
}

// The sprite is hidden even if no blast can be created; the handle is null in that case.
TrackedCoroutine StrippedBombController::LaunchStrippedGemDestroyer(const Ref<CellController>& startCell, KindBomb type)
{
    SetSpriteDisplay(false);
    const auto blast = StrippedGemDestroyer::Create(type);
    return blast ? blast->Launch(startCell, isFogCarrier) : nullptr;
}

Routine StrippedBombController::DestroyGemsNormal(Ref<CellController> startCell, KindBomb type)
{
    co_await LaunchStrippedGemDestroyer(startCell, type);
}

// Drops the handle, so the caller goes on at once while the blast runs by itself.
void StrippedBombController::DestroyGemsBot(const Ref<CellController>& startCell, KindBomb type)
{
    LaunchStrippedGemDestroyer(startCell, type);
}

Routine StrippedBombController::WithWrappedCoroutine(Bomb pair, bool isMoved)
{
    return CombinationCoroutine(ComboBombsLibrary::LineRound, std::move(pair), isMoved);
}

Routine StrippedBombController::WithStrippedCoroutine(Bomb pair, bool isMoved)
{
    return CombinationCoroutine(ComboBombsLibrary::LineLine, std::move(pair), isMoved);
}

TrackedCoroutine StrippedBombController::AbsorbCoroutine(const Bomb& pair, bool isMoved)
{
    return StartCoroutine(PairAbsorb(pair, isMoved));
}

// Create is called only for the combo type that matches. Another type, or a Create that yields
// nothing, falls through to an empty handle. The crossed lines need no bomb type, but the pair
// with a wrapped bomb passes it on.
TrackedCoroutine StrippedBombController::GetComboDestroyer(const std::string& comboType, const Ref<CellController>& startCell,
                                                           const Ref<CellController>& /*pairCell*/, KindBomb bombType,
                                                           bool isFogCarrier)
{
    if (const auto cross = comboType == ComboBombsLibrary::LineLine ? StrippedStrippedCombination::Create() : nullptr)
        return cross->Launch(startCell, isFogCarrier);
    if (const auto bands = comboType == ComboBombsLibrary::LineRound ? StrippedWrappedCombination::Create() : nullptr)
        return bands->Launch(startCell, bombType, isFogCarrier);
    return {};
}

// Two line bombs are waited for to the end here. With a wrapped bomb it is just half a second, and
// the rest of the wait is left to GetSecondWaiting. Any other type returns at once.
Routine StrippedBombController::GetFirstWaiting(std::string comboType, TrackedCoroutine destroyer)
{
    if (comboType == ComboBombsLibrary::LineLine)
        co_await destroyer;
    else if (comboType == ComboBombsLibrary::LineRound)
        co_await Seconds(firstWaitWithWrapped);
}

// Only the pair with a wrapped bomb has anything left to wait for: 0.083 seconds more, then the
// end of the destroyer. The strings are taken by value because a routine can outlive its caller's
// arguments.
Routine StrippedBombController::GetSecondWaiting(std::string comboType, TrackedCoroutine destroyer)
{
    if (comboType != ComboBombsLibrary::LineRound)
        co_return;
    co_await Seconds(secondWaitWithWrapped);
    co_await destroyer;
}
}

template class engine::Registered<game::StrippedBombController>;
