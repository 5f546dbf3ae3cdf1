#include "state/GameState.h"
#include "state/records/LocationsToCapture.h"

#include "board/boosters/BoostersManager.h"
#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingScreen.h"
#include "boot/loading/NavigationController.h"
#include "core/log/Logger.h"
#include "core/services/TimeController.h"
#include "core/util/PathManager.h"
#include "core/util/StaticStrings.h"
#include "core/util/StringFunctions.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "events/GameEventController.h"
#include "events/SafeEventController.h"
#include "level/scene/SceneController.h"
#include "level/tutorial/TutorialFirstEndMovesController.h"
#include "locale/LocaleController.h"
#include "server/CloudSaveManager.h"
#include "server/ServerDataManager.h"
#include "services/UniversalAnalyticsController.h"
#include "state/PlayingData.h"
#include "state/files/Codecs.h"
#include "state/files/SaveSerializers.h"
#include "state/files/SavesBackupManager.h"
#include "state/records/SaveData.h"
#include "story/MissionList.h"
#include "ui/hints/TextNotificationController.h"

#include <functional>
#include <set>

namespace game
{
namespace
{

namespace fs = std::filesystem;

constexpr std::string_view mapFilePrefix = "Location_";

const JsonEncryptedSaveSerializer currentSaveSerializer{};

/// The last load found files of a save and could not use them.
bool saveWasUnreadable = false;

/// The player has been told that saves fail; a save that succeeds again clears it, so that a later failure is told too.
bool saveFailureTold = false;

/// A part's file and the backup that holds its previous state.
struct PartFiles
{
    PartFiles(const std::string& name, const std::string& extension, const std::string& folder = GameState::GetSavesDirectory())
        : main((fs::path(folder) / (name + "." + extension)).string()),
          backup((fs::path(folder) / (name + ".Backup" + extension)).string())
    {
    }

