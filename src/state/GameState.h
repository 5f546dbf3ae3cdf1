#pragma once

#include "core/Game.h"
#include "engine/base/Signal.h"
#include "engine/platform/DateTime.h"

#include <memory>

namespace game
{

struct BonusItem;
class MissionNode;
class ISaveSerializer;
class LocationSaveData;
struct DeletedObject;
class SaveData;
struct SaveVersion;
enum class Boosters;

enum class TypesOfVariable
{
    Coin,
    Heart,
    Crystal
};

enum class LoadType
{
    FromRec,
    FromBackups,
    /// Each part and each map that cannot be read comes from its own backup.
    FromRecAndBackups
};

/// The player's progress in memory, and its way to and from the save files.
class GameState
{
public:
    /// What a save has written, as bits.
    enum SaveChangedFiles
    {
        None = 1,
        CurrentSave = 2,
        Dictionary = 4,
        Locations = 8,
        Missions = 16
    };

    static constexpr int secondsBetweenLifes = 1800;
    static constexpr int maxHearts = 5;
    /// What the count of lives reads while they are infinite: an infinity sign, stood upright.
    static constexpr int infiniteHearts = 8;

    /// The save in memory; an empty one until it is loaded.
    static SaveData& saveData();
    /// No save is being taken, nor waits to be taken in the background: what memory holds now is on its way to the disk.
    static bool saved();

    /// The first read of a start, for the early save fixes; the save doesn't count as loaded yet.
    static bool EasyLoad();
    static bool StartLoad(LoadType loadType);
    static void EndLoad();
    static bool Load(LoadType loadType);
    /// Replaces the save and deletes its files; after a load that failed, copies of them are kept first.
    static void NewGame(const std::string& playerName);

    /// Saves what has changed, when a level or the map is there to host the routine: taken now, written on a thread of its
    /// own. Asked again before it is taken, it is the same save.
    static void SaveAsync();
    static void SaveSync(bool ignoreIsChanged = false, bool updateVersion = true);
    /// While one stands, the saves asked for wait, and its end writes them as one: what it changes reaches the disk whole.
    class SaveBatch
    {
    public:
        SaveBatch() { ++heldSaves; }
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };
    static Routine SaveCoroutine(bool async);
    /// Waits for the save being written in the background, and tells how it ended: before the save's files are read,
    /// replaced or deleted otherwise.
    static void AwaitWriting();
    /// The same, and a save asked for in the background and not yet taken is written now: before the process exits.
    static void FinishWriting();
    /// Takes the save on this thread and writes it on the writer's, after the one before it; the routine ends once it is
    /// written or has failed, and tells which. `waiting` is held until the save is taken, and set once another took it.
    static Routine SaveInBackground(std::shared_ptr<bool> waiting);

    static LocationSaveData& FindOrLoadLocation(const std::string& name);
    static void ChangeLocation(const std::string& name);

    // The map's side of the save: its figures and objects captured into their records, removed objects, effects.
    /// The player, the figures, and every map whose record is changed or never captured.
    static void SaveLocationData();
    /// The objects of that map, kind by kind, into its record.
    static void SaveLocation(const std::string& name);
    /// A later load leaves the object out.
    static void DeleteObject(int id, const std::string& mapName, const std::string& name);
    static bool FindObjectInDeleteObject(const DeletedObject& newDeletedObject);
    /// An effect of type 0 is also placed on the map.
    static void AddOnLocation(int type, const std::string& parentName, const std::string& mapName, const std::string& effectName,
                              const std::string& folder, const std::string& idle, int id, bool async);
    static void ChangeOnLocation(int type, const std::string& parentName, const std::string& mapName,
                                 const std::string& effectName, const std::string& idle);
    /// The parent matches as it is or by its text before the first "_".
    static void DeleteFromLocation(int type, const std::string& parentName, const std::string& mapName,
                                   const std::string& effectName, int id);
    static void ClearEffectsList();

