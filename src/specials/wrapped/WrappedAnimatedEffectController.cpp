/*
 * Plays a wrapped bomb's appearance and gives its torch to that bomb at the end.
 */
#include "specials/wrapped/WrappedAnimatedEffectController.h"

#include "engine/describe/Description.h"
#include "specials/wrapped/WrappedBombController.h"

namespace game
{
void WrappedAnimatedEffectController::Describe(Description<WrappedAnimatedEffectController>& d)
{
    d.Inherit<AnimatedEffectController>();
    d.Field("torch", &WrappedAnimatedEffectController::torch);
}

void WrappedAnimatedEffectController::SetOriginalBomb(const Ref<WrappedBombController>& bomb)
{
    originalBomb = bomb;
}

void WrappedAnimatedEffectController::Finish()
{
    // The exchange empties the field, so a second Finish passes null, which ReplaceTorch ignores.
    if (originalBomb)
        originalBomb->ReplaceTorch(std::exchange(torch, nullptr));
    AnimatedEffectController::Finish();
}
}

template class engine::Registered<game::WrappedAnimatedEffectController>;