    std::string main;
    std::string backup;
};

std::string ConfigPath()
{
    return GameState::GetSavesDirectory() + "version.cfg";
}

/// Map names come out of save files and commands, and go into paths.
std::optional<PartFiles> FilesOfMap(const std::string& name, const std::string& folder = GameState::GetSavesDirectory())
{
    if (name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos && name.find("..") == std::string::npos)
        return PartFiles(std::string(mapFilePrefix) + name, "MAP", folder);
    Logger::LogError("Refused the map name \"" + name + "\"");
    return std::nullopt;
}

std::vector<std::string> FilesButTheVersion()
{
    auto files = GameState::GetCurrentSaveFiles(LoadType::FromRecAndBackups);
    std::erase_if(files, [](const std::string& file) { return file.ends_with(".cfg"); });
    return files;
}

void DeleteFiles(const std::vector<std::string>& files)
{
    for (const std::string& file : files)
        if (std::error_code error; !fs::remove(file, error) && error)
            Logger::LogError("Can't delete " + file + ": " + error.message());
}

/// Once no loading screen covers the notice, which would hide it.
Routine TellSaveFailure()
{
    co_await Until([] {
        return !NavigationController::mainLoading() && !NavigationController::isInSceneChanging &&
               !FindComponent<LoadingScreen>();
    });
    TextNotificationController::instance()->ShowNotificationLocalized("saveFailed");
}

/// Nothing when the file is missing, empty or unreadable; only the last is logged.
template <class Record>
std::optional<Record> ReadRecord(const std::string& path, const char* failure)
{
    try
    {
        return currentSaveSerializer.Deserialize<Record>(FileReader::ReadFileAsBytes(path));
    }
    catch (const std::exception& error)
    {
        Logger::LogError(failure + path + ": " + error.what());
        return std::nullopt;
    }
}

template <class Record>
std::optional<Record> LoadPart(const PartFiles& files, LoadType loadType, const char* failure)
{
    std::optional<Record> record;
    if (loadType != LoadType::FromBackups)
        record = ReadRecord<Record>(files.main, failure);
    if (!record && loadType != LoadType::FromRec)
        record = ReadRecord<Record>(files.backup, failure);
    return record;
}

std::list<LocationSaveData> LoadSetSaveData(LoadType loadType)
{
    // A map whose own file is gone is still found by its backup.
    std::set<std::string> names;
    for (const fs::path file : GameState::GetCurrentSaveFiles(LoadType::FromRecAndBackups))
        if (file.extension() == ".MAP" || file.extension() == ".BackupMAP")
            names.insert(file.stem());

    std::list<LocationSaveData> maps;
    for (const std::string& name : names)
        if (auto map = LoadPart<LocationSaveData>({name, "MAP"}, loadType, "Error in TryInternalLoadSetSaveDataFromFile: "))
            maps.push_back(std::move(*map));
    return maps;
}

/// Changes the save in memory only when it succeeds, which takes the save's own file and the variables.
bool InternalLoadFromFile(LoadType loadType, const char* failure)
{
    if (GameState::isNewGame())
        return false;
    auto save = LoadPart<SaveData>({"CurrentSave", "REC"}, loadType, failure);
    auto dictionary = LoadPart<DictionarySaveData>({"Dictionary", "REC"}, loadType, failure);
    if (!save || !dictionary)
        return false;

    save->dictionarySaveData() = std::move(*dictionary);
    save->locationsSetSaveData() =
        LoadPart<LocationsSetSaveData>({"Locations", "REC"}, loadType, failure).value_or(LocationsSetSaveData());
    save->missionsSaveData() = LoadPart<MissionsSaveData>({"Missions", "REC"}, loadType, failure).value_or(MissionsSaveData());
    save->locationsSetSaveData().locationSaveDataList = LoadSetSaveData(loadType);
    GameState::saveData() = std::move(*save);
    return true;
}

template <class Record>
bool IsReadable(const std::string& bytes)
{
    try
    {
        return currentSaveSerializer.Deserialize<Record>(bytes).has_value();
    }
    catch (const std::exception&)
    {
        return false;
    }
}

/// The files of one save, written together: each on the disk before any takes its place, and in the order of the parts.
class SaveWrites
{
public:
    template <class Record>
    void Add(const Record& record, const PartFiles& files)
    {
        // A damaged file must not take the place of the good backup from which the game was just loaded.
        if (std::string previous = Files::Read(files.main).value_or(""); IsReadable<Record>(previous))
            writes.push_back({files.backup, std::move(previous), files.main});
        GameState::saveData().SetNewGame(false);
        writes.push_back({files.main, currentSaveSerializer.Serialize(record)});
    }

    /// Marks the part as saved once the files are written, so that a failed save leaves it to the next.
    template <class Part>
    bool AddIfChanged(Part& part, const PartFiles& files, bool ignoreIsChanged)
    {
        if (!part.isChanged && !ignoreIsChanged)
            return false;
        Add(part, files);
        written.push_back([&part] { part.UndoChanged(); });
        return true;
    }

