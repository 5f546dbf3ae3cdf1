/*
 * Draws one of the names at random and keeps it in currentName, from which GetCurrentPath builds
 * the path in the tutorials' bundle.
 */
#include "boot/screens/LoadingTutorialManager.h"

#include "boot/bundles/Bundles.h"
#include "engine/math/Random.h"

namespace game
{
AssetPathPrefab LoadingTutorialManager::GetRandomPath()
{
    currentName = names.at(engine::Random::Looks().Index(names.size()));
    return GetCurrentPath();
}

AssetPathPrefab LoadingTutorialManager::GetCurrentPath()
{
    return {.bundle = Bundles::Match3::Tutorials::loading(), .name = currentName};
}
}
