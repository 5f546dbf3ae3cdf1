#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
/// A pooled effect that plays one clip.
class AnimatedEffectController : public CustomSceneBehaviour
{
public:
    virtual TrackedCoroutine Launch();
    /// Stops it and returns it to the pool, if it is active.
    virtual void Finish();
};
}
