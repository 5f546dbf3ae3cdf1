#include "level/status/StaticAreaHolder.h"

#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"

namespace game
{

void StaticAreaHolder::SetHoldStaticArea(bool enabled)
{
    if (!enableHoldings || enabled == staticAreaHolding)
        return;
    staticAreaHolding = enabled;

    // Owners release as they are destroyed, which may be after the level has gone.
    const auto& level = SceneController::instance();
    if (!level || !level->status)
        return;
    if (enabled)
        level->status->HoldStaticArea();
    else
        level->status->ReleaseStaticArea();
}

} // namespace game
