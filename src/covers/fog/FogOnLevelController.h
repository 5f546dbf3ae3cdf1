#pragma once

#include "covers/fog/FogOnLevelCreator.h"
#include "level/status/AdditionComponent.h"

namespace game
{
class FogOnLevelEffectLauncher;

/// The add-on of a level with fog or fog bottles.
class FogOnLevelController final : public AdditionComponent
{
public:
    /// The running level's, which gets one if it has none. Empty without a level.
    static Ref<FogOnLevelController> Enable();

    void Init() override;

    FogOnLevelCreator& creator() { return rules; }
    const Ref<FogOnLevelEffectLauncher>& launcher() const { return idleEffects; }

private:
    FogOnLevelCreator rules;
    Ref<FogOnLevelEffectLauncher> idleEffects;
};
}
