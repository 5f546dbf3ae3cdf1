/*
 * Applies the fixes that change the loaded save in place or hand the work to GameState and
 * SavesBackupManager. The three kinds that edit saved objects share one Run: it checks the
 * preconditions, raises the save's loaded flag, calls the kind's EditItems and saves when that
 * returns true. EditItems looks its records up through the static helpers of SaveFix and marks the
 * location it touched as changed. The remaining kinds have a Run of their own. The Describe
 * functions bind the members to named fields.
 */
#include "state/fixes/SaveFixKinds.h"

#include "core/log/Logger.h"
#include "core/util/StringFunctions.h"
#include "engine/describe/Description.h"
#include "objects/CharacterOrObject.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/files/SavesBackupManager.h"
#include "state/records/SaveData.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

namespace game
{

namespace
{

/// Every match of the pattern in the text, as the number of its first group.
std::vector<int> MissionIdsIn(const std::string& text, const std::regex& pattern)
{
    // The pattern is searched for anywhere in the text, so "old_mission_12" yields 12 just as
    // "mission_12" does. Digits that ParseNumber cannot turn into an int are passed over.
    std::vector<int> ids;
    // The iterator keeps pointers into the text and to the pattern, so both must outlive the loop.
    // A default-made iterator marks the end.
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match)
        if (const auto id = StringFunctions::ParseNumber<int>((*match)[1].str()))
            ids.push_back(*id);
    return ids;
}

void SaveTheFix()
{
    GameState::SaveSync(false, true);
}

}

// The quoted names are separate from the members' names: renaming a member need not change the
// name it is described under.
void SaveFixChangeIdleItem::Describe(Description<SaveFixChangeIdleItem>& d)
{
    d.Field("map", &SaveFixChangeIdleItem::map);
    d.Field("objectName", &SaveFixChangeIdleItem::objectName);
    d.Field("createIfNotExists", &SaveFixChangeIdleItem::createIfNotExists);
    d.Field("fromIdle", &SaveFixChangeIdleItem::fromIdle);
    d.Field("toIdle", &SaveFixChangeIdleItem::toIdle);
}

void SaveFixChangeNameItem::Describe(Description<SaveFixChangeNameItem>& d)
{
    d.Field("map", &SaveFixChangeNameItem::map);
    d.Field("fromName", &SaveFixChangeNameItem::fromName);
    d.Field("toName", &SaveFixChangeNameItem::toName);
    d.Field("andById", &SaveFixChangeNameItem::andById);
    d.Field("fromId", &SaveFixChangeNameItem::fromId);
    d.Field("changeId", &SaveFixChangeNameItem::changeId);
    d.Field("toId", &SaveFixChangeNameItem::toId);
}

void SaveFixSetDisactivatedItem::Describe(Description<SaveFixSetDisactivatedItem>& d)
{
    d.Field("map", &SaveFixSetDisactivatedItem::map);
    d.Field("objectName", &SaveFixSetDisactivatedItem::objectName);
    d.Field("neededIdle", &SaveFixSetDisactivatedItem::neededIdle);
    d.Field("isDisactivated", &SaveFixSetDisactivatedItem::isDisactivated);
}

void SaveFixObjectEdit::Describe(Description<SaveFixObjectEdit>& d)
{
    // Kinds that derive from this one inherit its description, and through it the fields of
    // SaveFix as well.
    d.Inherit<SaveFix>();
    d.Field("missionToComplete", &SaveFixObjectEdit::missionToComplete);
}

Routine SaveFixObjectEdit::Run()
{
    // Both early returns come before the loaded flag is touched, so a fix that has nothing to work
    // on leaves it as it was.
    auto& save = GameState::saveData();
    if (save.locationsSetSaveData().locationSaveDataList.empty())
        co_return;
    // An id of -1 counts as no mission, the same as an absent holder. With id 40 the edit waits on
    // mission 40 being completed; with -1 it goes ahead at once.
    if (missionToComplete && missionToComplete->missionId != -1 &&
        !save.missionsSaveData().IsMissionCompleted(missionToComplete->missionId))
        co_return;
    // The flag stays raised through both the edit and the save, and the old value is kept for the
    // last line.
    const bool wasLoaded = std::exchange(GameState::saveIsLoaded, true);
    // The result tells whether there were items, not whether one of them matched, so a list whose
    // items were all skipped is still saved.
    if (EditItems())
    {
        // The set of locations has a changed flag of its own, beside the one that EditItems sets
        // on a single location.
        save.locationsSetSaveData().SetChanged();
        SaveTheFix();
    }
    // The rename kind answers false here, so after it the flag is down even if it was up before.
    GameState::saveIsLoaded = restoresLoadedFlag() && wasLoaded;
}

