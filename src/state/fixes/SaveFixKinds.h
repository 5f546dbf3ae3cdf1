#pragma once

#include "boot/start/GameConfig.h"
#include "state/fixes/SaveFix.h"
#include "story/missions/MissionNodeIndexMap.h"
#include "story/missions/NodeRefs.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game
{

struct SaveFixChangeIdleItem
{
    static void Describe(Description<SaveFixChangeIdleItem>& d);

    std::string map;
    std::string objectName;
    /// Kept for the content: a missing object is always made.
    bool createIfNotExists = false;
    /// Empty: whatever idle the object has.
    std::string fromIdle;
    std::string toIdle;
};

struct SaveFixChangeNameItem
{
    static void Describe(Description<SaveFixChangeNameItem>& d);

    std::string map;
    std::string fromName;
    std::string toName;
    bool andById = false;
    int fromId = 0;
    bool changeId = false;
    int toId = 0;
};

struct SaveFixSetDisactivatedItem
{
    static void Describe(Description<SaveFixSetDisactivatedItem>& d);

    std::string map;
    std::string objectName;
    /// Only an object with this idle is touched; empty touches none.
    std::string neededIdle;
    bool isDisactivated = true;
};

/// The frame of the fixes that edit the map's saved objects: each runs once its mission, if it names one, is completed.
class SaveFixObjectEdit : public SaveFix
{
public:
    static void Describe(Description<SaveFixObjectEdit>& d);
    Routine Run() override;

    std::optional<MissionNodeIdHolder> missionToComplete;

protected:
    /// Edits the items; false when there are none.
    virtual bool EditItems() = 0;
    /// Whether the save's loaded flag comes back as it was, or is cleared.
    virtual bool restoresLoadedFlag() const { return true; }
};

/// Sets the idle of saved objects, making the records that are missing.
class SaveFixChangeIdle final : public SaveFixObjectEdit
{
public:
    static void Describe(Description<SaveFixChangeIdle>& d);
    std::vector<SaveFixChangeIdleItem> items;

protected:
    bool EditItems() override;
};

/// Renames saved objects, and gives them new ids when asked.
class SaveFixChangeName final : public SaveFixObjectEdit
{
public:
    static void Describe(Description<SaveFixChangeName>& d);
    std::vector<SaveFixChangeNameItem> items;

protected:
    bool EditItems() override;
    bool restoresLoadedFlag() const override { return false; }
};

/// Sets whether saved objects of an idle stand deactivated.
class SaveFixSetDisactivated final : public SaveFixObjectEdit
{
public:
    static void Describe(Description<SaveFixSetDisactivated>& d);
    std::vector<SaveFixSetDisactivatedItem> items;

protected:
    bool EditItems() override;
};

/// Moves mission progress kept in global variables ("mission_12", "mission_7_count") into the missions part.
class SaveFixMigrateToSeparateMissions final : public SaveFix
{
public:
    static void Describe(Description<SaveFixMigrateToSeparateMissions>& d);
    Routine Run() override;
};

/// Turns the saved bundle list of old versions (binary XML) into the JSON list of today, and deletes the old file.
class SaveFixConvertBundlesXmlToJson final : public SaveFix
{
public:
    static void Describe(Description<SaveFixConvertBundlesXmlToJson>& d);
    Routine Run() override;
};

/// Starts the story over, keeping what the player earned.
class SaveFixResetMissions final : public SaveFix
{
public:
    static void Describe(Description<SaveFixResetMissions>& d);
    Routine Run() override;
};

/// Restores the save folder's backup of a build.
class SaveFixRestoreBackup final : public SaveFix
{
public:
    static void Describe(Description<SaveFixRestoreBackup>& d);
    Routine Run() override;

    std::string BuildVersion;
    std::string BuildNumber;
};

/// Sends the save folder's backup of a build to the server; absent here, it says so.
class SaveFixSendBackup final : public SaveFix
{
public:
    static void Describe(Description<SaveFixSendBackup>& d);
    Routine Run() override;

    std::string BuildVersion;
    std::string BuildNumber;
};

/// The next start of the map rebuilds the locations from the story.
class SaveFixRestoreLocation final : public SaveFix
{
public:
    static void Describe(Description<SaveFixRestoreLocation>& d);
    Routine Run() override;
};

/// Replaces the office's old chapter by its new one in the saves of players who had started it: a finished old office
/// counts the new one finished and rebuilds it from the story; one partly played is rebuilt up to the new office's start
/// and costs the crystals that reaching it takes.
class SaveFixResetOffice final : public SaveFix
{
public:
    static void Describe(Description<SaveFixResetOffice>& d);
    Routine Run() override;

    /// The office's area in this manor.
    static constexpr const char* OfficeMapName = "03_directors_office";

    int requiredCrystalsToOffice = 63;
    std::optional<MissionNodeIdHolder> newOfficeFirstMission;
    std::optional<MissionNodeIdHolder> newOfficeLastMission;
    std::vector<MissionListGraphHolder> newOfficeDays;
    int oldOfficeFirstMissionId = 0;
    int oldOfficeLastMissionId = 0;
    std::vector<int> oldOfficeMissionIds;
    std::vector<std::string> oldOfficeCharactersToDelete;

private:
    Routine HandleCompletedOffice(MissionNodePtr firstMission);
    Routine HandlePartiallyCompletedOffice(MissionNodePtr firstMission);
};

/// Gives back the Halloween look of the fountain to a player who bought the event's second pack and lacks it.
class SaveFixRestoreHalloween final : public SaveFix
{
public:
    static void Describe(Description<SaveFixRestoreHalloween>& d);
    Routine Run() override;

    int fountainId = 532;
};

/// Sets crystals and the match-3 level, or raises them only.
class SaveFixSetSpecificValues final : public SaveFix
{
public:
    static void Describe(Description<SaveFixSetSpecificValues>& d);
    Routine Run() override;

    int newCrystalsCount = 0;
    int newCurrentLevel = 0;
    bool ignoreIfMoreOrEquals = false;
};

/// Carries a map of old to new mission ids for the content; it has no action, and running it fails.
class SaveFixUpdateIds final : public SaveFix
{
public:
    static void Describe(Description<SaveFixUpdateIds>& d);
    Routine Run() override;

    std::map<int, int> OldToNewMissionIds;
};

}
