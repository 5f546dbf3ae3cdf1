/*
 * Rewinds the story by writing recorded changes into the save instead of playing cutscenes. The
 * file is parsed into loadedChanges, which holds the changes by mission and stage, a shared list
 * of opening cutscenes and the fingerprints of the recording. AreAllMissionsBaked loads it and
 * compares it with the content; RewindToProcessStage then applies single stages, and
 * RewindToFinish stores the save. Stages name opening cutscenes by index, and a processed flag on
 * each keeps it from being applied twice in one rewind.
 */
#include "story/rewind/CutscenesChangesManager.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/log/Logger.h"
#include "engine/assets/Asset.h"
#include "engine/describe/Data.h"
#include "state/GameState.h"
#include "state/files/SaveSerializers.h"
#include "state/records/SaveData.h"
#include "story/missions/MissionNode.h"
#include "story/rewind/CutscenesChangesRecorder.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace game
{

namespace
{

constexpr const char* changesFile = "CutscenesChangesMap.json";

bool IsMissing(const Data& data, std::string_view key)
{
    // A null value counts as absent. The key is tested first, so a value is only fetched when it
    // is there.
    return !data.Has(key) || data[key].IsNull();
}

template <class T>
bool IsNone(const std::optional<std::vector<T>>& list)
{
    return !list || list->empty();
}

bool IsEmpty(const CutsceneChangesInfo& changes)
{
    // Lists count as empty when they have no items, but a dictionary or player record counts as a
    // change by being present, even if nothing is in it.
    return IsNone(changes.locationsChanges) && !changes.dictionaryChanges && IsNone(changes.characters) && !changes.player &&
           IsNone(changes.openingCutscenesChangesIndexes);
}

/// The save's own reader of change records; a record without members is a record without changes.
template <class Record>
Record ReadRecord(const Data& data)
{
    if (data.IsObject() && data.Members().empty())
        return Record();
    return SaveJson::Read<Record>(data.Dump());
}

CutsceneChangesInfo ReadCutscene(const Data& data)
{
    CutsceneChangesInfo changes;
    // AddLocation makes the list with its first item, so an empty array leaves the list absent.
    if (!IsMissing(data, "locationsChanges"))
        for (const Data& item : data["locationsChanges"].Items())
            changes.AddLocation(ReadRecord<LocationSaveDataChangesItem>(item));
    if (!IsMissing(data, "dictionaryChanges"))
        changes.dictionaryChanges = ReadRecord<DictionarySaveDataChangesItem>(data["dictionaryChanges"]);
    if (!IsMissing(data, "characters"))
    {
        // Made before the first item, so here an empty array gives a list that is present but
        // empty; IsNone treats both alike.
        changes.characters.emplace();
        for (const Data& item : data["characters"].Items())
        {
            DictionaryDiffItem<std::string, CharacterOrObjectChangesItem> diff;
            // The file stores the enumerator's number: 1 is Added, 3 is Deleted.
            diff.diffType = static_cast<DictionaryDiffType>(item["diffType"].Int());
            diff.key = item["key"].String();
            // A missing value leaves the item without a name, which a real record always has.
            if (!IsMissing(item, "value"))
                diff.value = ReadRecord<CharacterOrObjectChangesItem>(item["value"]);
            changes.characters->push_back(std::move(diff));
        }
    }
    if (!IsMissing(data, "player"))
        changes.player = ReadRecord<CharacterOrObjectChangesItem>(data["player"]);
    if (!IsMissing(data, "openingCutscenesChangesIndexes"))
        for (const Data& index : data["openingCutscenesChangesIndexes"].Items())
            changes.AddOpeningCutscenesChangesIndex(index.Int());
    return changes;
}

int ParseId(const std::string& text)
{
    // The whole text must be a number that fits an int: "57" gives 57, while "57a", " 57" and an
    // empty text throw. InitLoadedChangesIfNeed catches that, so one bad key discards the whole
    // file.
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("The mission id \"" + text + "\" is no number");
    return id;
}

/// The first record of that name and id, made and added when there is none.
CharacterOrObject& FindOrAdd(std::vector<CharacterOrObject>& records, const CharacterOrObjectChangesItem& item)
{
    // The map name is not compared, so a record of the same name and id on another map is reused.
    const auto found = std::ranges::find_if(
        records, [&](const CharacterOrObject& record) { return record.name == item.name && record.id == item.id; });
    if (found != records.end())
        return *found;
    // The reference points into the vector and holds only until the vector changes again; the
    // callers use it at once for a single diff.
    auto& added = records.emplace_back();
    added.name = item.name;
    added.id = item.id;
    added.mapName = item.mapName;
    return added;
}

}

void CutsceneChangesInfo::AddLocation(LocationSaveDataChangesItem item)
{
    if (!locationsChanges)
        locationsChanges.emplace();
    locationsChanges->push_back(std::move(item));
}

void CutsceneChangesInfo::AddCharacter(std::string name, CharacterOrObjectChangesItem item)
{
    if (!characters)
        characters.emplace();
    characters->push_back({DictionaryDiffType::Added, std::move(name), std::move(item)});
}

void CutsceneChangesInfo::AddOpeningCutscenesChangesIndex(int index)
{
    if (!openingCutscenesChangesIndexes)
        openingCutscenesChangesIndexes.emplace();
    openingCutscenesChangesIndexes->push_back(index);
}

int MissionsChangesInfo::AddOpeningCutscene(OpeningCutsceneChangesInfo changes)
{
    // The returned position is what a stage stores in openingCutscenesChangesIndexes: the first
    // one added gets 0. Removing or reordering entries would make stored indexes point elsewhere.
    openingCutscenesChanges.push_back(std::move(changes));
    return static_cast<int>(openingCutscenesChanges.size()) - 1;
}

int MissionsChangesInfo::FindOpeningCutscene(int nodeHashCode) const
{
    // The first match wins; -1 means that none has this hash code.
    const auto found = std::ranges::find(openingCutscenesChanges, nodeHashCode, &OpeningCutsceneChangesInfo::nodeHashCode);
    return found == openingCutscenesChanges.end() ? -1 : static_cast<int>(found - openingCutscenesChanges.begin());
}

const MissionChangesInfo* MissionsChangesInfo::Get(int missionId) const
{
    const auto found = dict.find(missionId);
    return found == dict.end() ? nullptr : &found->second;
}

MissionsChangesInfo MissionsChangesInfo::Read(const Data& data)
{
    MissionsChangesInfo info;
    if (!IsMissing(data, "dict"))
        for (const auto& [key, mission] : data["dict"].Members())
        {
            MissionChangesInfo changes;
            // An absent list is kept apart from an empty one: AreAllMissionsBaked accepts a
            // mission without a list, but compares the size of a present one with the mission's
            // stages.
            if (IsMissing(mission, "cutscenesChanges"))
                changes.cutscenesChanges.reset();
            else
                for (const Data& stage : mission["cutscenesChanges"].Items())
                    changes.cutscenesChanges->push_back(ReadCutscene(stage));
            info.AddMission(ParseId(key), std::move(changes));
        }
    // Items are added in the file's order and none is skipped, because the stages refer to them by
    // position.
    if (!IsMissing(data, "openingCutscenesChanges"))
        for (const Data& item : data["openingCutscenesChanges"].Items())
        {
            OpeningCutsceneChangesInfo opening;
            item.ReadIfPresent("nodeHashCode", opening.nodeHashCode);
            if (!IsMissing(item, "requiredMissions"))
                for (const Data& id : item["requiredMissions"].Items())
                    opening.requiredMissions.push_back(id.Int());
            if (!IsMissing(item, "changes"))
                opening.changes = ReadCutscene(item["changes"]);
            info.AddOpeningCutscene(std::move(opening));
        }
    if (!IsMissing(data, "fingerprints"))
        for (const auto& [key, stages] : data["fingerprints"].Members())
        {
            // The entry is made even when its list is empty, and AreAllMissionsBaked then takes
            // the mission as having prints and finds the first stage unmatched.
            auto& prints = info.fingerprints[ParseId(key)];
            for (const Data& print : stages.Items())
                prints.push_back(print.String());
        }
    return info;
}

CutscenesChangesManager& CutscenesChangesManager::instance()
{
    static CutscenesChangesManager manager;
    return manager;
}

void CutscenesChangesManager::InitLoadedChangesIfNeed()
{
    // Only a successful load ends the attempts: after a missing or unreadable file, the next call
    // tries again.
    if (loadedChanges)
        return;
    const auto bundles = AssetBundlesManager::instance();
    const auto text = bundles ? bundles->LoadResource<TextAsset>(Bundles::Data::common(), changesFile) : nullptr;
    if (!text)
        return;
    try
    {
        // Read finishes before the assignment, so an exception leaves loadedChanges empty rather
        // than half filled.
        loadedChanges = MissionsChangesInfo::Read(Data::Parse(text->text, changesFile));
    }
    catch (const std::exception& error)
    {
        // A file that cannot be read bakes nothing: a rewind at the speed Save then replays the cutscenes instantly.
        Logger::LogError(fmt::format("{0} cannot be read: {1}", changesFile, error.what()));
    }
}

void CutscenesChangesManager::RewindToProcessStage(const MissionNode& mission, int stageIndex)
{
    // Nothing is loaded here: without an earlier InitLoadedChangesIfNeed, which
    // AreAllMissionsBaked calls, each stage ends in the error below and the save stays as it was.
    const MissionChangesInfo* changes = loadedChanges ? loadedChanges->Get(mission.GetID()) : nullptr;
    const auto* stages = changes && changes->cutscenesChanges ? &*changes->cutscenesChanges : nullptr;
    // Stages count from 0: a mission with 2 recorded stages accepts 0 and 1.
    if (!stages || stageIndex < 0 || stageIndex >= static_cast<int>(stages->size()))
    {
        Logger::LogError(fmt::format("Не удалось найти {0} в изменениях миссии {1}", stageIndex, mission.GetID()));
        return;
    }
    const auto& stage = (*stages)[static_cast<std::size_t>(stageIndex)];
    ApplyCutsceneChanges(stage);
    // Comes after the stage's own changes, so where both set the same value, the opening
    // cutscene's stays.
    ApplyOpeningCutsceneChanges(stage, loadedChanges->openingCutscenesChanges);
}

void CutscenesChangesManager::RewindToFinish()
{
    auto& save = GameState::saveData();
    // While applying, the methods here mark only single locations; the set and the dictionary are
    // marked once at the end, before the save is started.
    save.locationsSetSaveData().SetChanged();
    save.dictionarySaveData().SetChanged();
    GameState::SaveAsync();
    // Without this, the next rewind would pass over each opening cutscene that this one applied.
    UnsetProcessedFlags();
}

void CutscenesChangesManager::UnsetProcessedFlags()
{
    if (!loadedChanges)
        return;
    for (auto& opening : loadedChanges->openingCutscenesChanges)
        opening.processed = false;
}

bool CutscenesChangesManager::AreAllMissionsBaked(const std::vector<MissionNode*>& missions)
{
    InitLoadedChangesIfNeed();
    if (!loadedChanges)
        return false;
    // One unfit mission fails the whole list, and a null entry counts as unfit. An empty list
    // passes once the file is loaded.
    return std::ranges::all_of(missions, [this](const MissionNode* mission) {
        const MissionChangesInfo* changes = mission ? loadedChanges->Get(mission->GetID()) : nullptr;
        if (!changes)
            return false;
        if (!changes->cutscenesChanges)
            return true;
        // Equal sizes also let the loop below use one index for the mission's stages and the
        // recorded ones.
        if (static_cast<int>(changes->cutscenesChanges->size()) != mission->count())
            return false;
        const auto prints = loadedChanges->fingerprints.find(mission->GetID());
        if (prints == loadedChanges->fingerprints.end())
        {
            // Without the fingerprints of the recording, a stage that plays a cutscene and whose record holds nothing
            // was never played for the file, and an empty record would rebuild none of what the cutscene leaves.
            for (std::size_t stage = 0; stage < mission->stages.size(); ++stage)
                if (mission->stages[stage].cutscenePrefab && IsEmpty((*changes->cutscenesChanges)[stage]))
                    return false;
            return true;
        }
        // A stage recorded from a cutscene that has changed since would rebuild what the cutscene no longer leaves.
        for (std::size_t stage = 0; stage < mission->stages.size(); ++stage)
        {
            const auto& cutscene = mission->stages[stage].cutscenePrefab;
            // Kept by the cutscene's pointer, so a fingerprint is computed once for stages that
            // share a cutscene and for later calls; a stage without a cutscene uses the null key.
            auto known = fingerprintsOfCutscenes.find(cutscene.get());
            if (known == fingerprintsOfCutscenes.end())
                known = fingerprintsOfCutscenes.emplace(cutscene.get(), CutscenesChangesRecorder::FingerprintOf(cutscene)).first;
            // A recording with fewer prints than stages fails too: with 2 prints, stage 2 has
            // nothing to match.
            if (stage >= prints->second.size() || prints->second[stage] != known->second)
            {
                Logger::LogError(fmt::format("The baked changes of the stage {0} of the mission {1} were recorded from "
                                             "another cutscene; record them again",
                                             stage, mission->GetID()));
                return false;
            }
        }
        return true;
    });
}

// A part that is absent leaves its side of the save untouched. The indexes of opening cutscenes
// are not followed here, so applying an opening cutscene does not lead on to others.
void CutscenesChangesManager::ApplyCutsceneChanges(const CutsceneChangesInfo& changes)
{
    if (changes.locationsChanges)
        ApplyLocationsChanges(*changes.locationsChanges);
    if (changes.dictionaryChanges)
        ApplyDictionariesChanges(*changes.dictionaryChanges);
    if (changes.characters)
        ApplyCharactersChanges(*changes.characters);
    if (changes.player)
        ApplyPlayerChanges(*changes.player);
}

void CutscenesChangesManager::ApplyOpeningCutsceneChanges(const CutsceneChangesInfo& changes,
                                                          std::vector<OpeningCutsceneChangesInfo>& all)
{
    if (!changes.openingCutscenesChangesIndexes)
        return;
    const auto& missions = GameState::saveData().missionsSaveData();
    for (const int index : *changes.openingCutscenesChangesIndexes)
    {
        // An index that points to no entry is passed over without a log line.
        if (index < 0 || index >= static_cast<int>(all.size()))
            continue;
        auto& opening = all[static_cast<std::size_t>(index)];
        // Several stages may name the same opening cutscene; the first that can apply it does so,
        // and the others skip it.
        if (opening.processed)
            continue;
        // An unmet requirement leaves the flag unset, so a later stage that names the same entry
        // can still apply it once the missions are completed. An empty list of requirements is met
        // at once.
        if (!std::ranges::all_of(opening.requiredMissions, [&](int id) { return missions.IsMissionCompleted(id); }))
            continue;
        ApplyCutsceneChanges(opening.changes);
        opening.processed = true;
    }
}

void CutscenesChangesManager::ApplyLocationsChanges(const std::vector<LocationSaveDataChangesItem>& changes)
{
    auto& set = GameState::saveData().locationsSetSaveData();
    for (const auto& item : changes)
    {
        // An area already in the save keeps its own firstRUN; the recorded value is used only for
        // a new one.
        LocationSaveData* location = set.Find(item.name);
        if (!location)
        {
            LocationSaveData added;
            added.name = item.name;
            added.firstRUN = item.firstRUN;
            location = &set.Add(std::move(added));
        }
        if (item.sceneObjectsList)
            for (const auto& object : *item.sceneObjectsList)
                object.ApplyDiff(FindOrAdd(location->sceneObjectsList, object), true);
        // Marked even when the item lists no objects, so a record that was only just made is
        // marked as well.
        location->SetChanged();
    }
}

void CutscenesChangesManager::ApplyDictionariesChanges(const DictionarySaveDataChangesItem& changes)
{
    changes.ApplyDiff(GameState::saveData().dictionarySaveData());
}

void CutscenesChangesManager::ApplyCharactersChanges(
    const std::vector<DictionaryDiffItem<std::string, CharacterOrObjectChangesItem>>& changes)
{
    auto& characters = GameState::saveData().locationsSetSaveData().characters;
    for (const auto& item : changes)
    {
        if (item.diffType == DictionaryDiffType::Deleted)
        {
            // The key is compared with the name alone, so every record of that name goes, whatever
            // its id.
            std::erase_if(characters, [&](const CharacterOrObject& record) { return record.name == item.key; });
            continue;
        }
        // Tested only after Deleted, since a deletion needs no value. A nameless item is logged
        // and skipped, and the rest are still applied.
        if (!item.value.name)
        {
            Logger::LogError("value is null");
            continue;
        }
        item.value.ApplyDiff(FindOrAdd(characters, item.value), false);
    }
}

void CutscenesChangesManager::ApplyPlayerChanges(const CharacterOrObjectChangesItem& changes)
{
    // The save holds a single player record, so there is none to look up or make.
    changes.ApplyDiff(GameState::saveData().locationsSetSaveData().player, false);
}

}
