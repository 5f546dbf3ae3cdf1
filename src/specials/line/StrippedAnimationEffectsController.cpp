/*
 * Adds the clipper reference to the described fields of the base class, whose own fields are taken
 * over through Inherit.
 */
#include "specials/line/StrippedAnimationEffectsController.h"

#include "engine/describe/Description.h"
#include "specials/line/ClipperStrip.h"

namespace game
{
void StrippedAnimationEffectsController::Describe(Description<StrippedAnimationEffectsController>& d)
{
    d.Inherit<BombAnimationEffectController>();
    d.Field("clipper", &StrippedAnimationEffectsController::clipper);
}
}

template class engine::Registered<game::StrippedAnimationEffectsController>;
