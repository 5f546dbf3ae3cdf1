#pragma once

#include <optional>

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

struct SavedServerData
{
    ServerConfigData config;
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

private:
    SavedServerData data;
};
}
