/*
 * Turns the player's save into one JSON text and back, in either of two layouts. The build number
 * and platform pick the layout through FormatOf, and LayoutOf gives the member names that Write
 * and Read share, so both directions stay in step. Serialize first brings the maps up to date and
 * then writes in the running build's layout. Read gives back a complete save or nothing.
 */
#include "server/CloudSaveRecords.h"

#include "core/log/Logger.h"
#include "map/LocationMapController.h"
#include "server/ServerManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/files/GameVersionConfig.h"
#include "state/files/SaveSerializers.h"
#include "state/records/SaveData.h"

#include <nlohmann/json.hpp>

namespace game
{
namespace
{
using Json = nlohmann::ordered_json;

/// The members of each layout: the save with the player's part, the global variables, the missions, the map's side and
/// the objects of each map.
struct Layout
{
    const char* save;
    const char* dictionary;
    const char* missions;
    const char* locations;
    const char* maps;
};

// These names are the format itself: changing one makes texts already written in that layout
// unreadable.
constexpr Layout v0{"SaveData", "DictionarySaveData", "MissionsSaveData", "LocationsSetSaveData", "Locations"};
constexpr Layout v1{"save", "dictionary", "missions", "locations", "maps"};
constexpr int v1Version = 1;

const Layout& LayoutOf(CloudSaveFormat format)
{
    return format == CloudSaveFormat::V0 ? v0 : v1;
}

int BuildNumber(RemotePlatform platform)
{
    const auto& config = GameVersionConfig::instance();
    switch (platform)
    {
    case RemotePlatform::iOS:
        return config->iOSGameVersionNumber;
    case RemotePlatform::Windows:
        return config->WindowsGameVersionNumber;
    // Every platform other than iOS and Windows, Unknown included, takes the Android number.
    default:
        return config->AndroidGameVersionNumber;
    }
}
}

SaveDescription SaveDescriptionOfThisBuild()
{
    SaveDescription description;
    description.platform = ServerManager::GetCurrentPlatform();
    description.buildNumber = BuildNumber(description.platform);
    return description;
}

CloudSaveFormat PlayerCloudSave::FormatOf(RemotePlatform platform, int buildNumber)
{
    // Platforms other than iOS follow the Android limit. Build 200 is therefore V0 on iOS (up to
    // 240) but V1 on Android (up to 183).
    const int lastV0 = platform == RemotePlatform::iOS ? lastV0iOSBuild : lastV0AndroidBuild;
    return buildNumber <= lastV0 ? CloudSaveFormat::V0 : CloudSaveFormat::V1;
}

void PlayerCloudSave::CaptureMaps()
{
    // A map whose area is not there is skipped, and its record in the save stays as it was.
    for (const auto& [name, area] : LocationMapController::partMaps)
        if (area)
            GameState::SaveLocation(name);
}

std::string PlayerCloudSave::Serialize() const
{
    CaptureMaps();
    const auto current = SaveDescriptionOfThisBuild();
    return Write(GameState::saveData(), FormatOf(current.platform, current.buildNumber));
}

std::string PlayerCloudSave::Write(SaveData& save, CloudSaveFormat format)
{
    const Layout& layout = LayoutOf(format);
    Json text;
    if (format == CloudSaveFormat::V1)
        text["version"] = v1Version;
    // Each part is parsed again so that it nests as an object; the bare text would end up as one
    // quoted string.
    text[layout.save] = Json::parse(SaveJson::Write(save));
    text[layout.dictionary] = Json::parse(SaveJson::Write(save.dictionarySaveData()));
    text[layout.missions] = Json::parse(SaveJson::Write(save.missionsSaveData()));
    // Each map has a file of its own at home; in the text they stand beside the map's side.
    LocationsSetSaveData locations = save.locationsSetSaveData();
    // An ordered_json keeps its members in a vector, so adding another member may move this array.
    // The reference must not be used after the locations are added below.
    Json& maps = text[layout.maps] = Json::array();
    for (const LocationSaveData& map : locations.locationSaveDataList)
        maps.push_back(Json::parse(SaveJson::Write(map)));
    // Only the local copy is emptied, so the maps are not written twice and the save itself keeps
    // them.
    locations.locationSaveDataList.clear();
    text[layout.locations] = Json::parse(SaveJson::Write(locations));
    return text.dump();
}

std::optional<SaveData> PlayerCloudSave::Read(const std::string& text, CloudSaveFormat format)
{
    const Layout& layout = LayoutOf(format);
    try
    {
        const Json json = Json::parse(text);
        // A V1 text without a version counts as 0 and is refused; V0 texts carry no version to
        // check.
        if (!json.is_object() || (format == CloudSaveFormat::V1 && json.value("version", 0) != v1Version))
            throw std::runtime_error("the text is not of this format");
        // Gives a part back as text, which is what SaveJson::Read takes. A missing part throws and
        // so rejects the whole save.
        const auto part = [&json](const char* name) {
            if (!json.contains(name))
                throw std::runtime_error(std::string("the text has no ") + name);
            return json.at(name).dump();
        };
        // The save itself comes first, because the parts read after it are assigned into it.
        SaveData save = SaveJson::Read<SaveData>(part(layout.save));
        save.dictionarySaveData() = SaveJson::Read<DictionarySaveData>(part(layout.dictionary));
        save.missionsSaveData() = SaveJson::Read<MissionsSaveData>(part(layout.missions));
        auto& locations = save.locationsSetSaveData() = SaveJson::Read<LocationsSetSaveData>(part(layout.locations));
        // A text without maps leaves them to be built anew.
        if (const auto maps = json.find(layout.maps); maps != json.end() && maps->is_array())
            for (const auto& map : *maps)
                locations.Add(SaveJson::Read<LocationSaveData>(map.dump())).SetChanged();
        return save;
    }
    catch (const std::exception& problem)
    {
        Logger::LogError(std::string("The cloud save cannot be read: ") + problem.what(), "CloudSaveManager");
        return std::nullopt;
    }
}

}
