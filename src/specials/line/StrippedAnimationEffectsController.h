#pragma once

#include "specials/base/BombAnimationEffectController.h"

namespace game
{
class ClipperStrip;

/// The sparkles of a line bomb, and the shine that runs over it in a hint.
class StrippedAnimationEffectsController final : public BombAnimationEffectController
{
public:
    static void Describe(Description<StrippedAnimationEffectsController>& d);

    Ref<ClipperStrip> clipper;
};
}
