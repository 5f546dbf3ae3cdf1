#pragma once

#include "shop/rewards/SystemLetter.h"

#include <optional>
#include <string>
#include <vector>

namespace game
{
/// The switches that the game server sends at the start.
struct ServerConfigData
{
    /// Background downloads of bundles show their progress as stream 1 and not 0.
    bool useOneStreamIndex = false;
    /// The download screen stays under the next one instead of fading out.
    bool disableBundlesScreenDisload = false;
    /// Whether the first start of a new build copies the save folder aside.
    bool makeSavesBackup = true;
    std::optional<int> assetBundlesVersionNumber;
};

/// What the server knows of the player.
struct PlayerInfo
{
    /// The server's number for the player; 0 when it gave none.
    int playerId = 0;
    bool connectedFacebook = false;
    bool connectedApple = false;
    std::vector<InGameSystemLetter> letters;
};

struct SavedServerData
{
    ServerConfigData config;
    std::optional<PlayerInfo> playerInfo;
};

/// What the game server has told this run; the local defaults while it has told nothing.
class ServerDataManager
{
public:
    static ServerDataManager& instance()
    {
        static ServerDataManager manager;
        return manager;
    }

    const SavedServerData& GetData() const { return data; }
    /// Takes the server's answer, a JSON object: its clock ("serverTime"), its switches ("config") and the player's
    /// information ("playerInfo"). False, keeping what was known, when it is none.
    bool SetData(const std::string& json);
    /// Forgets all that the server said, as at a new start.
    void Clear() { data = {}; }

private:
    SavedServerData data;
};
}