    /// Ends in a slash.
    static std::string GetSavesDirectory();
    /// For a reset or a deletion that the player asks for: the copies of unreadable saves go too.
    static void DeleteSaveFiles();
    static void DeleteLocationsFiles();
    static void DeleteLocationFiles(const std::string& locationName, const std::string& savesDirectoryPath = "");
    static std::vector<std::string> GetCurrentSaveFiles(const std::string& saveDirectory, LoadType loadType);
    static std::vector<std::string> GetCurrentSaveFiles(LoadType loadType);
    static SaveVersion ReadVersionFile();
    static void UpdateVersionFile(const SaveVersion& saveVersion);

    // Only a content editor may swap these; the game logs the attempt.
    static const ISaveSerializer& GetSaveSerializerInEditor();
    static void SetSaveSerializerInEditor(const ISaveSerializer& saveSerializer);
    static void SetSavesDirectoryInEditor(const std::string& savesDirectory);

    // The global variables. A write marks its part changed, and the next save writes it.
    static bool GetGlobalVariable(const std::string& name);
    static void SetGlobalVariable(const std::string& name, bool value);
    static int GetIntGlobalVariable(const std::string& name, int defaultValue = -1);
    static void SetIntGlobalVariable(const std::string& name, int value);
    static std::optional<float> GetFloatGlobalVariable(const std::string& name);
    static void SetFloatGlobalVariable(const std::string& name, float value);
    static std::string GetStringGlobalVariable(const std::string& name);
    static void SetStringGlobalVariable(const std::string& name, const std::string& value);
    static DateTime GetDateGlobalVariable(const std::string& name);
    static std::optional<DateTime> GetDateGlobalVariableNullable(const std::string& name);
    static void SetDateGlobalVariable(const std::string& name, DateTime value);
    static std::string GetName(const std::string& nameParametr) { return GetStringGlobalVariable(nameParametr); }
    static void SetName(const std::string& nameParametr, const std::string& name, bool isSave);
    /// Bool variables only.
    static bool RemoveGlobalVariable(const std::string& name);
    /// Whether every bool variable of a list separated by commas has this value.
    static bool CheckGlobalVariableList(const std::string& stringList, bool isTrue);

    static int GetVariable(TypesOfVariable type);
    static void SetVariable(int value, TypesOfVariable type);
    /// Spending is adding a negative value. Earned coins count twice while that bonus runs.
    static void AddToVariable(int value, TypesOfVariable type, bool refreshUI);

    /// Gives back the lives that are due; answers the seconds until the next one, or -1 when none is awaited.
    static int CheckLivesTime();
    static void ResetHeartTimer();

    // Timed bonuses. A check answers the seconds left, or -1, and ends a bonus that has run out.
    static int CheckInfinityLivesTime();
    static std::optional<DateTime> TryGetInfinityLivesEndTime();
    /// Extends a running period; the other bonuses start theirs anew.
    static void SetInfinityLives(float hours);
    static void SetInfinityLives(DateTime end);
    static int CheckDoubleCoinsTime();
    static void SetDoubleCoins(float hours);
    static int CheckInfinityBoosterTime(Boosters type);
    static void SetInfinityBooster(float hours, Boosters type);
    static void SetInfinityBooster(DateTime end, Boosters type);

    static std::string GetPlayerName(bool canBeEmpty = false);
    static bool IsPlayerNameSet();
    static void SetPlayerName(const std::string& playerName, bool isSave);
    static bool GetMissionsReset() { return GetGlobalVariable("MissionsReset"); }
    static void SetMissionsReset(bool status) { SetGlobalVariable("MissionsReset", status); }
    static bool GetOfficeReset() { return GetGlobalVariable("OfficeResetHotFix"); }
    static void SetOfficeReset(bool status) { SetGlobalVariable("OfficeResetHotFix", status); }

    static void AddBonus(const BonusItem& dayBonus);
    static void AddBonuses(const std::vector<BonusItem>& bonuses);
    static void AddAfterDayBonus(int day, int chapter);
    static int GetBonusId(const BonusItem& dayBonus);
    /// Knows the first eight kinds, by their names in XML; anything else is 0.
    static int GetBonusId(const std::string& name);

    static bool isNewGame();
    static int GetLastMission();
    /// 1 while no save is loaded.
    static int GetCurrentChapter();

