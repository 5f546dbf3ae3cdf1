/*
 * Swaps the scene's location map with a signal, and switches the kept map and its parts on or off
 * together.
 */
#include "boot/loading/Controllers.h"

namespace game
{
namespace
{
void SwitchMapPart(const Ref<IBufferedMapPart>& part, bool enabled)
{
    if (!part)
        return;
    if (enabled)
        part->Enable();
    else
        part->Disable();
}
}

void Controllers::SetLocationMap(const Ref<LocationMapController>& map)
{
    // The new map is stored before the signal goes out, so a listener gets the old one as argument
    // and reads the new one from locationMap().
    LocationMapSet(std::exchange(_locationMap, map));
}

void Controllers::SetBufferedMap(bool enabled)
{
    if (Map)
        Map->SetActive(enabled);
    if (Characters)
        SwitchMapPart(stageDirector.As<IBufferedMapPart>(), enabled);
    SwitchMapPart(Player.As<IBufferedMapPart>(), enabled);
}

void Controllers::OffMap()
{
    for (int index = 0; Map && index < Map->ChildCount(); ++index)
        Map->Child(index)->SetActive(index == 0 || index == 4);
}
}
