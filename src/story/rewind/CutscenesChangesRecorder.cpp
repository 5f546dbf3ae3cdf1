/*
 * Turns a run through the story into the JSON of what its stages changed in the save.
 * StageStarting snapshots the save as a stage begins, and the same snapshot closes the stage
 * before: RecordPending files the Difference of the two under mission and stage index. Start must
 * come before the first stage to be recorded; Finish closes the last one, adds entries for
 * unplayed missions and fingerprints the stages' cutscenes. MissionsChangesInfo::Write makes the
 * text, and ShippedChanges, registered as a derived file during static initialization, passes on a
 * recorded text or an empty record.
 */
#include "story/rewind/CutscenesChangesRecorder.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DerivedFiles.h"
#include "engine/describe/Data.h"
#include "engine/describe/Template.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "map/LocationMapController.h"
#include "state/GameState.h"
#include "state/files/SaveSerializers.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game
{
namespace
{

// A full record lists only the keys that are still there, so the lost ones have to be taken over
// from the diff. The list is created only on the first deletion; without one, `whole` stays as it
// was.
template <class Key, class Value>
void AppendDeletions(DictionaryDiffList<Key, Value>& whole, const DictionaryDiffList<Key, Value>& diff)
{
    if (!diff)
        return;
    for (const auto& item : *diff)
        if (item.diffType == DictionaryDiffType::Deleted)
        {
            if (!whole)
                whole.emplace();
            whole->push_back(item);
        }
}

/// The record as it now stands, with the keys it lost; none when it did not change.
std::optional<CharacterOrObjectChangesItem> ChangeOf(const CharacterOrObject* before, const CharacterOrObject& after)
{
    if (!before)
        return CharacterOrObjectChangesItem::CreateFull(after);
    const auto diff = CharacterOrObjectChangesItem::CreateDiff(*before, after, true);
    if (!diff)
        return std::nullopt;
    // With {a:1, b:2} before and {a:1, c:3} after, the result holds a and c in full plus a
    // deletion of b.
    auto whole = CharacterOrObjectChangesItem::CreateFull(after);
    AppendDeletions(whole.globalVariables, diff->globalVariables);
    AppendDeletions(whole.globalIntVariables, diff->globalIntVariables);
    AppendDeletions(whole.globalStringVariables, diff->globalStringVariables);
    AppendDeletions(whole.globalFloatVariables, diff->globalFloatVariables);
    return whole;
}

// Name and id must both match, and the first match wins. The pointer goes into `records`, so it
// holds only while that vector is unchanged; null makes ChangeOf treat the record as new.
const CharacterOrObject* FindRecord(const std::vector<CharacterOrObject>& records, const CharacterOrObject& like)
{
    const auto found = std::ranges::find_if(
        records, [&](const CharacterOrObject& record) { return record.name == like.name && record.id == like.id; });
    return found == records.end() ? nullptr : &*found;
}

// Turns the serializer's text back into a tree, so that it nests as an object instead of a quoted
// string.
nlohmann::json Parsed(const std::string& text)
{
    return nlohmann::json::parse(text);
}

// A missing part leaves out its key, which keeps it distinct from a part that is there but empty.
nlohmann::json CutsceneJson(const CutsceneChangesInfo& changes)
{
    nlohmann::json json = nlohmann::json::object();
    if (changes.locationsChanges)
    {
        auto& list = json["locationsChanges"] = nlohmann::json::array();
        for (const auto& item : *changes.locationsChanges)
            list.push_back(Parsed(SaveJson::Write(item)));
    }
    if (changes.dictionaryChanges)
        json["dictionaryChanges"] = Parsed(SaveJson::Write(*changes.dictionaryChanges));
    if (changes.characters)
    {
        auto& list = json["characters"] = nlohmann::json::array();
        // The diff type is written as its number, so the enum's values are part of the file
        // format. A deletion made by Difference carries an empty value, which has no name and is
        // written as null.
        for (const auto& item : *changes.characters)
            list.push_back({{"diffType", static_cast<int>(item.diffType)},
                            {"key", item.key},
                            {"value", item.value.name ? Parsed(SaveJson::Write(item.value)) : nlohmann::json()}});
    }
    if (changes.player)
        json["player"] = Parsed(SaveJson::Write(*changes.player));
    if (changes.openingCutscenesChangesIndexes)
        json["openingCutscenesChangesIndexes"] = *changes.openingCutscenesChangesIndexes;
    return json;
}

// "scenes/Intro.part.json" gives "Intro": the cut is at the first dot, not the last. Without a
// slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken.
std::string StemOf(const std::string& path)
{
    const std::string file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.find('.'));
}

/// The file that a rewind at the speed Save reads is recorded by the build from the built bundles (`playtest bake`, run
/// by the content's build step into the data folder), which then packs it into "common". Until the first recording, or
/// without one, "common" ships a file in which nothing is baked, so that such a rewind plays the cutscenes instantly.
std::string ShippedChanges()
{
    const auto recorded = Files::Read(Application::dataPath() / CutscenesChangesRecorder::recordingInDataFolder);
    if (!recorded)
        return MissionsChangesInfo().Write();
    // A recording that the game could not read would bake nothing without a word.
    MissionsChangesInfo::Read(Data::Parse(*recorded, "CutscenesChangesMap.json"));
    return *recorded;
}

const bool registered = [] {
    DerivedFiles::Add({"common", "CutscenesChangesMap.json", ShippedChanges});
    return true;
}();

/// The 64-bit FNV-1a hash, which stays the same from build to build.
void Mix(std::uint64_t& hash, std::string_view bytes)
{
    // The bytes are unsigned so that values from 128 up do not sign-extend into the high bits. The
    // multiplication wraps modulo 2^64, as the hash intends.
    for (const unsigned char c : bytes)
        hash = (hash ^ c) * 1099511628211ULL;
}

}

