#pragma once

#include "state/files/GameVersion.h"

#include <optional>
#include <string>

namespace game
{
class SaveData;

/// Where a cloud save that is offered came from.
enum class ImportSource
{
    None,
    Facebook,
    CurrentDevice,
    Apple
};

/// The summary of a save that is shown when one is offered: which build wrote it, and how far it got.
struct SaveDescription
{
    int coins = 0;
    int crystals = 0;
    int lastLevel = 0;
    int lastMission = 0;
    int completedStagesCount = 0;
    int buildNumber = 0;
    RemotePlatform platform = RemotePlatform::Unknown;
};

/// The summary of a save of this build: its platform and build number.
SaveDescription SaveDescriptionOfThisBuild();

/// The server's answer that holds a save for this player.
struct FindSavesResponse
{
    SaveDescription saveDescription = SaveDescriptionOfThisBuild();
    /// Handed over by the support team, not found by a search.
    bool fromSupport = false;
    /// The cloud-save text.
    std::string saveData;
};

/// The two layouts of the cloud-save text. Builds up to 183 on Android and 240 on iOS wrote V0.
enum class CloudSaveFormat
{
    V0,
    V1
};

/// The player's save as one text for the game server: the save with its parts, and the objects of each map.
class PlayerCloudSave
{
public:
    static constexpr int lastV0AndroidBuild = 183;
    static constexpr int lastV0iOSBuild = 240;

    static CloudSaveFormat FormatOf(RemotePlatform platform, int buildNumber);
    /// The areas write their objects into the save only when the game saves: this writes what stands now.
    static void CaptureMaps();
    /// The running build's text of the save as it stands.
    std::string Serialize() const;
    static std::string Write(SaveData& save, CloudSaveFormat format);
    /// None for a text that is no save of that format; the error is logged.
    static std::optional<SaveData> Read(const std::string& text, CloudSaveFormat format);
};

}
