/*
 * Reads a level from the levels bundle, the disk or a replay's text, and keeps its goals, limits,
 * chances and boards. The public loads choose a root and end in Read, which clears what the last
 * load left, reads and checks the properties, and builds the boards only at Depth::Whole. The
 * properties have to come before the boards, which are given the generation settings found there.
 * tileSetsExternalDirectory decides between tile sets from the disk and from the bundle, so it has
 * to be right before Read runs. Faults that the level can play with are gathered; others are
 * exceptions that Read turns into false.
 */
#include "board/files/TileMapLevelLoader.h"

#include "board/files/BoardPieces.h"
#include "board/files/BoardTileMap.h"
#include "board/files/LevelFileCheck.h"
#include "board/files/XmlOperations.h"
#include "board/generation/GenerationChance.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/log/Logger.h"
#include "core/util/StringFunctions.h"
#include "engine/platform/Application.h"
#include "level/scene/SceneController.h"
#include "state/PlayingData.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>

namespace game
{

namespace
{

// Pads the number to at least three digits: 7 gives "007", and 1234 stays whole.
std::string PathInSeries(LevelType levelType, int level)
{
    return fmt::format("{}/{:03}", EnumName(levelType), level);
}

}

// The type is ignored here: each series gets the same class, and the load calls take the type
// again for the path.
std::shared_ptr<TileMapLevelLoader> TileMapLevelLoaderBuilder::Get(LevelType /*levelType*/)
{
    return std::make_shared<TileMapLevelLoader>();
}

std::string TileMapLevelLoader::levelsBundle() const
{
    return Bundles::Match3::levels();
}

std::string TileMapLevelLoader::GetCurrentLevelName() const
{
    return GetLevelNameByNumber(PlayingData::instance().currentLevel(), false);
}

std::string TileMapLevelLoader::GetPathToLevelInBundle(LevelType levelType, int level) const
{
    return levelAssetDirectory() + PathInSeries(levelType, level) + ".xml";
}

std::string TileMapLevelLoader::GetLevelNameByNumber(int level, bool includeLeadingZeros)
{
    return includeLeadingZeros ? fmt::format("{:03}", level) : std::to_string(level);
}

std::string TileMapLevelLoader::levelInternalDirectory()
{
    return Application::dataPath().string() + "/Levels/";
}

// Cuts the path at its last slash, of either kind, twice: "maps/Event/007.tmx" becomes
// "maps/Event", then "maps", and the result is "maps/".
std::string TileMapLevelLoader::GetExternalLevelDirectoryFromPath(const std::string& path)
{
    const auto parentOf = [](const std::string& inner) {
        const std::size_t cut = inner.find_last_of("/\\");
        return cut == std::string::npos ? "" : inner.substr(0, cut);
    };
    return parentOf(parentOf(path)) + "/";
}

std::string TileMapLevelLoader::GetPathToTileSetInBundle(const std::string& name)
{
    return fmt::format("{}Match3/Levels/TileSets/{}.xml", assetBuiltinDirectory, name);
}

bool TileMapLevelLoader::LoadLevel(LevelType levelType, int level)
{
    return ReadFromBundle(levelType, level, Depth::Whole);
}

bool TileMapLevelLoader::LoadLevel(const std::string& path)
{
    // Without this, a loader that last read a level from the disk would go on looking for tile
    // sets in that folder.
    tileSetsExternalDirectory.clear();
    return Read(XmlOperations::GetRootXML(path), path, Depth::Whole);
}

bool TileMapLevelLoader::LoadLevelExternal(LevelType levelType, int level)
{
    return LoadLevelExternal(levelInternalDirectory() + PathInSeries(levelType, level) + ".tmx");
}

bool TileMapLevelLoader::LoadLevelExternal(const std::string& path)
{
    tileSetsExternalDirectory = GetExternalLevelDirectoryFromPath(path) + "TileSets/";
    std::error_code missing;
    return Read(XmlOperations::GetRootXMLExternal(path), path, Depth::Whole,
                std::filesystem::is_directory(path, missing) ? "it is a folder, not a file" : noRoot);
}

bool TileMapLevelLoader::LoadLevelFromText(const std::string& text)
{
    return Read(XmlOperations::GetRootXMLFromText(text), "of the replay", Depth::Whole);
}

std::string TileMapLevelLoader::GetLevelText() const
{
    std::ostringstream text;
    if (xmlRoot)
        xmlRoot->print(text, "", pugi::format_raw);
    return text.str();
}

LevelTargets TileMapLevelLoader::LoadLevelTargets(LevelType levelType, int level)
{
    // The answer is ignored because a failed read leaves the goals empty. Read also clears
    // listBoards, so this call on the loader of a running level would drop its boards.
    ReadFromBundle(levelType, level, Depth::Properties);
    return levelTargets;
}

LevelDifficulty TileMapLevelLoader::LoadLevelDifficulty(LevelType levelType, int level)
{
    ReadFromBundle(levelType, level, Depth::Properties);
    return levelDifficulty;
}

// Works on a new loader, so the running level keeps its data. When the bundle can't give the
// level, the goals and boards of the running level are used, whatever number was asked for.
LevelDataForWindow TileMapLevelLoader::LoadLevelDataForWindow(LevelType levelType, int level)
{
    const auto loader = TileMapLevelLoaderBuilder::Get(levelType);
    const TileMapLevelLoader* read = loader.get();
    if (loader->ReadFromBundle(levelType, level, Depth::Properties))
    {
        // Counting needs the boards, so the whole level is read only when one of the two goals
        // asks for it. Otherwise FillAutoCounts gets an empty list below.
        if (NeedsAutoCount(loader->levelTargets, 0) || NeedsAutoCount(loader->levelTargets, 1))
            loader->LoadLevel(levelType, level);
    }
    else if (const auto& running = SceneController::instance(); running && running->levelTileMap())
        read = running->levelTileMap();
    return {level, FillAutoCounts(read->levelTargets, read->listBoards), read->levelDifficulty};
}

bool TileMapLevelLoader::ReadFromBundle(LevelType levelType, int level, Depth depth)
{
    tileSetsExternalDirectory.clear();
    const std::string path = GetPathToLevelInBundle(levelType, level);
    const XmlRoot root = XmlOperations::GetRootXMLFromBundle(levelsBundle(), path);
    // The bundle's loader has said already that the file is missing, as it is past the last level; a damaged one is ours.
    const bool isMissing =
        !root && !AssetBundlesManager::instance()->LoadResource<TextAsset>(StringFunctions::ToLower(levelsBundle()), path, false);
    // A file that loads but yields no root is damaged, and noRoot makes Read log it. For a missing
    // one the reason is null, and Read keeps the fault without logging it.
    return Read(root, path, depth, isMissing ? nullptr : noRoot);
}

bool TileMapLevelLoader::Read(const XmlRoot& root, std::string from, Depth depth, const char* whyNoRoot)
{
    xmlRoot = std::make_shared<XmlRoot>(root);
    source = std::move(from);
    listBoards.clear();
    faults.clear();
    try
    {
        // Runs even without a root, so that the last level's goals and limits are reset before the
        // load fails.
        ReadProperties();
        if (!root && !whyNoRoot)
        {
            faults = {fmt::format("Can't read the level {}: it is missing", source)};
            levelTargets = {};
            return false;
        }
        if (!root)
            throw LevelFileError(whyNoRoot);
        for (const std::string& fault :
             LevelFileCheck::FaultsOfLevel(*xmlRoot, levelTargets, levelLimitations, *generationChances))
            faults.push_back(fmt::format("The level {}: {}", source, fault));
        if (depth == Depth::Whole)
            ReadBoards();
        TellFaults();
        return true;
    }
    catch (const std::exception& problem)
    {
        // The reason replaces the faults gathered so far, and boards that were already built are
        // dropped along with the goals.
        faults = {fmt::format("Can't read the level {}: {}", source, problem.what())};
        Logger::LogError(faults.front());
        listBoards.clear();
        levelTargets = {};
        return false;
    }
}

void TileMapLevelLoader::ReadProperties()
{
    levelTargets = {};
    levelLimitations = {};
    levelDifficulty = LevelDifficulty::Normal;
    initialGenerationParametres = {};
    // A new object rather than a reset one: whoever still holds the last level's chances keeps
    // them unchanged.
    generationChances = std::make_shared<GenerationChance>();

    for (const LevelProperty& property : LevelProperty::AllOf(*xmlRoot))
    {
        // A count, limit or difficulty of "0", or an empty goal or limit type, isn't taken: the
        // default stays, and the property falls through to initialGenerationParametres. A limit
        // type is Moves when it contains "move", in capitals or not, and Timer otherwise.
        const auto& [name, value] = property;
        if ((name == "Collect_FirstTarget" || name == "Collect_SecondTarget") && !value.empty())
            levelTargets.AddTarget(value);
        else if ((name == "Collect_FirstTarget_Count" || name == "Collect_SecondTarget_Count") && value != "0")
            levelTargets.AddCount(property.Integer());
        else if (name == "Level_Difficulty" && value != "0")
            levelDifficulty = static_cast<LevelDifficulty>(property.Integer());
        else if (name == "Limit_Type" && !value.empty())
            levelLimitations.limitType =
                StringFunctions::ToLower(value).find("move") != std::string::npos ? LimitType::Moves : LimitType::Timer;
        else if (name == "Limit_Moves" && value != "0")
            levelLimitations.movesLimit = property.Integer();
        else if (name == "Limit_Timer" && value != "0")
            levelLimitations.secondsLimit = property.Integer();
        else
            initialGenerationParametres.Read(property);
    }
    generationChances->LoadFromXml(XmlOperations::GetNodes(xmlRoot->child("properties"), "property"));
}

void TileMapLevelLoader::TellFaults() const
{
    // The play window, the level and a restart each read the same file: the log says it once.
    static std::set<std::string> told;
    // The text names the level's source, so the same fault in two levels is logged for both, while
    // a second read of one level stays quiet.
    for (const std::string& fault : faults)
        if (told.insert(fault).second)
            Logger::LogError(fault);
}

XmlRoot TileMapLevelLoader::ReadTileSet(const std::string& name) const
{
    const auto builtIn = [&name] {
        return XmlOperations::GetRootXMLFromBundle(Bundles::Match3::levels(), GetPathToTileSetInBundle(name));
    };
    if (tileSetsExternalDirectory.empty())
        return builtIn();

    // A designer may open a level from anywhere: one whose folder has no tile sets beside it plays with the game's own.
    const std::string path = tileSetsExternalDirectory + name + ".tsx";
    // An error while looking counts as no file, so a path that can't be reached also ends at the
    // game's own set.
    if (std::error_code unknown; !std::filesystem::exists(path, unknown))
    {
        Logger::LogWarning(fmt::format("The level {} finds no tile set {}, and uses the game's own", source, path));
        return builtIn();
    }
    // A tile set that exists but can't be read is not replaced by the game's own: the error is
    // logged, and the empty root goes on to TileSets::ReadTable.
    auto root = XmlOperations::GetRootXMLExternal(path);
    if (!root)
        Logger::LogError(fmt::format("The level {} can't read its tile set {}", source, path));
    return root;
}

std::shared_ptr<TileSets> TileMapLevelLoader::ReadTileSets() const
{
    auto tileSets = std::make_shared<TileSets>();
    for (const std::string name : TileSets::all)
        tileSets->dictionaryTileNamesByIndex[name] = TileSets::ReadTable(ReadTileSet(name));
    tileSets->ReadReferences(*xmlRoot);
    return tileSets;
}

void TileMapLevelLoader::ReadBoards()
{
    const auto tileSets = ReadTileSets();
    std::vector<pugi::xml_node> elements = XmlOperations::GetNodes(*xmlRoot, "group");
    // A file without groups is a single board, read from the root itself.
    if (elements.empty())
        elements.push_back(*xmlRoot);

    const auto holdsTile = [](const auto& column) { return !std::ranges::all_of(column, &std::string::empty); };
    for (const pugi::xml_node& element : elements)
    {
        const auto board = listBoards.emplace_back(std::make_shared<BoardTileMap>(tileSets));
        board->SetInitialGenerationParametres(initialGenerationParametres, *generationChances);
        board->Load(element);
        // One empty board fails the whole level: the exception reaches Read, which drops the
        // boards before it too.
        if (std::ranges::none_of(board->cells, holdsTile))
            throw LevelFileError(fmt::format("the board with the id {} has no cells", board->id));
        // Such a piece or tile stands for nothing, but the board still plays.
        std::vector<std::string> boardFaults;
        for (const BoardPieces* pieces : BoardPieces::All())
            std::ranges::move(pieces->Faults(*board), std::back_inserter(boardFaults));
        std::ranges::move(board->TilesThatAreNoCovers(), std::back_inserter(boardFaults));
        std::ranges::move(LevelFileCheck::FaultsOfBoard(element, *tileSets, *board, *generationChances),
                          std::back_inserter(boardFaults));
        for (const std::string& fault : boardFaults)
            faults.push_back(fmt::format("The level {}, board {}: {}", source, board->id, fault));
    }
    // The id is there only after Load, so the sort comes last. Boards that share an id keep their
    // order in the file.
    std::ranges::stable_sort(listBoards, {}, &BoardTileMap::id);
}

}
