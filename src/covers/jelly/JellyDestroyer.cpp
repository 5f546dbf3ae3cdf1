#include "covers/jelly/JellyDestroyer.h"

#include "board/gems/RunningLevel.h"
#include "covers/jelly/JellyOnLevelController.h"
#include "level/status/SceneAdditionComponents.h"

namespace game
{
bool JellyDestroyer::enabled()
{
    const auto addOns = RunningLevel::AddOns();
    return addOns && addOns->IsEnabled<JellyOnLevelController>();
}
}
