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
#include "state/files/SaveWriter.h"
#include "state/files/SavesBackupManager.h"
#include "state/records/SaveData.h"
#include "story/MissionList.h"
#include "ui/hints/TextNotificationController.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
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
/// What they hold is taken at once; the disk is met only by Write, on whichever thread writes.
class SaveWrites
{
public:
    template <class Record>
    void Add(const Record& record, const PartFiles& files)
    {
        GameState::saveData().SetNewGame(false);
        parts.push_back({files, currentSaveSerializer.Serialize(record), &IsReadable<Record>});
    }

    /// `markUnwritten` marks the part changed again, should the files fail to be written.
    template <class Part>
    bool AddIfChanged(Part& part, const PartFiles& files, bool ignoreIsChanged, std::function<void()> markUnwritten)
    {
        if (!part.isChanged && !ignoreIsChanged)
            return false;
        Add(part, files);
        taken.push_back([&part] { part.UndoChanged(); });
        unwritten.push_back(std::move(markUnwritten));
        return true;
    }

    /// The parts taken are no longer changed: a change from here on is the next save's.
    void MarkTaken()
    {
        for (const auto& markTaken : taken)
            markTaken();
        taken.clear();
    }

    std::vector<std::function<void()>> TakeMarksOfUnwritten() { return std::move(unwritten); }

    /// On the disk. Throws when a file cannot be written; what was replaced before stays.
    void Write() const
    {
        std::vector<Files::Replacement> writes;
        for (const Part& part : parts)
        {
            // A damaged file must not take the place of the good backup from which the game was just loaded.
            if (std::string previous = Files::Read(part.files.main).value_or(""); part.isReadable(previous))
                writes.push_back({part.files.backup, std::move(previous), part.files.main});
            writes.push_back({part.files.main, part.bytes});
        }
        Files::WriteAllAtomically(writes);
    }

private:
    struct Part
    {
        PartFiles files;
        std::string bytes;
        bool (*isReadable)(const std::string&);
    };
    std::vector<Part> parts;
    std::vector<std::function<void()>> taken;
    std::vector<std::function<void()>> unwritten;
};

bool SaveLocationsFilesIfNeed(SaveWrites& writes, bool ignoreIsChanged)
{
    bool written = false;
    for (LocationSaveData& map : GameState::saveData().locationsSetSaveData().locationSaveDataList)
        if (const auto files = GameState::needToRewind ? std::nullopt : FilesOfMap(map.name))
            written |= writes.AddIfChanged(map, *files, ignoreIsChanged, [name = map.name] {
                if (LocationSaveData* found = GameState::saveData().locationsSetSaveData().Find(name))
                    found->SetChanged();
            });
    return written;
}

/// A save as it was taken from memory, its files still to write.
struct TakenSave
{
    SaveWrites writes;
    /// The parts written, as GameState::SaveChangedFiles.
    int written = GameState::None;
};

TakenSave TakeSave(bool ignoreIsChanged, bool updateVersion)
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

    TakenSave taken;
    SaveWrites& writes = taken.writes;
    int& written = taken.written;
    writes.Add(save, {"CurrentSave", "REC"});
    if (writes.AddIfChanged(save.dictionarySaveData(), {"Dictionary", "REC"}, ignoreIsChanged,
                            [] { GameState::saveData().dictionarySaveData().SetChanged(); }) &&
        variablesChanged)
        written |= GameState::Dictionary;
    if (writes.AddIfChanged(save.locationsSetSaveData(), {"Locations", "REC"}, ignoreIsChanged,
                            [] { GameState::saveData().locationsSetSaveData().SetChanged(); }))
        written |= GameState::Locations;
    if (SaveLocationsFilesIfNeed(writes, ignoreIsChanged))
        written |= GameState::Locations;
    if (writes.AddIfChanged(save.missionsSaveData(), {"Missions", "REC"}, ignoreIsChanged,
                            [] { GameState::saveData().missionsSaveData().SetChanged(); }))
        written |= GameState::Missions;
    return taken;
}

/// The disk now holds what memory held when the save was taken.
void TellWritten(int written)
{
    saveFailureTold = false;
    GameState::saveWritten();
    CloudSaveManager::OnGameSaved(written);
}

void TellFailure(const std::string& why)
{
    // What was not written keeps its mark, so the next save tries again.
    Logger::LogError("Error in GameState.Save(): " + why);
    // Play goes on, but the player must know that what is won now may be lost; once, as saves come every few moves.
    if (!std::exchange(saveFailureTold, true))
        if (const auto notice = TextNotificationController::instance())
            notice->StartCoroutine(TellSaveFailure());
}

/// The thread that writes the saves taken in the background; its end, as the process exits, writes what is left.
SaveWriter& Writer()
{
    static SaveWriter writer;
    return writer;
}

/// The saves taken in the background and handed to the writer, oldest first, until how each ended is told.
struct SaveInFlight
{
    std::shared_ptr<const SaveWriter::Ticket> ticket;
    std::vector<std::function<void()>> markUnwritten;
    int written = GameState::None;
};
std::deque<SaveInFlight> inFlight;

