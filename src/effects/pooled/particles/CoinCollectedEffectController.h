#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
/// The glow and sparkle of a collected coin, which a clip's event starts.
class CoinCollectedEffectController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<CoinCollectedEffectController>& d);
    void CollectStart();

private:
    Routine Sparkle();

    /// Its animator has the state "StartCollect".
    Ref<SceneObject> lineLightEffect;
    Ref<ParticleSystem> particleStart;
};
}