void SaveFixChangeIdle::Describe(Description<SaveFixChangeIdle>& d)
{
    d.Inherit<SaveFixObjectEdit>();
    d.Field("items", &SaveFixChangeIdle::items);
}

bool SaveFixChangeIdle::EditItems()
{
    for (const auto& item : items)
    {
        // The last argument is a fixed true: the item's own createIfNotExists is not consulted.
        CharacterOrObject* object = TryGetObjectFromLocation(item.map, item.objectName, std::nullopt, true);
        if (!object)
            continue;
        // A record that the lookup has just made is tested too. With fromIdle "sit", an object
        // whose idle is "stand" keeps it.
        if (!item.fromIdle.empty() && object->Get(CharacterOrObject::idle) != item.fromIdle)
            continue;
        object->SetString(CharacterOrObject::idle.text, item.toIdle);
        TryGetLocationData(item.map)->SetChanged();
    }
    return !items.empty();
}

void SaveFixChangeName::Describe(Description<SaveFixChangeName>& d)
{
    d.Inherit<SaveFixObjectEdit>();
    d.Field("items", &SaveFixChangeName::items);
}

bool SaveFixChangeName::EditItems()
{
    // Items apply in order, and later ones see earlier renames: if the map has an "a" and no "b",
    // the items a to b and then b to c leave it named "c".
    for (const auto& item : items)
    {
        if (item.fromName.empty() || item.toName.empty())
            continue;
        // Without andById the lookup goes by name alone, and fromId is ignored.
        const auto id = item.andById ? std::optional(item.fromId) : std::nullopt;
        // Unlike the other two object edits, this one makes no missing record, as there would be
        // nothing to rename.
        CharacterOrObject* object = TryGetObjectFromLocation(item.map, item.fromName, id, false);
        if (!object)
            continue;
        // Name and id are written straight into the record, so the location has to be marked by
        // hand below.
        object->name = item.toName;
        if (item.changeId)
            object->id = item.toId;
        TryGetLocationData(item.map)->SetChanged();
    }
    return !items.empty();
}

void SaveFixSetDisactivated::Describe(Description<SaveFixSetDisactivated>& d)
{
    d.Inherit<SaveFixObjectEdit>();
    d.Field("items", &SaveFixSetDisactivated::items);
}

bool SaveFixSetDisactivated::EditItems()
{
    for (const auto& item : items)
    {
        CharacterOrObject* object = TryGetObjectFromLocation(item.map, item.objectName, std::nullopt, true);
        if (!object)
            continue;
        // An empty neededIdle matches nothing here, whereas an empty fromIdle in the idle fix
        // matches everything.
        if (!item.neededIdle.empty() && object->Get(CharacterOrObject::idle) == item.neededIdle)
            object->SetBool(CharacterOrObject::isDisactivated.text, item.isDisactivated);
        // The lookup may have made the record, so the location is marked even when the idle did
        // not match.
        TryGetLocationData(item.map)->SetChanged();
    }
    return !items.empty();
}

void SaveFixMigrateToSeparateMissions::Describe(Description<SaveFixMigrateToSeparateMissions>& d)
{
    d.Inherit<SaveFix>();
}

Routine SaveFixMigrateToSeparateMissions::Run()
{
    GameState::saveIsLoaded = true;
    auto& save = GameState::saveData();
    auto& missions = save.missionsSaveData();
    // The closing $ keeps "mission_7_count" from counting as a completed mission 7. Case is
    // ignored in both patterns.
    const std::regex completed("mission_(\\d+)$", std::regex::icase);
    const std::regex stage("mission_(\\d+)_count", std::regex::icase);
    // A true "mission_12" adds 12 to the completed missions; a false one is ignored. The old
    // variables are read and left in place.
    for (const auto& [name, value] : save.dictionarySaveData().globalVaribles)
        if (value)
            for (const int id : MissionIdsIn(name, completed))
                missions.AddCompleted(id);
    // A "mission_7_count" of 3 makes 3 the current stage of mission 7.
    for (const auto& [name, value] : save.dictionarySaveData().globalIntVaribles)
        for (const int id : MissionIdsIn(name, stage))
            missions.SetCurrentStage(id, value);
    missions.SetChanged();
    SaveTheFix();
    // The flag is cleared whatever it was before, unlike in the object edits that restore it.
    GameState::saveIsLoaded = false;
    co_return;
}

