#pragma once

#include "effects/pooled/AnimatedEffectController.h"

namespace game
{
class WrappedBombController;

/// The appearance of a wrapped bomb. It ends by handing its torch to the bomb, so it serves only once.
class WrappedAnimatedEffectController final : public AnimatedEffectController
{
public:
    static void Describe(Description<WrappedAnimatedEffectController>& d);

    void SetOriginalBomb(const Ref<WrappedBombController>& bomb);
    void Finish() override;

private:
    Ref<SceneObject> torch;
    Ref<WrappedBombController> originalBomb;
};
}