    void Write()
    {
        Files::WriteAllAtomically(writes);
        for (const auto& markSaved : written)
            markSaved();
    }

private:
    std::vector<Files::Replacement> writes;
    std::vector<std::function<void()>> written;
};

bool SaveLocationsFilesIfNeed(SaveWrites& writes, bool ignoreIsChanged)
{
    bool written = false;
    for (LocationSaveData& map : GameState::saveData().locationsSetSaveData().locationSaveDataList)
        if (const auto files = GameState::needToRewind ? std::nullopt : FilesOfMap(map.name))
            written |= writes.AddIfChanged(map, *files, ignoreIsChanged);
    return written;
}

void InternalSave(bool ignoreIsChanged, bool updateVersion)
{
    SaveData& save = GameState::saveData();
    // The play time changes the variables at every save, which is no news for the cloud.
    const bool variablesChanged = save.dictionarySaveData().isChanged;
    PlayingData::instance().timer.AddDuration(static_cast<int>(Time::Unscaled()));

    if (AssetBundlesManager::isInstantiated() && AssetBundlesManager::instance()->loader)
        save.currentAssetBundlesVersion = AssetBundlesManager::instance()->loader->currentBundleVersion;
    if (!std::exchange(GameState::versionFileUpdated, true))
        GameState::UpdateVersionFile(SaveVersion::OfRunningBuild());
    if (updateVersion)
        save.SetVersionToCurrent();

    int written = GameState::None;
    SaveWrites writes;
    writes.Add(save, {"CurrentSave", "REC"});
    if (writes.AddIfChanged(save.dictionarySaveData(), {"Dictionary", "REC"}, ignoreIsChanged) && variablesChanged)
        written |= GameState::Dictionary;
    if (writes.AddIfChanged(save.locationsSetSaveData(), {"Locations", "REC"}, ignoreIsChanged))
        written |= GameState::Locations;
    if (SaveLocationsFilesIfNeed(writes, ignoreIsChanged))
        written |= GameState::Locations;
    if (writes.AddIfChanged(save.missionsSaveData(), {"Missions", "REC"}, ignoreIsChanged))
        written |= GameState::Missions;
    writes.Write();
    GameState::saveWritten();
    CloudSaveManager::OnGameSaved(written);
}

void RefuseOutsideEditor(const std::string& operation)
{
    Logger::LogError(operation + " можно вызывать только в редакторе!");
}

}

SaveData& GameState::saveData()
{
    static SaveData save;
    return save;
}

std::string GameState::GetSavesDirectory()
{
    return Application::persistentDataPath().string() + "/Saves/";
}

bool GameState::EasyLoad()
{
    // A draft is a write that a stop cut short before it took its file's place: the file holds its old content or its
    // new, so the draft is worth nothing, and a part that no later save rewrites would keep it for ever.
    for (const std::string& file : GetCurrentSaveFiles(LoadType::FromRecAndBackups))
        if (file.ends_with(".tmp"))
            DeleteFiles({file});

    const SaveVersion version = ReadVersionFile();
    if (version.AreSavesFromOtherVersion() && ServerDataManager::instance().GetData().config.makeSavesBackup)
        SavesBackupManager::MakeSavesBackup(version.BuildVersion, version.BuildNumber);
    UpdateVersionFile(SaveVersion::OfRunningBuild());

    // With the backups already, or a save fix that saves this early would write an empty part over a damaged one.
    if (!InternalLoadFromFile(LoadType::FromRecAndBackups, "Error in GameState.StartLoad(): "))
        return false;
    saveIsLoaded = false;
    return true;
}

bool GameState::StartLoad(LoadType loadType)
{
    if (saveIsLoaded)
        return true;
    saveIsLoaded = InternalLoadFromFile(loadType, "Error in GameState.Load(): ");
    saveWasUnreadable = !saveIsLoaded && !FilesButTheVersion().empty();
    if (saveIsLoaded && saveData().locationsSetSaveData().locationSaveDataList.empty() &&
        !saveData().missionsSaveData().completedMissionsIdsList.empty())
        needToRewind = true;
    return saveIsLoaded;
}

void GameState::EndLoad()
{
    if (!saveIsLoaded)
        return;
    // First, or the lives would be counted by a clock without its offset.
    TimeController::Load();
    CheckLivesTime();
    MissionList::Load(true);
    const int locale = DictionarySaveData::locale();
    const bool isChosen = locale >= 0 && locale < static_cast<int>(Locale::notSet);
    LocaleController::instance().LoadBundlesLocalization(isChosen ? static_cast<Locale>(locale) : Locale::notSet);
    PlayingData::instance().RefreshLevelDataForWindow(LevelType::Narrative, PlayingData::instance().currentLevel());
}

bool GameState::Load(LoadType loadType)
{
    if (!StartLoad(loadType))
        return false;
    EndLoad();
    return true;
}

void GameState::NewGame(const std::string& playerName)
{
    // Before anything below can ask for a save. Files of which no copy could be kept stay until they are replaced.
    if (!std::exchange(saveWasUnreadable, false) || SavesBackupManager::KeepUnreadableSave())
        DeleteFiles(FilesButTheVersion());

    Time::SetScale(1.0f);
    saveData() = SaveData();
    saveIsLoaded = true;
    isLoadedFromSave = false;
    needToRewind = false;
    saveData().SetDate(DateTime(2007, 1, 1));
    DictionarySaveData::playerName.Set(playerName);

    SetIntGlobalVariable("Heart", maxHearts);
    SetIntGlobalVariable("Coin", 0);
    SetIntGlobalVariable("Crystal", 0);
    SetIntGlobalVariable("MagicAssistantCurrentStage", -1);
    for (const char* name : {"Music", "Sound", "pushEnable"})
        SetGlobalVariable(name, true);
    SetStringGlobalVariable("Version", GameVersion::GetCurrentVersion().BuildVersion);

    DictionarySaveData::lastLevelWhenEstimateShown.Set(0);
    DictionarySaveData::userAlreadyEstimated.Set(false);
    BoostersManager::instance().SetDefultBoosterCounts();
    PlayingData& playing = PlayingData::instance();
    playing.SetCurrentLevel(1, true);
    playing.SetSession(1);
    playing.timer.SetStartValue(static_cast<int>(Time::Unscaled()));
    playing.TrySetLastLaunchDateToCurrent();
    TutorialFirstEndMovesController::StartNewGame();
    SafeEventController::StartNewGame();
    NavigationController::Reset();
    GameEventController::ClearRunningEvents();

    saveData().SetNewGame(true);
    MissionList::ResetCurrentState();
    LocaleController::instance().DeleteLocaleFromSettingsStore();
    LocaleController::instance().isLoadedFromBundles = false;
    LocaleController::instance().LoadBundlesLocalization(Locale::notSet);
    UniversalAnalyticsController::instance().LevelUp(1);
}

void GameState::SaveAsync()
{
    const Ref<Component> host =
        SceneController::instance() ? SceneController::instance() : Controllers::locationMap().As<Component>();
    if (host)
        host->StartCoroutine(SaveCoroutine(true));
}

Routine GameState::SaveCoroutine(bool async)
{
    if (async)
        co_await Until(saved);
    saving = true;
    SaveSync(false, true);
    saving = false;
}

GameState::SaveBatch::~SaveBatch()
{
    if (--heldSaves == 0 && std::exchange(heldSaveAsked, false))
        SaveSync(true);
}

void GameState::SaveSync(bool ignoreIsChanged, bool updateVersion)
{
    if (!saveIsLoaded || NavigationController::onlyMatchBuild())
        return;
    if (heldSaves > 0)
    {
        heldSaveAsked = true;
        return;
    }
    try
    {
        InternalSave(ignoreIsChanged, updateVersion);
        saveFailureTold = false;
    }
    catch (const std::exception& error)
    {
        // What was not written keeps its mark, so the next save tries again.
        Logger::LogError(std::string("Error in GameState.Save(): ") + error.what());
        // Play goes on, but the player must know that what is won now may be lost; once, as saves come every few moves.
        if (!std::exchange(saveFailureTold, true))
            if (const auto notice = TextNotificationController::instance())
                notice->StartCoroutine(TellSaveFailure());
    }
}

LocationSaveData& GameState::FindOrLoadLocation(const std::string& name)
{
    LocationsSetSaveData& set = saveData().locationsSetSaveData();
    if (LocationSaveData* found = set.Find(name))
        return *found;
    LocationSaveData& map = set.Add({});
    map.name = name;
    map.firstRUN = true;
    return map;
}

void GameState::ChangeLocation(const std::string& name)
{
    if (const auto map = Controllers::locationMap().As<Component>(); map && map->Owner().ActiveInHierarchy())
    {
        FindOrLoadLocation(name).SetChanged();
        LocationsToCapture::Add(name);
    }
}

void GameState::DeleteSaveFiles()
{
    saveWasUnreadable = false;
    DeleteFiles(FilesButTheVersion());
    SavesBackupManager::DeleteUnreadableSaves();
}

void GameState::DeleteLocationsFiles()
{
    for (const std::string_view map : StaticStrings::Maps)
        DeleteLocationFiles(std::string(map));
}

void GameState::DeleteLocationFiles(const std::string& locationName, const std::string& savesDirectoryPath)
{
    if (const auto files = FilesOfMap(locationName, savesDirectoryPath.empty() ? GetSavesDirectory() : savesDirectoryPath))
        DeleteFiles({files->backup, files->main});
}

std::vector<std::string> GameState::GetCurrentSaveFiles(const std::string& saveDirectory, LoadType loadType)
{
    std::error_code missing;
    auto files = PathManager::GetFilesInDirectory(fs::is_directory(saveDirectory, missing) ? saveDirectory : "");
    std::erase_if(files, [loadType](const std::string& file) {
        const bool isBackup = fs::path(file).extension().string().find("Backup") != std::string::npos;
        const bool isDraft = file.ends_with(".tmp");
        return loadType != LoadType::FromRecAndBackups && (isDraft || isBackup != (loadType == LoadType::FromBackups));
    });
    return files;
}

std::vector<std::string> GameState::GetCurrentSaveFiles(LoadType loadType)
{
    return GetCurrentSaveFiles(GetSavesDirectory(), loadType);
}

SaveVersion GameState::ReadVersionFile()
{
    const std::string text = Files::Read(ConfigPath()).value_or("");
    if (text.empty())
        return SaveVersion::OfRunningBuild();

    const auto lines = StringFunctions::Split(std::string_view(text).substr(0, text.size() - text.ends_with('\n')), '\n');
    const auto mapVersion = StringFunctions::ParseNumber<int>(lines.front());
    if (!mapVersion)
    {
        Logger::LogError("Error in GameState.ReadVersionFile(): the first line is no number");
        return SaveVersion::OfRunningBuild();
    }
    if (lines.size() < 4)
        return {*mapVersion, lines.size() > 1};
    return {*mapVersion, true, std::string(StringFunctions::Trim(lines[2])), std::string(StringFunctions::Trim(lines[3]))};
}

void GameState::UpdateVersionFile(const SaveVersion& saveVersion)
{
    std::string text;
    for (const std::string& line : saveVersion.GetLines())
        text += line + "\n";
    try
    {
        Files::WriteAtomically(ConfigPath(), text);
    }
    catch (const std::exception& error)
    {
        Logger::LogError(std::string("Error in UpdateVersionFile: ") + error.what());
    }
}

const ISaveSerializer& GameState::GetSaveSerializerInEditor()
{
    RefuseOutsideEditor("GetSaveSerializerInEditor");
    return currentSaveSerializer;
}

void GameState::SetSaveSerializerInEditor(const ISaveSerializer& /*saveSerializer*/)
{
    RefuseOutsideEditor("SetSaveSerializerInEditor");
}

void GameState::SetSavesDirectoryInEditor(const std::string& /*savesDirectory*/)
{
    RefuseOutsideEditor("SetSavesDirectoryInEditor");
}

bool GameState::isNewGame()
{
    return saveData().isNewGame;
}

int GameState::GetLastMission()
{
    return saveData().missionsSaveData().idLastMission;
}

int GameState::GetCurrentChapter()
{
    return saveIsLoaded ? MissionList::GetChapter() : 1;
}

}
