#include "debug/DebugMode.h"

#include "boot/start/GameBuildConfig.h"

namespace game
{
bool DebugMode::enabled()
{
    return enableStatus || GameBuildConfig::Instance()->LevelDesignerBuild || GameBuildConfig::Instance()->SoundManagerBuild;
}
}
