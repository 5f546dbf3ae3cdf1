#include "server/CloudSaveManager.h"

namespace game
{
void CloudSaveManager::FindSavesOnResponse(std::string foundSavesPacket, bool /*ignoreComparison*/, ImportSource source)
{
    if (!enableCloudSaving || forceDisabled || foundSavesPacket.empty())
        return;
    foundSaves = std::move(foundSavesPacket);
    foundSavesSource = source;
}
}
