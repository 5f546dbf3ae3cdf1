#pragma once

#include "core/Game.h"

namespace game
{

enum class RemotePlatform
{
    Unknown = -1,
    Any,
    iOS,
    Android,
    Windows
};

/// The identity of a build.
struct GameVersion
{
    /// The running build. The first call decides where its bundle number comes from.
    static const GameVersion& GetCurrentVersion(bool considerServerData = true);

    bool IsBuildNumberSet() const { return BuildNumber > 0; }
    bool IsBuildVersionSet() const { return !BuildVersion.empty(); }
    /// "1.0.0 (300)"
    std::string ToString() const;
    /// Whether the two are the same build.
    bool CompareWith(const std::optional<GameVersion>& other, bool compareBuildNumber) const;

    std::string BuildVersion;
    int BuildNumber = 0;
    int AssetBundlesVersionNumber = 0;
    RemotePlatform Platform = RemotePlatform::Any;
};

/// The content of "version.cfg": the build that wrote the save folder.
struct SaveVersion
{
    static SaveVersion OfRunningBuild();

    bool AreSavesFromOtherVersion() const;
    std::vector<std::string> GetLines() const;

    int MapVersion = 0;
    bool Encrypted = true;
    std::string BuildVersion = "0";
    std::string BuildNumber = "0";
};

/// A condition on a version, as save fixes and remote commands state it.
struct VersionCompare
{
    enum class Field
    {
        BuildVersion,
        BuildNumber,
        AssetBundlesVersionNumber,
        AssetBundlesSubversionNumber,
        PlayerId
    };

    enum class CompareOperation
    {
        NonEqual,
        Less,
        LessOrEqual,
        More,
        MoreOrEqual,
        Equal
    };

    static void Describe(Description<VersionCompare>& d);

    /// Texts are only equal or not: the operations that allow equality ask for it, the others for a difference.
    bool Compare(const std::optional<GameVersion>& gameVersion) const;

    Field field = Field::BuildVersion;
    CompareOperation operation = CompareOperation::NonEqual;
    int intValue = 0;
    std::string stringValue;
    bool shouldBeNull = false;
};

}