/// Tells how the saves in flight ended, in their order, as far as they have; true when none is left in flight.
bool SettleSavesInFlight()
{
    while (!inFlight.empty() && inFlight.front().ticket->done())
    {
        const SaveInFlight ended = std::move(inFlight.front());
        inFlight.pop_front();
        if (ended.ticket->error().empty())
            TellWritten(ended.written);
        else
        {
            for (const auto& markUnwritten : ended.markUnwritten)
                markUnwritten();
            TellFailure(ended.ticket->error());
        }
    }
    return inFlight.empty();
}

/// Whether a save may be written now; one asked for while a batch stands is written at the batch's end.
bool MayWrite()
{
    if (!GameState::saveIsLoaded || NavigationController::onlyMatchBuild())
        return false;
    if (GameState::heldSaves > 0)
    {
        GameState::heldSaveAsked = true;
        return false;
    }
    return true;
}

/// A routine waiting to take a save in the background: more asked for meanwhile are the same save.
std::weak_ptr<bool> saveWaiting;

/// Takes the save and writes it on this thread.
void WriteNow(bool ignoreIsChanged, bool updateVersion)
{
    try
    {
        TakenSave taken = TakeSave(ignoreIsChanged, updateVersion);
        taken.writes.Write();
        taken.writes.MarkTaken();
        TellWritten(taken.written);
    }
    catch (const std::exception& error)
    {
        TellFailure(error.what());
    }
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
    AwaitWriting();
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
    AwaitWriting();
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
    AwaitWriting();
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
    if (const auto waiting = saveWaiting.lock(); !host || (waiting && !*waiting))
        return;
    // Should the routine end with its host before it took the save, the save is written there and then.
    auto waiting = std::shared_ptr<bool>(new bool(false), [](const bool* taken) {
        const bool isTaken = *taken;
        delete taken;
        if (!isTaken && MayWrite())
            WriteNow(false, true);
    });
    saveWaiting = waiting;
    host->StartCoroutine(SaveInBackground(std::move(waiting)));
}

Routine GameState::SaveCoroutine(bool async)
{
    if (!async)
    {
        SaveSync(false, true);
        co_return;
    }
    co_await SaveInBackground(std::make_shared<bool>(false));
}

Routine GameState::SaveInBackground(std::shared_ptr<bool> waiting)
{
    // At the next step, so that what one step asks for more than once is one save.
    co_await NextFrame();
    // A save in the foreground took it meanwhile.
    if (*waiting)
        co_return;
    // Taken from here on: a save asked for now comes after this one.
    *waiting = true;
    waiting.reset();
    SettleSavesInFlight();
    if (!MayWrite())
        co_return;
    std::shared_ptr<const SaveWriter::Ticket> ticket;
    try
    {
        saving = true;
        TakenSave taken = TakeSave(false, true);
        saving = false;
        // Changes from here on are the next save's; should this one fail, its parts are marked changed again.
        taken.writes.MarkTaken();
        std::vector<std::function<void()>> markUnwritten = taken.writes.TakeMarksOfUnwritten();
        ticket = Writer().Hand([writes = std::move(taken.writes)] { writes.Write(); });
        inFlight.push_back({ticket, std::move(markUnwritten), taken.written});
    }
    catch (const std::exception& error)
    {
        saving = false;
        TellFailure(error.what());
        co_return;
    }
    // The routine may end with its host before this: then the next save, or the game's end, tells how it went.
    co_await Until([ticket] { return ticket->done(); });
    SettleSavesInFlight();
}

bool GameState::saved()
{
    const auto waiting = saveWaiting.lock();
    return !saving && (!waiting || *waiting);
}

void GameState::AwaitWriting()
{
    if (inFlight.empty())
        return;
    Writer().Finish();
    SettleSavesInFlight();
}

void GameState::FinishWriting()
{
    AwaitWriting();
    // One asked for and not yet taken is taken and written now: its routine may never run again.
    if (const auto waiting = saveWaiting.lock(); waiting && !*waiting && MayWrite())
    {
        *waiting = true;
        WriteNow(false, true);
    }
}

GameState::SaveBatch::~SaveBatch()
{
    if (--heldSaves == 0 && std::exchange(heldSaveAsked, false))
        SaveSync(true);
}

void GameState::SaveSync(bool ignoreIsChanged, bool updateVersion)
{
    // After the save in the background, whose files this one's would otherwise overtake.
    AwaitWriting();
    if (!MayWrite())
        return;
    // A save asked for in the background and not yet taken is this one.
    if (const auto waiting = saveWaiting.lock())
        *waiting = true;
    WriteNow(ignoreIsChanged, updateVersion);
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
    AwaitWriting();
    saveWasUnreadable = false;
    DeleteFiles(FilesButTheVersion());
    SavesBackupManager::DeleteUnreadableSaves();
}

void GameState::DeleteLocationsFiles()
{
    AwaitWriting();
    for (const std::string_view map : StaticStrings::Maps)
        DeleteLocationFiles(std::string(map));
}

void GameState::DeleteLocationFiles(const std::string& locationName, const std::string& savesDirectoryPath)
{
    AwaitWriting();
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
