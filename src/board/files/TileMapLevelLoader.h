#pragma once

#include "board/files/LevelTargets.h"

#include <memory>

namespace game
{

class BoardTileMap;
class GenerationChance;
class TileSets;
class XmlRoot;

/// Reads a level file, and keeps what it said for as long as the level runs.
/// A load that fails logs the file and the reason, answers false and leaves no boards.
class TileMapLevelLoader
{
public:
    using Boards = std::vector<std::shared_ptr<BoardTileMap>>;

    static constexpr const char* assetBuiltinDirectory = "Assets/AssetBundleResources/";

    virtual ~TileMapLevelLoader() = default;

    virtual std::string levelBuiltinDirectory() const { return "Match3/Levels/"; }
    virtual std::string levelsBundle() const;
    virtual std::string GetCurrentLevelName() const;
    virtual std::string GetPathToLevelInBundle(LevelType levelType, int level) const;

    static std::string GetLevelNameByNumber(int level, bool includeLeadingZeros);
    /// Where a designer's levels are looked for when only a type and a number are given.
    static std::string levelInternalDirectory();
    /// The folder above the one that holds the file.
    static std::string GetExternalLevelDirectoryFromPath(const std::string& path);
    /// Every series of levels shares the tile sets of the levels bundle.
    static std::string GetPathToTileSetInBundle(const std::string& name);
    std::string levelAssetDirectory() const { return assetBuiltinDirectory + levelBuiltinDirectory(); }

    bool LoadLevel(LevelType levelType, int level);
    /// From the build's resources.
    bool LoadLevel(const std::string& path);
    bool LoadLevelExternal(LevelType levelType, int level);
    /// From the disk, with the tile sets in the folder "TileSets" beside the file's own folder, or the game's own when that
    /// folder lacks them.
    bool LoadLevelExternal(const std::string& path);
    bool LoadLevelFromText(const std::string& text);
    /// The document that was read, for a replay to keep.
    std::string GetLevelText() const;

    // These read no more than they must.
    LevelTargets LoadLevelTargets(LevelType levelType, int level);
    LevelDifficulty LoadLevelDifficulty(LevelType levelType, int level);
    static LevelDataForWindow LoadLevelDataForWindow(LevelType levelType, int level);

    /// The goals with every automatic count worked out from the boards. A goal without a count is left as it is.
    static LevelTargets FillAutoCounts(LevelTargets targets, const Boards& boards);
    /// The cells that the fog has yet to cover.
    static int CountForFog(const BoardTileMap& board);
    static bool CheckItemWithCounter(const std::string& item, const std::string& counter);
    static bool DoesMechanicDependOnLives(const std::string& targetName);

    /// Sorted by id.
    Boards listBoards;
    LevelDifficulty levelDifficulty = LevelDifficulty::Normal;
    LevelTargets levelTargets;
    LevelLimitations levelLimitations;
    InitialGenerationParametres initialGenerationParametres;
    std::shared_ptr<GenerationChance> generationChances;
    /// Where the level came from, for messages.
    std::string source;
    /// What is wrong in the file that was last read, as the log says it: why it could not be read, or what it plays without.
    std::vector<std::string> faults;

private:
    enum class Depth
    {
        Properties,
        Whole
    };

    static bool NeedsAutoCount(const LevelTargets& targets, std::size_t goal);

    bool ReadFromBundle(LevelType levelType, int level, Depth depth);
    static constexpr const char* noRoot = "the file is missing or is no well-formed XML";

    /// Without a reason, a missing root has been reported by whoever looked for the file.
    bool Read(const XmlRoot& root, std::string from, Depth depth, const char* whyNoRoot = noRoot);
    void ReadProperties();
    void ReadBoards();
    /// Logs each fault the first time that any loader meets it.
    void TellFaults() const;
    /// A development file's own tile set, or the game's when its folder has none.
    XmlRoot ReadTileSet(const std::string& name) const;
    std::shared_ptr<TileSets> ReadTileSets() const;

    std::shared_ptr<const XmlRoot> xmlRoot;
    /// Empty unless the level comes from the disk.
    std::string tileSetsExternalDirectory;
};

namespace TileMapLevelLoaderBuilder
{
/// A new loader for the levels of that series.
std::shared_ptr<TileMapLevelLoader> Get(LevelType levelType);
}

}
