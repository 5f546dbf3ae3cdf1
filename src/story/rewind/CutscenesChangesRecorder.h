#pragma once

#include "core/Game.h"
#include "objects/CharacterOrObject.h"
#include "state/records/DictionarySaveData.h"
#include "story/rewind/MissionsChangesInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace game
{
class MissionNode;

/// Records what each stage of the story changes in the save, for the rewind that applies the changes unplayed. It
/// listens to the runner while a rewind plays every stage from a new game: a stage's changes are the save as the next
/// stage starts (or as the recording ends) against the save as it started, so that what plays between two stages (the
/// scene that opens a task, a day's end and the passage into the next day) goes with the stage that brought it on.
class CutscenesChangesRecorder
{
public:
    /// The save's parts that a stage may change, as they stand with the map captured into them.
    struct SaveState
    {
        static SaveState Capture();

        DictionarySaveData dictionary;
        CharacterOrObject player;
        std::vector<CharacterOrObject> characters;
        /// Area by area.
        std::vector<std::pair<std::string, std::vector<CharacterOrObject>>> locations;
    };

    /// What turns `before` into `after`. A record that changed is given whole, with its removed keys, so that it comes
    /// out the same in a save that had no record of it yet. A record that went away cannot be told in the form (bar a
    /// figure, removed by name) and is left as it is.
    static CutsceneChangesInfo Difference(const SaveState& before, const SaveState& after);

    /// The cutscene's own files (its template, its timeline, and the dialogs, walks and bubbles named after it), as a
    /// short hash; empty for a stage without a cutscene. The rewind checks it against what was recorded.
    static std::string FingerprintOf(const AssetRef<Template>& cutscene);

    /// Where the build's recording lies in the data folder, until the packer puts it into "common".
    static constexpr const char* recordingInDataFolder = ".bake/CutscenesChangesMap.json";

    ~CutscenesChangesRecorder();
    /// Listens from now on.
    void Start();
    /// Stops listening and records the last stage against the save as it stands. Every mission of the story has an
    /// entry; one that played no cutscene has no list, which counts as baked with nothing to change.
    MissionsChangesInfo Finish();

private:
    void StageStarting(const MissionNode& mission, int stageIndex);
    void RecordPending(const SaveState& now);

    struct Pending
    {
        int missionId = 0;
        int stageIndex = 0;
        int stageCount = 0;
        SaveState before;
    };
    std::optional<Pending> pending;
    MissionsChangesInfo record;
    bool listening = false;
};

}
