#pragma once

#include "core/frame/CustomSceneBehaviour.h"
#include "effects/pooled/IFlyingGemTarget.h"

namespace game
{
/// The picture of a collected gem, flying into a potion or a predatory flower.
class GemToGemEffectController : public CustomSceneBehaviour
{
public:
    GemToGemEffectController& Init(const Ref<IFlyingGemTarget>& target, const AssetRef<Sprite>& sprite);
    void Activate();
    /// The target counts the gem at once, and nothing flies.
    void FastActivateForBot(const Ref<IFlyingGemTarget>& target);
};
}
