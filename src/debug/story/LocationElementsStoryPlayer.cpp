// The map group's buttons of the story player.

#include "core/log/Logger.h"
#include "debug/story/DebugScrollScriptController.h"
#include "map/debug/MapDebugElements.h"

namespace game::DebugComponents
{

// One call toggles the debug scroll controller: a held debugScrollScript means it is open, so the
// canvas close callback and Hide run, otherwise the open callback and Show. Both helpers can be
// repeated, as each does nothing when its work is already done.
void LocationElements::PlayDebugScrollScript()
{
    if (debugScrollScript)
    {
        onCloseScriptCanvas();
        HideDebugScrollDialog();
    }
    else
    {
        onOpenScriptCanvas();
        ShowDebugScrollDialog();
    }
}

void LocationElements::ShowDebugScrollDialog()
{
    if (debugScrollScript)
        return;
    debugScrollScript = debugScrollPrefab ? Instantiate(debugScrollPrefab, OwnerRef()) : nullptr;
    if (!debugScrollScript)
    {
        Logger::LogError("Empty Link for DebugScrollScript", "");
        return;
    }
    debugScrollScript->Init();
}

void LocationElements::HideDebugScrollDialog()
{
    // The exchange empties the member before Destroy.
    if (const auto player = std::exchange(debugScrollScript, nullptr))
        Destroy(player->OwnerRef());
}

}
