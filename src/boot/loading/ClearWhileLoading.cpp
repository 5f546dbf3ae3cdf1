/*
 * Decides when Assets::ReleaseUnused runs: at once, on a counted request, after a delay, or when
 * the map returns after levels. The state is static, so it carries over from scene to scene.
 */
#include "boot/loading/ClearWhileLoading.h"

#include "core/frame/CoroutineManager.h"
#include "engine/assets/Assets.h"

namespace game
{
void ClearWhileLoading::AskToClear()
{
    if (++askCounter < releaseCount)
        return;
    askCounter = 0;
    Clear();
}

void ClearWhileLoading::Clear()
{
    Assets::ReleaseUnused();
}

void ClearWhileLoading::ClearResource()
{
    if (!std::exchange(preparedClear, true))
        CoroutineManager::StartRoutine(ClearSoon());
}

void ClearWhileLoading::StartsLoading(bool level, bool map)
{
    levelLoaded = levelLoaded || level;
    // Assigned afresh on each load, so a later scene that is not the map withdraws it, while
    // levelLoaded stays set until the map is ready.
    mapAfterLevel = map && levelLoaded;
}

void ClearWhileLoading::ClearWhatTheLevelsLeft()
{
    if (std::exchange(mapAfterLevel, false))
        Clear();
    levelLoaded = false;
}

Routine ClearWhileLoading::ClearSoon()
{
    co_await RealSeconds(1.0f);
    Clear();
    preparedClear = false;
}
}
