#pragma once

#include "story/rewind/MissionsChangesInfo.h"

#include "core/Game.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game
{
class MissionNode;

/// Applies the baked end states of stages during a Save rewind.
class CutscenesChangesManager
{
public:
    static CutscenesChangesManager& instance();

    /// Loads the file once.
    void InitLoadedChangesIfNeed();
    void RewindToStart() { InitLoadedChangesIfNeed(); }
    void RewindToProcessStage(const MissionNode& mission, int stageIndex);
    /// Marks the changed parts of the save, saves, and clears the processed marks.
    void RewindToFinish();
    void UnsetProcessedFlags();
    /// Whether a Save rewind can replay all of them; if not, it falls back to Instantly.
    bool AreAllMissionsBaked(const std::vector<MissionNode*>& missions);

    static void ApplyCutsceneChanges(const CutsceneChangesInfo& changes);
    /// Each opening cutscene's changes once all its required missions are completed, and only once.
    static void ApplyOpeningCutsceneChanges(const CutsceneChangesInfo& changes, std::vector<OpeningCutsceneChangesInfo>& all);
    static void ApplyLocationsChanges(const std::vector<LocationSaveDataChangesItem>& changes);
    static void ApplyDictionariesChanges(const DictionarySaveDataChangesItem& changes);
    /// Deleted by name; changed by name and id, added with them when missing.
    static void ApplyCharactersChanges(const std::vector<DictionaryDiffItem<std::string, CharacterOrObjectChangesItem>>& changes);
    static void ApplyPlayerChanges(const CharacterOrObjectChangesItem& changes);

    std::optional<MissionsChangesInfo> loadedChanges;

private:
    /// The shipped cutscenes' fingerprints, worked out once each.
    std::map<const Template*, std::string> fingerprintsOfCutscenes;
};

}