    // The story's side of the save.
    /// Completes a mission that is not completed yet, keeps it as the task still to settle, and lets the story check
    /// whether its day has ended.
    static void RunMission(const std::shared_ptr<MissionNode>& mission, bool isFastRun);
    /// Settles the completed task when it is still among the open missions. Whether a day ended.
    static bool CheckCompletedActiveMissions(bool isFastRun);
    /// Settles a mission's completion for the map and the book. Whether a day ended.
    static bool CheckCompletedMissionInRewind(const std::shared_ptr<MissionNode>& mission, bool isFastRun,
                                              bool setMissionToComplete);
    /// The finished day whose end is still to be shown; false when none is.
    /// The finished chapter whose window, and rewards, are still to come; -1 for none.
    static int GetFinishedChapter();
    static void ResetFinishedChapter();
    static bool TryGetFinishedDay(int& finishedDayNumber);
    static void SetFinishedDay(int finishedDayNumber);
    static void ResetFinishedDay();
    /// A finished day whose rewards are still to be paid, or -1. Kept apart from the day to be shown, so that a quit
    /// between the book and the tap on the rewards loses nothing.
    static int GetUnpaidDay();
    /// A day that has been paid already is not owed again; clearing the debt (-1) counts its day as paid.
    static void SetUnpaidDay(int dayNumber, int chapterNumber);
    static bool IsDayPaid(int dayNumber);
    /// Pays an unpaid day's fixed rewards once, saving as it clears the mark.
    static bool PayUnpaidDayIfNeed();
    /// What the day-finished view hands out at the tap: paid, the debt cleared and saved at once; a day paid before is
    /// not paid again.
    static void PayFinishedDay(int dayNumber, const std::vector<BonusItem>& rewards);
    /// The days from `firstDay` up to the one before `dayReached` ended as a rewind played them: their ends are not shown
    /// again, nor their rewards paid later, since the rewind showed and paid them or passed them unseen. A day owed from
    /// before is paid first, as the next start would pay it. Saved at once.
    static void SettleDaysPassedByRewind(int firstDay, int dayReached);
    /// A stage whose crystals are paid and whose cutscene has not yet been recorded as played; -1 when none.
    static int GetPaidStageMission();
    static int GetPaidStage();
    /// Set with the payment's last crystal, in the same save; cleared when the stage is recorded. It closes the payment
    /// that PayCrystalOfStage counts.
    static void SetPaidStage(int missionId, int stage);
    /// The level that the paid stage's cutscene left the map for, or -1: the stage is recorded as the player comes back,
    /// and its cutscene does not play again. Cleared with the paid stage.
    static int GetPaidStageLevel();
    static void SetPaidStageLevel(int level);
    /// One crystal of a stage's price leaves the counter: spent, and counted as taken by a payment under way, in the same
    /// save as whatever writes it next.
    static void PayCrystalOfStage();
    /// Gives back the crystals of a payment that a quit cut short before the stage was marked paid.
    static void RefundInterruptedPayment();
    static bool NewTaskAvailable();
    /// 1 while no save is loaded.
    static int GetCurrentDay();
    static void SetCurrentDay(int /*day*/) {}
    /// Starts the story over while the player keeps the crystals the levels brought, currencies and settings.
    static void ResetMissions(bool setMissionsResetFlag);
    /// Where a reset of the story puts the player.
    static constexpr const char* newGameMapName = "01_Street";
    static constexpr struct
    {
        int x, y;
    } newGamePlayerCell{-5, -25};

    /// A save is in memory and may be written.
    static inline bool saveIsLoaded = false;
    /// The map has put the saved objects on its areas.
    static inline bool isLoadedFromSave = false;
    /// The maps' records are missing and must be rebuilt from the story; until then none is written.
    static inline bool needToRewind = false;
    static inline bool versionFileUpdated = false;
    /// A save is being taken.
    static inline bool saving = false;
    static inline int heldSaves = 0;
    static inline bool heldSaveAsked = false;
    /// Told as each save reaches the disk, which then holds what memory holds.
    static inline Signal<> saveWritten;
};

}