// Writes the live state into the save before copying from it, so a capture also alters the game's
// save data. The copies are independent of what the game does later.
CutscenesChangesRecorder::SaveState CutscenesChangesRecorder::SaveState::Capture()
{
    GameState::SaveLocationData();
    // Every area on the map, whether anything has marked it or not, so that a change shows against what it replaced.
    for (const auto& [name, area] : LocationMapController::partMaps)
        GameState::SaveLocation(name);
    const auto& set = GameState::saveData().locationsSetSaveData();
    SaveState state;
    state.dictionary = GameState::saveData().dictionarySaveData();
    state.player = set.player;
    state.characters = set.characters;
    for (const auto& location : set.locationSaveDataList)
        state.locations.emplace_back(location.name, location.sceneObjectsList);
    return state;
}

CutsceneChangesInfo CutscenesChangesRecorder::Difference(const SaveState& before, const SaveState& after)
{
    CutsceneChangesInfo changes;
    for (const auto& [name, objects] : after.locations)
    {
        const auto earlier = std::ranges::find(before.locations, name, &decltype(before.locations)::value_type::first);
        // Stands in for an area with no earlier snapshot, so that its objects all come out as new.
        // Being static and const, it lets `was` bind to either vector without a copy.
        static const std::vector<CharacterOrObject> none;
        const auto& was = earlier == before.locations.end() ? none : earlier->second;
        LocationSaveDataChangesItem location{.name = name, .firstRUN = false, .sceneObjectsList = std::nullopt};
        for (const auto& object : objects)
            if (auto change = ChangeOf(FindRecord(was, object), object))
                location.AddItem(std::move(*change));
        // The list is still missing when no object changed, and such an area is left out.
        if (location.sceneObjectsList)
            changes.AddLocation(std::move(location));
    }

    changes.dictionaryChanges = DictionarySaveDataChangesItem::CreateDiff(before.dictionary, after.dictionary, true);

    for (const auto& character : after.characters)
        if (auto change = ChangeOf(FindRecord(before.characters, character), character))
            changes.AddCharacter(character.name.value_or(""), std::move(*change));
    // Deletions go by name alone, unlike the matching above. If two records named "Anna" shrink to
    // one, nothing is deleted; if both go, `gone` takes the name once and one deletion is written.
    std::vector<std::string> gone;
    for (const auto& character : before.characters)
    {
        const std::string name = character.name.value_or("");
        const bool stays = std::ranges::any_of(after.characters, [&](const auto& record) { return record.name == name; });
        if (!stays && std::ranges::find(gone, name) == gone.end())
            gone.push_back(name);
    }
    for (auto& name : gone)
    {
        if (!changes.characters)
            changes.characters.emplace();
        changes.characters->push_back({DictionaryDiffType::Deleted, std::move(name), {}});
    }

    // The diff here only tells whether the player changed; what is stored is the whole record from
    // ChangeOf.
    if (const auto player = CharacterOrObjectChangesItem::CreateDiff(before.player, after.player, true))
        changes.player = ChangeOf(&before.player, after.player);
    return changes;
}

