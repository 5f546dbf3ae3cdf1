#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class FogController;

/// Every few seconds of play, stirs a third of the fog.
class FogOnLevelEffectLauncher final : public CustomSceneBehaviour
{
public:
    void Init() { StartCoroutine(WaitAndLaunchEffects()); }
    void AddToList(const Ref<FogController>& fog);

private:
    using Tiles = std::vector<Ref<FogController>>;

    Routine WaitAndLaunchEffects();
    static Routine AsyncStartEffects(Tiles fogs);
    /// Each at most once, and fewer when there are not so many.
    Tiles GetRandomFog(std::size_t count) const;

    Tiles fogTiles;
};
}
