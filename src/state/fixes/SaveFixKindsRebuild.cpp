/*
 * Runs the fixes that reach beyond single save records: converting the bundle list on disk,
 * replacing the office chapter and giving back a purchased variant. The office fix is the largest.
 * Its Run strips the old missions and the office's location from the save, then passes control to
 * one of two handlers, depending on whether the old chapter was finished, and saves after either.
 * Both handlers rebuild the maps through the same helper, unless GameState::needToRewind is
 * already set.
 */
#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/bundles/BundlesListSerializer.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "characters/director/StageDirector.h"
#include "core/log/Logger.h"
#include "engine/describe/Description.h"
#include "events/GameEvent.h"
#include "events/TransitEventManager.h"
#include "events/TypesOfEvents.h"
#include "map/LocationMapController.h"
#include "objects/variants/ChangingVariants.h"
#include "shop/offers/SpecialOffer.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/fixes/SaveFixKinds.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "state/restore/LocationsDataRestore.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/runner/RewindSettings.h"
#include "story/script/ActionScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace game
{
namespace
{

// Gives null for an absent holder and for the id -1, so callers must be ready to pass a null
// mission on.
MissionNodePtr FindMission(const std::optional<MissionNodeIdHolder>& holder)
{
    return holder && holder->missionId != -1 ? MissionList::GetMission(holder->missionId, nullptr, true) : nullptr;
}

/// Rebuilds the maps from the story between two missions, under the rebuild's cover, with these settings.
Routine RebuildLocations(MissionNodePtr startMission, MissionNodePtr endMission, std::shared_ptr<RewindSettings> settings)
{
    // This coroutine holds the restore object until the awaited work ends. The missions and
    // settings are taken by value, and the callback copies them again, so neither depends on the
    // caller's variables.
    const auto restore = std::make_shared<LocationsDataRestore>(LoadingController::currentLoader);
    co_await restore->Restore(
        [startMission, endMission, settings](std::shared_ptr<LocationsRestoreStatus> status) {
            return LocationsDataRestore::RestoreToMission(startMission, endMission, std::move(status), settings);
        },
        true, true);
}

// The finished office passes true, with its last mission as the end; the partly played one passes
// false, as it must stop short of the new office's first mission.
std::shared_ptr<RewindSettings> OfficeRewindSettings(bool includeMission)
{
    auto settings = std::make_shared<RewindSettings>();
    settings->behaviour = StagesPlayBehaviour::PlayCompletedStages;
    settings->includeMission = includeMission;
    return settings;
}

}

void SaveFixConvertBundlesXmlToJson::Describe(Description<SaveFixConvertBundlesXmlToJson>& d)
{
    d.Inherit<SaveFix>();
}

Routine SaveFixConvertBundlesXmlToJson::Run()
{
    const auto folder = AssetBundlesLoader::GetLocalBundlesListDirectoryFullPath();
    const auto xml = folder / BinaryXmlBundlesListSerializer::fileName;
    // With an error code these calls report trouble instead of throwing. A failed existence check
    // reads as false, and a failed removal at the end goes unnoticed.
    std::error_code error;
    if (!std::filesystem::exists(xml, error))
        co_return;
    // An existing JSON list wins: it is not overwritten, and the old file is simply removed.
    if (const auto json = folder / JsonBundlesListSerializer::fileName; !std::filesystem::exists(json, error))
    {
        // An unreadable old list leads to a warning and is then removed too; a failed write is the
        // case that keeps it.
        if (const auto list = BinaryXmlBundlesListSerializer().DeserializeFile(xml))
        {
            try
            {
                JsonBundlesListSerializer().Serialize(*list, json);
            }
            catch (const std::exception& problem)
            {
                // The old list stays for the next start to try again.
                Logger::LogError(fmt::format("The bundle list could not be written: {}", problem.what()));
                co_return;
            }
        }
        else
            Logger::LogWarning("The old bundle list could not be read; the bundles are listed anew");
    }
    std::filesystem::remove(xml, error);
}

void SaveFixResetOffice::Describe(Description<SaveFixResetOffice>& d)
{
    d.Inherit<SaveFix>();
    d.Field("requiredCrystalsToOffice", &SaveFixResetOffice::requiredCrystalsToOffice);
    d.Field("newOfficeFirstMission", &SaveFixResetOffice::newOfficeFirstMission);
    d.Field("newOfficeLastMission", &SaveFixResetOffice::newOfficeLastMission);
    d.Field("newOfficeDays", &SaveFixResetOffice::newOfficeDays);
    d.Field("oldOfficeFirstMissionId", &SaveFixResetOffice::oldOfficeFirstMissionId);
    d.Field("oldOfficeLastMissionId", &SaveFixResetOffice::oldOfficeLastMissionId);
    d.Field("oldOfficeMissionIds", &SaveFixResetOffice::oldOfficeMissionIds);
    d.Field("oldOfficeCharactersToDelete", &SaveFixResetOffice::oldOfficeCharactersToDelete);
}

Routine SaveFixResetOffice::Run()
{
    GameState::saveIsLoaded = true;
    auto& save = GameState::saveData();
    auto& missions = save.missionsSaveData();
    // Both answers must be taken before the loop below removes the old ids, or a finished office
    // would look as if it had never been started.
    const bool firstDone = missions.IsMissionCompleted(oldOfficeFirstMissionId);
    const bool lastDone = missions.IsMissionCompleted(oldOfficeLastMissionId);
    // A player who never completed the old first mission has nothing to replace.
    if (!firstDone)
        co_return;
    // Remove stands first in the condition so that it runs for all the old ids. A failed removal
    // is logged for a finished office alone, since in a partly played one some missions are
    // naturally not there.
    for (const int id : oldOfficeMissionIds)
        if (!missions.Remove(id) && lastDone)
            Logger::LogError(fmt::format("Не удалось удалить missionId {0}, хотя офис завершен!", id));
    missions.SetChanged();
    // Dropping the office's record keeps the old chapter's objects out of the rebuilt one.
    save.locationsSetSaveData().locationSaveDataList.remove_if(
        [](const LocationSaveData& location) { return location.name == OfficeMapName; });
    const auto firstMission = FindMission(newOfficeFirstMission);
    if (lastDone)
        co_await HandleCompletedOffice(firstMission);
    else
        co_await HandlePartiallyCompletedOffice(firstMission);
    // Saving waits for the handler, so that the missions, characters and crystals it changes are
    // included.
    GameState::SaveSync(false, true);
}

Routine SaveFixResetOffice::HandleCompletedOffice(MissionNodePtr firstMission)
{
    auto& locations = GameState::saveData().locationsSetSaveData();
    // Records start out marked as changed when made or read. Clearing the mark on the other maps
    // leaves them out of what this fix asks to be written again.
    for (auto& location : locations.locationSaveDataList)
        if (location.name != OfficeMapName)
            location.UndoChanged();
    for (const auto& name : oldOfficeCharactersToDelete)
    {
        // The character leaves the running story, if there is a Lua controller, and in either case
        // the saved records, where all entries of that name go.
        if (Controllers::lua)
        {
            ActionScript action;
            action.name = name;
            action.boolValue = true;
            Controllers::lua->CharacterDelete(action, LuaController::mainStreamId);
        }
        std::erase_if(locations.characters, [&name](const CharacterOrObject& record) { return record.name == name; });
    }
    auto& missions = GameState::saveData().missionsSaveData();
    // The new missions have to count as completed before the rebuild, because its settings ask for
    // completed stages to be played. Days holding {301, 302} and {303} add all three ids.
    for (const auto& day : newOfficeDays)
        for (const int id : day.missionIds)
            missions.AddCompleted(id);
    // A rewind is already due, so a second rebuild is left out. The completed missions added above
    // remain, while the system events' flag stays untouched.
    if (GameState::needToRewind)
        co_return;
    auto settings = OfficeRewindSettings(true);
    settings->ignoreCharactersTracks = true;
    co_await RebuildLocations(firstMission, FindMission(newOfficeLastMission), settings);
    // Lowered after the rebuild, so that the system events can be checked against the new state.
    TransitEventManager::instance().systemEventsAlreadyChecked = false;
}

Routine SaveFixResetOffice::HandlePartiallyCompletedOffice(MissionNodePtr firstMission)
{
    // Counts one crystal for each level passed, whatever the player has spent: current level 81
    // gives 80. The lower bound covers a level of 0.
    const int earnedCrystals = std::max(0, PlayingData::instance().currentLevel() - 1);
    if (Controllers::stageDirector)
        Controllers::stageDirector->DelAllCharacters(true);
    // All saved characters go, not just the office's as in the finished case, since the rebuild
    // starts from a null mission and not from the office.
    GameState::saveData().locationsSetSaveData().characters.clear();
    GameState::DeleteLocationFiles(OfficeMapName);
    // A pending rewind skips the rebuild alone; the crystals and events below are still handled.
    if (!GameState::needToRewind)
        co_await RebuildLocations(nullptr, firstMission, OfficeRewindSettings(false));
    // Set after the rebuild, so this count replaces whatever the rebuild left. With the default
    // price of 63, 80 earned crystals leave 17, and 40 leave 0 instead of -23.
    GameState::SetVariable(std::max(0, earnedCrystals - requiredCrystalsToOffice), TypesOfVariable::Crystal);
    GameState::SetOfficeReset(true);
    // The pending system event is taken off the map's icons, if there is a map, and out of the
    // manager's values, before the lowered flag allows a new check.
    if (const auto& map = Controllers::locationMap())
        map->RemoveFromQuere(TypesOfEvents::SystemEvent, EventIconPosition::Right);
    auto& events = TransitEventManager::instance();
    events.PopSystemValue(TypesOfEvents::SystemEvent);
    events.systemEventsAlreadyChecked = false;
}

void SaveFixRestoreHalloween::Describe(Description<SaveFixRestoreHalloween>& d)
{
    d.Inherit<SaveFix>();
    d.Field("fountainId", &SaveFixRestoreHalloween::fountainId);
}

Routine SaveFixRestoreHalloween::Run()
{
    if (!SpecialOfferModule::GetIsBuySecondPack(GameEvent::Halloween))
        co_return;
    auto& player = GameState::saveData().playerSaveData();
    const int variantId = ChangingVariant::GetVariantId(GameEvent::Halloween);
    // A variant the player already has ends the fix here, with no second entry and no save.
    if (player.IsVariantPurchased(fountainId, variantId))
        co_return;
    player.AddPurchasedVariant(fountainId, variantId);
    // The player's part must be marked before SaveSync, so that the new variant counts as a change
    // to write.
    player.SetChanged();
    GameState::SaveSync(false, true);
}

}

template class engine::Registered<game::SaveFixConvertBundlesXmlToJson>;
template class engine::Registered<game::SaveFixResetOffice>;
template class engine::Registered<game::SaveFixRestoreHalloween>;