std::string CutscenesChangesRecorder::FingerprintOf(const AssetRef<Template>& cutscene)
{
    if (!cutscene)
        return {};
    for (const auto& pack : Assets::OpenPacks())
    {
        if (!pack || !pack->Files())
            continue;
        const auto names = pack->Names(Template::suffix);
        // The cheap name test comes first, so only templates with the right stem are loaded.
        // Comparing the pointers then settles that this pack holds this very template and not a
        // namesake.
        const bool holds = std::ranges::any_of(names, [&](const std::string& name) {
            return StemOf(name) == cutscene->name && pack->Load<Template>(name).get() == cutscene.get();
        });
        if (!holds)
            continue;
        std::vector<std::string> files;
        // For "Intro" this takes files with the stem "Intro" or "Intro_walk", but not "Intro2".
        for (const std::string& path : pack->Files()->List())
            if (const std::string stem = StemOf(path); stem == cutscene->name || stem.starts_with(cutscene->name + "_"))
                files.push_back(path);
        // The hash depends on the order of its input, so the files are sorted to make it
        // independent of how the pack lists them. The path is mixed in too, so a renamed file
        // changes the result.
        std::ranges::sort(files);
        std::uint64_t hash = 14695981039346656037ULL;
        for (const std::string& path : files)
        {
            Mix(hash, path);
            Mix(hash, pack->Files()->Read(path));
        }
        return fmt::format("{:016x}", hash);
    }
    return {};
}

// The callback holds `this` and must not outlive the recorder. The flag keeps a recorder that is
// not listening from clearing a listener set by someone else.
CutscenesChangesRecorder::~CutscenesChangesRecorder()
{
    if (listening)
        LuaController::stageStarting = nullptr;
}

// There is a single listener slot, so this replaces whatever was in it. The recorder must stay at
// the same address while it listens.
void CutscenesChangesRecorder::Start()
{
    listening = true;
    LuaController::stageStarting = [this](const MissionNode& mission, int stageIndex) { StageStarting(mission, stageIndex); };
}

void CutscenesChangesRecorder::StageStarting(const MissionNode& mission, int stageIndex)
{
    SaveState now = SaveState::Capture();
    // Must run before `pending` is overwritten and before `now` is moved from. At the very first
    // stage nothing is pending, so nothing is recorded.
    RecordPending(now);
    pending = Pending{mission.GetID(), stageIndex, mission.count(), std::move(now)};
}

void CutscenesChangesRecorder::RecordPending(const SaveState& now)
{
    if (!pending)
        return;
    auto& stages = record.dict[pending->missionId].cutscenesChanges;
    if (!stages)
        stages.emplace();
    // The list grows to the mission's stage count and never shrinks, so unplayed stages keep empty
    // changes. With 3 stages and index 1, entries 0 and 2 stay empty. An index outside the list is
    // dropped, and a stage played again overwrites its entry.
    if (static_cast<int>(stages->size()) < pending->stageCount)
        stages->resize(static_cast<std::size_t>(pending->stageCount));
    if (pending->stageIndex >= 0 && pending->stageIndex < static_cast<int>(stages->size()))
        (*stages)[static_cast<std::size_t>(pending->stageIndex)] = Difference(pending->before, now);
    pending.reset();
}

MissionsChangesInfo CutscenesChangesRecorder::Finish()
{
    if (listening)
        LuaController::stageStarting = nullptr;
    listening = false;
    RecordPending(SaveState::Capture());
    for (const auto& chapter : MissionList::GetAllChapters())
        for (const Day& day : chapter->days)
            for (const auto& mission : day.GetMissionNodes())
            {
                // Played missions keep their lists; the others get an entry whose list is missing
                // rather than empty.
                if (!record.ContainsMission(mission->GetID()))
                    record.AddMission(mission->GetID(), MissionChangesInfo{.cutscenesChanges = std::nullopt});
                auto& prints = record.fingerprints[mission->GetID()];
                prints.clear();
                // One print per stage, in stage order, so indexes match the stages; a stage
                // without a cutscene holds its place with an empty string.
                for (const auto& stage : mission->stages)
                    prints.push_back(FingerprintOf(stage.cutscenePrefab));
            }
    // Moves the record out, so Finish is good for one call per recorder.
    return std::move(record);
}

// JSON keys are strings, so mission ids are written as text. `processed` is left out because it is
// state of a running rewind. An empty record still has all three members, each empty.
std::string MissionsChangesInfo::Write() const
{
    nlohmann::json missions = nlohmann::json::object();
    for (const auto& [id, mission] : dict)
    {
        nlohmann::json entry = nlohmann::json::object();
        if (mission.cutscenesChanges)
        {
            auto& stages = entry["cutscenesChanges"] = nlohmann::json::array();
            for (const auto& stage : *mission.cutscenesChanges)
                stages.push_back(CutsceneJson(stage));
        }
        missions[std::to_string(id)] = std::move(entry);
    }
    nlohmann::json openings = nlohmann::json::array();
    for (const auto& opening : openingCutscenesChanges)
        openings.push_back({{"nodeHashCode", opening.nodeHashCode},
                            {"requiredMissions", opening.requiredMissions},
                            {"changes", CutsceneJson(opening.changes)}});
    nlohmann::json prints = nlohmann::json::object();
    for (const auto& [id, stages] : fingerprints)
        prints[std::to_string(id)] = stages;
    return nlohmann::json{{"dict", missions}, {"openingCutscenesChanges", openings}, {"fingerprints", prints}}.dump(1) + "\n";
}

}
