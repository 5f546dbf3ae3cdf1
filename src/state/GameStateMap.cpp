// The map's side of the save: what its figures and objects are now, the objects removed for good, and its effects.

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/player/PlayerController.h"
#include "core/log/Logger.h"
#include "engine/scene/Scene.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"
#include "objects/changing/ChangingObjectMaskScriptController.h"
#include "objects/changing/ChangingPrefabController.h"
#include "objects/prefab/PrefabObjectController.h"
#include "state/GameState.h"
#include "state/files/GameVersion.h"
#include "state/records/DictionarySaveData.h"
#include "state/records/LocationsSetSaveData.h"
#include "state/records/LocationsToCapture.h"
#include "state/records/SaveData.h"
#include "story/MissionList.h"

#include <algorithm>
#include <utility>

namespace game
{
namespace
{
// A null controller and an inactive map both count as no map. The captures below replace whole
// lists, so a save made without this test while no map stands could overwrite good records with
// empty ones.
bool MapIsUp()
{
    return Controllers::Map && Controllers::Map->ActiveInHierarchy();
}

/// Every active object of exactly that class on the map, recorded by its own kind.
template <class Kind>
void CaptureKind(const std::string& mapName, std::vector<CharacterOrObject>& records)
{
    // The exact match keeps an object of a derived class out of its base's pass, so the passes in
    // SaveLocation cannot record one object twice.
    for (const auto& object : FindComponentsOfExactClass<Kind>())
        if (object->currentMapName == mapName)
            records.emplace_back().InitTo(*object);
}

/// The parent as it is, or its text before the first "_" (an effect on "Lamp_3" belongs to Lamp).
bool ParentMatches(const std::string& recorded, const std::string& parentName)
{
    // Without a "_" the search gives npos and substr returns the whole text, so the second test
    // just repeats the first. With "Lamp_3" recorded, both "Lamp_3" and "Lamp" match; with "Lamp"
    // recorded, "Lamp_3" does not. Only the first "_" cuts: "Lamp_3_a" matches "Lamp" but not
    // "Lamp_3".
    return recorded == parentName || recorded.substr(0, recorded.find('_')) == parentName;
}
}

// Captures in three steps: the player into its own record, the other characters into a list built
// anew, then each location that was asked for or is marked as changed or new. Does nothing while
// no map is up, and that test must come before the queue of names is taken, or the names would be
// lost without a capture.
void GameState::SaveLocationData()
{
    if (!MapIsUp())
        return;
    LocationsSetSaveData& set = saveData().locationsSetSaveData();
    if (const auto& player = Controllers::Player)
    {
        // Over the record as it stands, so that what others wrote into it stays.
        CharacterOrObject hero = set.GetCharacter(&LocationsSetSaveData::player);
        hero.InitTo(*player);
        set.SetCharacter(&LocationsSetSaveData::player, std::move(hero));
    }
    else
        Logger::LogError("Controllers.locationMap.player is null");
    // The list is rebuilt from the figures that stand on the map now, so a character that is gone
    // drops out and a repeated save adds no duplicates. The player is skipped because its record
    // is kept apart.
    set.characters.clear();
    for (const auto& character : FindComponents<CharacterBaseScriptController>())
        if (!character.Is<PlayerController>())
            set.characters.emplace_back().InitTo(*character);
    // Taking the queue also empties it. The loop below adds the marked locations that are not in
    // it yet: a queue of A and B with B and C marked gives A, B, C, each captured once.
    std::vector<std::string> toCapture = LocationsToCapture::Take();
    for (const LocationSaveData& location : set.locationSaveDataList)
        if ((location.isChanged || location.firstRUN) && std::ranges::find(toCapture, location.name) == toCapture.end())
            toCapture.push_back(location.name);
    // Captures start only after the walk over the location list has ended, because SaveLocation
    // looks up or loads locations and changes the marks which that walk reads.
    for (const std::string& name : toCapture)
        SaveLocation(name);
    set.SetChanged();
}

// Replaces a location's object records with what stands on the map under that name now. It can be
// called alone or from SaveLocationData.
void GameState::SaveLocation(const std::string& name)
{
    if (!MapIsUp())
        return;
    LocationSaveData& location = FindOrLoadLocation(name);
    // Cleared first because the passes below only append: objects that have left the map would
    // otherwise stay recorded, and the others would be recorded once more at each save.
    location.sceneObjectsList.clear();
    CaptureKind<SceneObjectScriptController>(name, location.sceneObjectsList);
    CaptureKind<PrefabObjectController>(name, location.sceneObjectsList);
    CaptureKind<ChangingObjectScriptController>(name, location.sceneObjectsList);
    CaptureKind<ChangingPrefabController>(name, location.sceneObjectsList);
    CaptureKind<ChangingObjectMaskScriptController>(name, location.sceneObjectsList);
    location.SetChanged();
    // SaveLocationData picks up every location with this mark, so leaving it set would capture the
    // location again at each save.
    location.firstRUN = false;
    // The capture has met any waiting request. When SaveLocationData calls, the queue is already
    // empty and this changes nothing.
    LocationsToCapture::Remove(name);
}

namespace
{
// The list is built at the first call, so a name can be added at any time, even during static
// initialization. Add, Remove and Take share this one list.
std::vector<std::string>& AreasToCapture()
{
    static std::vector<std::string> areas;
    return areas;
}
}

// A name that already waits is not added again, so the list holds no duplicates and keeps the
// order of the first requests.
void LocationsToCapture::Add(const std::string& area)
{
    if (std::ranges::find(AreasToCapture(), area) == AreasToCapture().end())
        AreasToCapture().push_back(area);
}

void LocationsToCapture::Remove(const std::string& area)
{
    std::erase(AreasToCapture(), area);
}

// Hands the names over and leaves an empty list behind: a second call gets nothing until Add runs
// again. The caller must capture what it takes, as no other record of the requests remains.
std::vector<std::string> LocationsToCapture::Take()
{
    return std::exchange(AreasToCapture(), {});
}

// An object already in the list is not recorded twice, but its location goes through
// ChangeLocation in either case.
void GameState::DeleteObject(int id, const std::string& mapName, const std::string& name)
{
    const DeletedObject deleted{name, mapName, id};
    if (!FindObjectInDeleteObject(deleted))
        saveData().locationsSetSaveData().deletedObjectsList.push_back(deleted);
    ChangeLocation(mapName);
}

bool GameState::FindObjectInDeleteObject(const DeletedObject& newDeletedObject)
{
    const auto& deleted = saveData().locationsSetSaveData().deletedObjectsList;
    return std::ranges::find(deleted, newDeletedObject) != deleted.end();
}

// An effect is known by type, name, parent and id together. If all four match a record, the call
// ends there and neither saves nor shows anything, even when the folder or idle animation differs;
// ChangeOnLocation is the way to give a recorded effect another idle animation.
void GameState::AddOnLocation(int type, const std::string& parentName, const std::string& /*mapName*/,
                              const std::string& effectName, const std::string& folder, const std::string& idle, int id,
                              bool async)
{
    auto& effects = saveData().locationsSetSaveData().effectsList;
    if (std::ranges::any_of(effects, [&](const Effect& effect) {
            return effect.type == type && effect.name == effectName && effect.parent == parentName && effect.id == id;
        }))
        return;
    effects.push_back(
        {.name = effectName, .parent = parentName, .folder = folder, .idleAnimation = idle, .id = id, .type = type});
    saveData().locationsSetSaveData().SetChanged();
    // Only type 0 is put on the map here; the other types are just recorded.
    if (type == 0)
        LocationMapController::AddEffect(parentName, effectName, folder, idle, async);
}

// The id takes no part in the match, so two effects that differ only by id both get the new
// animation. The parent must match in full, unlike in DeleteFromLocation. Only the record changes,
// not the effect on the map.
void GameState::ChangeOnLocation(int type, const std::string& parentName, const std::string& /*mapName*/,
                                 const std::string& effectName, const std::string& idle)
{
    for (Effect& effect : saveData().locationsSetSaveData().effectsList)
        if (effect.type == type && effect.name == effectName && effect.parent == parentName)
        {
            effect.idleAnimation = idle;
            saveData().locationsSetSaveData().SetChanged();
        }
}

// The record must match by type, name and id, but the parent may be given in short: "Lamp" also
// removes an effect recorded on "Lamp_3".
void GameState::DeleteFromLocation(int type, const std::string& parentName, const std::string& /*mapName*/,
                                   const std::string& effectName, int id)
{
    auto& effects = saveData().locationsSetSaveData().effectsList;
    const auto removed = std::erase_if(effects, [&](const Effect& effect) {
        return effect.type == type && effect.name == effectName && effect.id == id && ParentMatches(effect.parent, parentName);
    });
    if (removed > 0)
        saveData().locationsSetSaveData().SetChanged();
    // Off the map too, recorded or not: the story may remove an effect that an older save never kept.
    if (type == 0)
        LocationMapController::DeleteEffect(parentName, effectName, false);
}

void GameState::ClearEffectsList()
{
    auto& effects = saveData().locationsSetSaveData().effectsList;
    // The effects leave the map before the list is cleared, since the records are what gives their
    // parents and names.
    for (const Effect& effect : effects)
        LocationMapController::DeleteEffect(effect.parent, effect.name, false);
    effects.clear();
    saveData().locationsSetSaveData().SetChanged();
}

// Starts the story anew in three steps: copy what the player keeps, replace the records with fresh
// ones, write the copies back. A new value that must survive a reset needs both a copy above the
// replacement and a line that restores it below.
void GameState::ResetMissions(bool setMissionsResetFlag)
{
    using Saved = DictionarySaveData;
    const bool withBundles = AssetBundlesManager::isInstantiated();
    // Raised before the reads, because some getters answer with a default while no save counts as
    // loaded: GetPlayerName(true) would give an empty name, and the player's own would be lost.
    saveIsLoaded = true;

    // What the player keeps: the crystals that the levels won so far brought, and everything else that is not the story.
    const int level = Saved::currentLevel();
    // At level 8 with 3 crystals this gives 3 + 7 = 10. Level 1 adds nothing, and the max keeps a
    // lower level from taking crystals away.
    const int crystals = GetVariable(TypesOfVariable::Crystal) + std::max(0, level - 1);
    const int lives = GetVariable(TypesOfVariable::Heart);
    // The check runs first because it switches off a bonus whose time is over; only one that still
    // runs is carried across.
    const std::optional<DateTime> infiniteLives = CheckInfinityLivesTime() > 0 ? TryGetInfinityLivesEndTime() : std::nullopt;
    const int coins = GetVariable(TypesOfVariable::Coin);
    const bool music = Saved::music();
    const bool sound = Saved::sound();
    const DateTime startTime = Saved::startTime();
    const int boosters[] = {Saved::booster1Count(), Saved::booster2Count(), Saved::booster3Count(), Saved::mortarCount()};
    const int locale = GetIntGlobalVariable("Locale", -1);
    const int capital = Saved::capital();
    const int ratingLevel = Saved::lastLevelWhenEstimateShown();
    const bool ratingAnswer = Saved::userAlreadyEstimated();
    const std::string playerName = GetPlayerName(true);
    const int dailyRewards = Saved::dailyRewards();
    const DateTime lastDay = Saved::lastDay();
    const std::vector<int> usedBonuses = Saved::usedBonuses();

    // From here on the old values exist only in the copies above.
    DeleteLocationsFiles();
    saveData().locationsSetSaveData() = LocationsSetSaveData();
    saveData().dictionarySaveData() = DictionarySaveData();
    CharacterOrObject& player = saveData().locationsSetSaveData().player;
    player.mapName = newGameMapName;
    player.Set(CharacterOrObject::x, newGamePlayerCell.x);
    player.Set(CharacterOrObject::y, newGamePlayerCell.y);

    SetVariable(crystals, TypesOfVariable::Crystal);
    // During infinite lives the copy holds infiniteHearts, not a real count. The fresh records
    // have no such bonus yet, so SetVariable limits the number to maxHearts.
    SetVariable(lives, TypesOfVariable::Heart);
    // The overload that takes a date keeps the exact end. The one that takes hours would count
    // them from now and drop part of a minute.
    if (infiniteLives)
        SetInfinityLives(*infiniteLives);
    SetVariable(coins, TypesOfVariable::Coin);
    Saved::music.Set(music);
    Saved::sound.Set(sound);
    Saved::startTime.Set(startTime);
    Saved::booster1Count.Set(boosters[0]);
    Saved::booster2Count.Set(boosters[1]);
    Saved::booster3Count.Set(boosters[2]);
    Saved::mortarCount.Set(boosters[3]);
    SetIntGlobalVariable("Locale", locale);
    Saved::currentLevel.Set(level);
    Saved::capital.Set(capital);
    Saved::lastLevelWhenEstimateShown.Set(ratingLevel);
    Saved::userAlreadyEstimated.Set(ratingAnswer);
    // Passes false, as the SaveSync at the end writes everything together.
    SetPlayerName(playerName, false);
    Saved::dailyRewards.Set(dailyRewards);
    Saved::lastDay.Set(lastDay);
    Saved::usedBonuses.Set(usedBonuses);
    SetStringGlobalVariable("Version", GameVersion::GetCurrentVersion().BuildVersion);

    if (withBundles)
    {
        MissionList::Load(true);
        LocaleController::instance().LoadBundlesLocalization(Locale::notSet);
    }
    saveData().locationsSetSaveData().SetChanged();
    saveData().dictionarySaveData().SetChanged();
    if (setMissionsResetFlag)
        SetMissionsReset(true);
    SaveSync(false, true);
    // Lowered only after the write. Until it is raised again, getters that test it give their
    // defaults, such as day 1 from GetCurrentDay.
    saveIsLoaded = false;
}

}
