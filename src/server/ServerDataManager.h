#pragma once

#include "engine/platform/DateTime.h"
#include "shop/rewards/SystemLetter.h"

#include <filesystem>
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

/// What the game server told at the last start that reached it, kept between starts; the local defaults while it has
/// told nothing. A start that reaches the server again replaces it.
class ServerDataManager
{
public:
    /// Made on first use, with what the last start kept.
    static ServerDataManager& instance();

    /// What the server said last, when that held the player's information; else the local defaults.
    const SavedServerData& GetData() const { return data.playerInfo ? data : local; }
    /// Takes the server's answer, a JSON object: its clock ("serverTime"), its switches ("config") and the player's
    /// information ("playerInfo"), and keeps it for the next start. False, keeping what was known, when it is none.
    bool SetData(const std::string& json);
    /// Reads what an earlier start kept, the server's clock among it; false when there is none to read.
    bool Restore();
    /// Forgets all that the server said, as at a new start; the kept file stays.
    void Clear() { data = {}; }

    /// Where the server's last answer is kept.
    static std::filesystem::path SavedFile();

private:
    struct Received
    {
        SavedServerData data;
        std::optional<DateTime> serverTime;
    };
    static std::optional<Received> Parse(const std::string& json);

    SavedServerData data;
    const SavedServerData local;
};
}
