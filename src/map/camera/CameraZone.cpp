// Which of the scene's camera zones bounds the map camera.
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "map/LocationMapController.h"
#include "state/GameState.h"

namespace game
{
namespace
{
constexpr const char* zoneTag = "CameraZone";
constexpr const char* zoneKey = "CameraZone";
constexpr const char* defaultZoneName = "defaultCameraZone";
}

Ref<Collider2D> LocationMapController::GetCameraZone()
{
    std::string wanted = GameState::GetStringGlobalVariable(zoneKey);
    if (wanted.empty())
        wanted = defaultZoneName;
    Ref<Collider2D> chosen;
    const auto zones = FindObjectsWithTag(zoneTag);
    // From the last found to the first; the first of the wanted name met so wins, and every other zone goes.
    for (auto zone = zones.rbegin(); zone != zones.rend(); ++zone)
    {
        if (!chosen && (*zone)->Name() == wanted)
            chosen = (*zone)->GetComponent<Collider2D>();
        if (!chosen || chosen->OwnerRef() != *zone)
            Destroy(*zone);
    }
    return chosen;
}

void LocationMapController::SetCameraZone(const std::string& name)
{
    GameState::SetStringGlobalVariable(zoneKey, name);
}

}
