/*
 * Lets a cover stand in for the gem it holds: it takes over the gem's colour, asks the gem as well
 * whether it can be matched, and passes hints and fading on to it. With no gem, the cover alone
 * decides about matches and hints do nothing.
 */
#include "covers/base/SeeThroughCover.h"

#include "engine/describe/Description.h"
#include "mechanics/base/Counters.h"

namespace game
{
void SeeThroughCover::Describe(Description<SeeThroughCover>& d)
{
    d.Inherit<CoverController>();
    d.Field("maxLives", &SeeThroughCover::maxLives);
}

void SeeThroughCover::AbsorbGem(const Ref<GemController>& gem)
{
    // The base goes first, since absorbedGem is read back right after it.
    CoverController::AbsorbGem(gem);
    if (const auto held = absorbedGem())
        gemColor = held->gemColor;
}

bool SeeThroughCover::CanBeMatched(bool ignoreMove, bool ignoreChange, bool ignoreCrushed, bool ignoreFrozen,
                                   bool ignoreContraction) const
{
    const auto held = absorbedGem();
    // The gem is asked to ignore freezing and contraction whatever the caller passed, so being
    // held does not rule out a match. The caller's two flags still apply to the cover itself.
    return CoverController::CanBeMatched(ignoreMove, ignoreChange, ignoreCrushed, ignoreFrozen, ignoreContraction) &&
           (!held || held->CanBeMatched(ignoreMove, ignoreChange, ignoreCrushed, true, true));
}

void SeeThroughCover::SetNullAlpha()
{
    SetAlpha(0.0f, true);
    if (const auto held = absorbedGem())
        held->SetNullAlpha();
}

void SeeThroughCover::Hint(bool isIncrease)
{
    if (const auto held = absorbedGem())
        held->Hint(HintPulses(isIncrease));
}

void SeeThroughCover::HintMain(Vec2i direction, bool isIncrease)
{
    if (const auto held = absorbedGem())
        held->HintMain(direction, HintPulses(isIncrease));
}

Routine SeeThroughCover::HintCoroutine(bool isIncrease)
{
    return absorbed() ? absorbedGem()->HintCoroutine(HintPulses(isIncrease)) : Routine::Done();
}

Routine SeeThroughCover::HintMainCoroutine(Vec2i direction, bool isIncrease)
{
    return absorbed() ? absorbedGem()->HintMainCoroutine(direction, HintPulses(isIncrease)) : Routine::Done();
}

void SeeThroughCover::FinishCrush()
{
    Counters::instance()->blockers().AddCrush(1);
    AfterCrushActions();
    Destruct();
}
}
