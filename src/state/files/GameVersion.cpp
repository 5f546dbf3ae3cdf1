/*
 * Tells which build is running and compares builds, for saves and for conditions set in data. The
 * numbers start in GameVersionConfig, where the server may replace the one for asset bundles, and
 * are gathered into a GameVersion on first request. SaveVersion carries the part of it that is
 * written as text with a save, and VersionCompare tests a version, or the player's state, against
 * a configured value.
 */
#include "state/files/GameVersion.h"

#include "engine/describe/Description.h"
#include "server/ServerDataManager.h"
#include "server/ServerManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/files/GameVersionConfig.h"
#include "state/records/SaveData.h"

namespace game
{
namespace
{

using CompareOperation = VersionCompare::CompareOperation;

// A value outside the enumeration falls through the switch and gives false.
bool Holds(int left, CompareOperation operation, int right)
{
    switch (operation)
    {
    case CompareOperation::NonEqual:
        return left != right;
    case CompareOperation::Less:
        return left < right;
    case CompareOperation::LessOrEqual:
        return left <= right;
    case CompareOperation::More:
        return left > right;
    case CompareOperation::MoreOrEqual:
        return left >= right;
    case CompareOperation::Equal:
        return left == right;
    }
    return false;
}

}

// The names are plain strings, so renaming a member leaves its described name as it was.
void GameVersionConfig::Describe(Description<GameVersionConfig>& d)
{
    d.Field("Version", &GameVersionConfig::Version);
    d.Field("AssetBundlesVersionNumber", &GameVersionConfig::AssetBundlesVersionNumber);
    d.Field("Date", &GameVersionConfig::Date);
    d.Field("AndroidGameVersionNumber", &GameVersionConfig::AndroidGameVersionNumber);
    d.Field("iOSGameVersionNumber", &GameVersionConfig::iOSGameVersionNumber);
    d.Field("WindowsGameVersionNumber", &GameVersionConfig::WindowsGameVersionNumber);
    d.Field("AdditionalVersionString", &GameVersionConfig::AdditionalVersionString);
    d.Field("SaveKey", &GameVersionConfig::SaveKey);
    d.Field("BuildCommitInfo", &GameVersionConfig::BuildCommitInfo);
}

const AssetRef<GameVersionConfig>& GameVersionConfig::instance()
{
    // Without its key a good save would look damaged, so a broken build must not go on with defaults.
    static const auto config = Assets::Require<GameVersionConfig>("resources/GameVersionConfig", Data());
    return config;
}

// A positive AndroidGameVersionNumber wins; otherwise the number of the asset bundles stands in.
// With 0 here and 57 from the server, the result is 57.
int GameVersionConfig::GetGameVersionNumber() const
{
    return AndroidGameVersionNumber > 0 ? AndroidGameVersionNumber : GetAssetBundlesNumber(true);
}

int GameVersionConfig::GetAssetBundlesNumber(bool considerServerData) const
{
    const auto fromServer = ServerDataManager::instance().GetData().config.assetBundlesVersionNumber;
    // Tests whether the server gave a number, not whether it is above zero, so a 0 from the server
    // would also replace the built-in one.
    return considerServerData && fromServer ? *fromServer : AssetBundlesVersionNumber;
}

const GameVersion& GameVersion::GetCurrentVersion(bool considerServerData)
{
    const GameVersionConfig& config = *GameVersionConfig::instance();
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const GameVersion current{config.Version, config.GetGameVersionNumber(),
                                     config.GetAssetBundlesNumber(considerServerData), ServerManager::GetCurrentPlatform()};
    return current;
}

std::string GameVersion::ToString() const
{
    return BuildVersion + " (" + std::to_string(BuildNumber) + ")";
}

// A missing version equals only one whose build version isn't set. The asset bundles' number and
// the platform are never compared.
bool GameVersion::CompareWith(const std::optional<GameVersion>& other, bool compareBuildNumber) const
{
    if (!other)
        return !IsBuildVersionSet();
    return BuildVersion == other->BuildVersion && (!compareBuildNumber || BuildNumber == other->BuildNumber);
}

SaveVersion SaveVersion::OfRunningBuild()
{
    const GameVersion& current = GameVersion::GetCurrentVersion();
    // The build number becomes text because SaveVersion holds and compares it that way.
    return {0, true, current.BuildVersion, std::to_string(current.BuildNumber)};
}

bool SaveVersion::AreSavesFromOtherVersion() const
{
    const SaveVersion running = OfRunningBuild();
    // A save without a build version counts as foreign. MapVersion and Encrypted play no part.
    // Build numbers are compared as text, so "057" would differ from "57".
    return BuildVersion.empty() || BuildVersion != running.BuildVersion || BuildNumber != running.BuildNumber;
}

std::vector<std::string> SaveVersion::GetLines() const
{
    // Four lines in a fixed order, for example "0", "True", "1.4.0" and "57".
    return {std::to_string(MapVersion), Encrypted ? "True" : "False", BuildVersion, BuildNumber};
}

void VersionCompare::Describe(Description<VersionCompare>& d)
{
    d.Field("shouldBeNull", &VersionCompare::shouldBeNull);
    d.Field("field", &VersionCompare::field);
    d.Field("operation", &VersionCompare::operation);
    d.Field("intValue", &VersionCompare::intValue);
    d.Field("stringValue", &VersionCompare::stringValue);
}

bool VersionCompare::Compare(const std::optional<GameVersion>& gameVersion) const
{
    // Settles every case with a missing version or with shouldBeNull set: true only when both
    // hold. A present version with shouldBeNull set gives false, and field and operation are not
    // looked at.
    if (!gameVersion || shouldBeNull)
        return !gameVersion && shouldBeNull;
    switch (field)
    {
    case Field::BuildVersion:
        // Version texts are only matched, never ordered. Holding 0 against 0 shows whether the
        // operation accepts equality: Equal, LessOrEqual and MoreOrEqual then need the same text,
        // while NonEqual, Less and More need a different one. So "1.10" Less "1.9" is true simply
        // because they differ.
        return Holds(0, operation, 0) == (gameVersion->BuildVersion == stringValue);
    case Field::BuildNumber:
        return Holds(gameVersion->BuildNumber, operation, intValue);
    case Field::AssetBundlesVersionNumber:
        return Holds(gameVersion->AssetBundlesVersionNumber, operation, intValue);
    case Field::AssetBundlesSubversionNumber:
        // This number and the player's below come from the running game, not from the version
        // passed in, which must still be present to get this far.
        return Holds(GameState::saveData().currentAssetBundlesVersion, operation, intValue);
    case Field::PlayerId:
        return Holds(PlayingData::instance().GetPlayerId(), operation, intValue);
    }
    return false;
}

}

// Stands outside namespace game because an explicit instantiation must appear in a namespace that
// encloses its template.
template class engine::Registered<game::GameVersionConfig>;
