#pragma once

#include "story/rewind/ChangeRecords.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game
{

/// What playing one stage changes in the save. Each part may be missing.
struct CutsceneChangesInfo
{
    void AddLocation(LocationSaveDataChangesItem item);
    void AddCharacter(std::string name, CharacterOrObjectChangesItem item);
    void AddOpeningCutscenesChangesIndex(int index);

    std::optional<std::vector<LocationSaveDataChangesItem>> locationsChanges;
    std::optional<DictionarySaveDataChangesItem> dictionaryChanges;
    /// By character name.
    std::optional<std::vector<DictionaryDiffItem<std::string, CharacterOrObjectChangesItem>>> characters;
    std::optional<CharacterOrObjectChangesItem> player;
    /// The opening cutscenes whose changes may fall due after this stage.
    std::optional<std::vector<int>> openingCutscenesChangesIndexes;
};

/// What an opening cutscene changes, applied once all its required missions are completed.
struct OpeningCutsceneChangesInfo
{
    /// Names the graph node for the build; the game does not read it.
    int nodeHashCode = 0;
    /// Already applied in this rewind; cleared at the end of every rewind.
    bool processed = false;
    std::vector<int> requiredMissions;
    CutsceneChangesInfo changes;
};

/// The changes of a mission's stages, by stage index.
struct MissionChangesInfo
{
    /// A mission whose list is missing counts as baked with nothing to change.
    std::optional<std::vector<CutsceneChangesInfo>> cutscenesChanges = std::vector<CutsceneChangesInfo>();
};

/// The baked end states of every stage of the story, which a Save rewind applies in place of the cutscenes. The build
/// derives the file from the cutscenes.
struct MissionsChangesInfo
{
    /// Throws a ContentError that names the member at fault.
    static MissionsChangesInfo Read(const Data& data);
    /// The file's text, which Read reads back.
    std::string Write() const;

    void AddMission(int missionId, MissionChangesInfo changes) { dict[missionId] = std::move(changes); }
    /// Its index.
    int AddOpeningCutscene(OpeningCutsceneChangesInfo changes);
    /// -1 when none has the node's hash.
    int FindOpeningCutscene(int nodeHashCode) const;
    bool ContainsMission(int missionId) const { return dict.contains(missionId); }
    const MissionChangesInfo* Get(int missionId) const;

    std::map<int, MissionChangesInfo> dict;
    std::vector<OpeningCutsceneChangesInfo> openingCutscenesChanges;
    /// By mission, the fingerprint of each stage's cutscene as it was when the changes were recorded; a stage whose
    /// cutscene has changed since counts as not baked. Written by the recorder, read by the rewind alone.
    std::map<int, std::vector<std::string>> fingerprints;
};

}
