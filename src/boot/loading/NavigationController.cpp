#include "boot/loading/NavigationController.h"

#include "boot/start/GameBuildConfig.h"

namespace game
{
bool NavigationController::onlyMatchBuild()
{
    return isOnlyMatch || GameBuildConfig::Instance()->LevelDesignerBuild;
}

bool NavigationController::localBundles()
{
    return isLocalBundles || GameBuildConfig::Instance()->LevelDesignerBuild || GameBuildConfig::Instance()->SoundManagerBuild;
}
}
