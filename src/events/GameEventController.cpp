/*
 * Loads an event's settings by its enum name followed by "Settings", so renaming a GameEvent value
 * changes which asset is asked for.
 */
#include "events/GameEventController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "engine/base/EnumNames.h"
#include "events/GameEventDefinition.h"

namespace game
{
AssetRef<GameEventDefinition> GameEventController::GetGameEvent(GameEvent gameEvent)
{
    return AssetBundlesManager::instance()->LoadResource<GameEventDefinition>(
        Bundles::Events::GetBundleNameWithSettings(gameEvent), EnumName(gameEvent) + "Settings", false);
}
}