void SaveFixResetMissions::Describe(Description<SaveFixResetMissions>& d)
{
    d.Inherit<SaveFix>();
}

Routine SaveFixResetMissions::Run()
{
    GameState::ResetMissions(true);
    co_return;
}

void SaveFixRestoreBackup::Describe(Description<SaveFixRestoreBackup>& d)
{
    d.Inherit<SaveFix>();
    d.Field("BuildVersion", &SaveFixRestoreBackup::BuildVersion);
    d.Field("BuildNumber", &SaveFixRestoreBackup::BuildNumber);
}

Routine SaveFixRestoreBackup::Run()
{
    SavesBackupManager::RestoreSavesBackup(BuildVersion, BuildNumber);
    GameState::SaveSync(true, true);
    co_return;
}

void SaveFixSendBackup::Describe(Description<SaveFixSendBackup>& d)
{
    d.Inherit<SaveFix>();
    d.Field("BuildVersion", &SaveFixSendBackup::BuildVersion);
    d.Field("BuildNumber", &SaveFixSendBackup::BuildNumber);
}

Routine SaveFixSendBackup::Run()
{
    SavesBackupManager::SendBackupToFtp(BuildVersion, BuildNumber);
    co_return;
}

void SaveFixRestoreLocation::Describe(Description<SaveFixRestoreLocation>& d)
{
    d.Inherit<SaveFix>();
}

Routine SaveFixRestoreLocation::Run()
{
    // Nothing is rebuilt here. SaveFixResetOffice reads the same flag and leaves out its own
    // rebuild when it is set.
    GameState::needToRewind = true;
    co_return;
}

void SaveFixSetSpecificValues::Describe(Description<SaveFixSetSpecificValues>& d)
{
    d.Inherit<SaveFix>();
    d.Field("newCrystalsCount", &SaveFixSetSpecificValues::newCrystalsCount);
    d.Field("newCurrentLevel", &SaveFixSetSpecificValues::newCurrentLevel);
    d.Field("ignoreIfMoreOrEquals", &SaveFixSetSpecificValues::ignoreIfMoreOrEquals);
}

Routine SaveFixSetSpecificValues::Run()
{
    auto& playing = PlayingData::instance();
    // Crystals and level are judged separately. With newCrystalsCount 50 and a player who has 80,
    // the flag keeps 80; without it the player drops to 50. A field the content leaves out is
    // still applied without the flag, as its default 0.
    if (!ignoreIfMoreOrEquals || playing.crystals() < newCrystalsCount)
        GameState::SetVariable(newCrystalsCount, TypesOfVariable::Crystal);
    if (!ignoreIfMoreOrEquals || playing.currentLevel() < newCurrentLevel)
        playing.SetCurrentLevel(newCurrentLevel, false);
    SaveTheFix();
    co_return;
}

void SaveFixUpdateIds::Describe(Description<SaveFixUpdateIds>& d)
{
    d.Inherit<SaveFix>();
    d.Field("OldToNewMissionIds", &SaveFixUpdateIds::OldToNewMissionIds);
}

Routine SaveFixUpdateIds::Run()
{
    // The throw reaches the manager, which reports it and does not record the fix. The co_return
    // is never reached, but it makes this function a coroutine like the other Run methods.
    throw std::logic_error("SaveFixUpdateIds has no action");
    co_return;
}

}

// The item structs are registered beside the fixes that hold them. SaveFixObjectEdit is abstract
// and has no entry.
template class engine::Registered<game::SaveFixChangeIdleItem>;
template class engine::Registered<game::SaveFixChangeNameItem>;
template class engine::Registered<game::SaveFixSetDisactivatedItem>;
template class engine::Registered<game::SaveFixChangeIdle>;
template class engine::Registered<game::SaveFixChangeName>;
template class engine::Registered<game::SaveFixSetDisactivated>;
template class engine::Registered<game::SaveFixMigrateToSeparateMissions>;
template class engine::Registered<game::SaveFixResetMissions>;
template class engine::Registered<game::SaveFixRestoreBackup>;
template class engine::Registered<game::SaveFixSendBackup>;
template class engine::Registered<game::SaveFixRestoreLocation>;
template class engine::Registered<game::SaveFixSetSpecificValues>;
template class engine::Registered<game::SaveFixUpdateIds>;
