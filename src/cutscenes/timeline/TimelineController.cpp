/*
 * Sets the map up for a cutscene and puts it back afterwards. PreInit opens the areas and adds
 * characters, sprites and effects. StartRoutine then binds the director's outputs and clears the
 * bystanders away, and OnDestroy removes what the lists mark for deletion, sends the bystanders
 * elsewhere and shows them. The content lists drive both ends: their add flags are read before the
 * scene, their delete flags after it. During an instant rewind the bystanders and listed sprites
 * are left alone, and characters too if the settings say so.
 */
#include "cutscenes/timeline/TimelineController.h"
#include "cutscenes/tracks/TrackWork.h"

#include "boot/loading/Controllers.h"
#include "boot/start/GameBuildConfig.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/StageDirector.h"
#include "core/geometry/PointToMove.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "cutscenes/timeline/TimelineLocationChangesFinalizer.h"
#include "cutscenes/tracks/movetotile/MoveToTileTrack.h"
#include "engine/audio/AudioSource.h"
#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/kinds/AudioTrack.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "objects/scene/SceneObjectScriptController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "story/script/ActionScript.h"

#include <algorithm>
#include <charconv>

namespace game
{
namespace
{

// Missing settings count as no rewind.
bool IsInstantRewind()
{
    const auto& settings = LuaController::rewindSettings();
    return settings && settings->isInstantlyRewindActive;
}

// Needs both flags: ignoreCharactersTracks alone, without an instant rewind, changes nothing.
bool IgnoresCharacters()
{
    const auto& settings = LuaController::rewindSettings();
    return settings && settings->isInstantlyRewindActive && settings->ignoreCharactersTracks;
}

// Marks the area's record in the save as changed; an area without a record is passed over.
void MarkAreaChanged(const std::string& mapName)
{
    if (auto* location = GameState::saveData().locationsSetSaveData().Find(mapName))
        location->SetChanged();
}

/// "Bench#2" gives 2; no id, or one that is not a whole number of at least 0,
/// gives none.
std::optional<int> IdOf(const std::string& name)
{
    const auto hash = name.find('#');
    if (hash == std::string::npos)
        return std::nullopt;
    std::string_view idText = std::string_view(name).substr(hash + 1);
    // Text after a second "#" is cut off, so "Bench#2#left" still gives 2.
    idText = idText.substr(0, idText.find('#'));
    int id = -1;
    const auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    // The whole text must be used up by the number: "Bench#2a" stops at the "a" and gives none, as
    // do "Bench#", "Bench#-1" and a number too large for an int.
    if (idText.empty() || error != std::errc() || end != idText.data() + idText.size() || id < 0)
        return std::nullopt;
    return id;
}

/// Where a figure that the scene brings onto an area first stands: the cell of its first walk in that area, as the story's
/// wait for a figure places one that has no cell yet; else the area's centre, or else one of its doors. None when the area
/// has none of them.
std::optional<PointInArray> ArrivalCell(const Ref<PlayableDirector>& director, const std::string& name, const std::string& area)
{
    if (director && director->timeline)
        for (const auto& track : director->timeline->tracks)
        {
            // A track belongs to the figure named before its first dot: "Anna.Walk" is a track of
            // "Anna", and a name without a dot counts whole.
            if (TrackWork::ClassOf(*track) != typeid(MoveToTileTrack) || track->name.substr(0, track->name.find('.')) != name)
                continue;
            // The first target in the wanted area wins, in the order of tracks, clips and points;
            // targets in other areas are skipped.
            for (const auto& clip : track->clips)
                if (const auto* walk = dynamic_cast<const MoveToTileClip*>(clip.get()))
                    for (const auto& target : walk->targetPoints)
                        if (target && target->GetTargetMapString() == area)
                            return target->GetPointInArray();
        }
    const auto partMap = LocationMapController::GetPartMapToMove(area, true);
    if (!partMap || partMap->connectorList.empty())
        return std::nullopt;
    const auto centre = partMap->connectorList.find("Center");
    // Without a "Center" entry the first connector in the list serves.
    return centre != partMap->connectorList.end() ? centre->second : partMap->connectorList.begin()->second;
}

} // namespace

void TimelineController::Describe(Description<TimelineController>& d)
{
    d.Inherit<TimelineControllerBase>();
    d.Field("behavioursToRunAfterMission", &TimelineController::behavioursToRunAfterMission);
    d.Field("characterAddRemoveSettings", &TimelineController::characterAddRemoveSettings);
    d.Field("objectAddRemoveSettings", &TimelineController::objectAddRemoveSettings);
    d.Field("mapActivateSettings", &TimelineController::mapActivateSettings);
    d.Field("effectAddRemoveSettings", &TimelineController::effectAddRemoveSettings);
}

std::vector<std::string> TimelineController::GetUsedCharacterNames() const
{
    return UsedCharacterNamesOfTimeline();
}

// The areas are opened first, so that what follows is placed on areas already asked for.
void TimelineController::PreInit()
{
    ActivateMaps();
    AddCharacters();
    AddObjects();
    AddEffects();
}

void TimelineController::OnStart()
{
    StartCoroutine(StartRoutine());
}

// Runs as a coroutine because replacing the audio clips can take several frames. The steps after
// that wait happen once it is over.
Routine TimelineController::StartRoutine()
{
    // A director that is already set is kept.
    if (!director)
        director = GetComponent<PlayableDirector>();
    RebindOutputs();
    if (!IsInstantRewind())
    {
        // Done in builds whose config has SoundManagerBuild set, and awaited before the bystanders
        // are touched.
        if (const auto& config = GameBuildConfig::instance(); config && config->SoundManagerBuild)
            co_await StartCoroutine(ReplaceAudioClipsToLocalFiles());
        // Stopped first and hidden second, so that no bystander goes on acting out of sight.
        BlockAllOtherCharacters();
        DisappearAllOtherCharacters();
    }
    // With sound switched off, the sources bound to the timeline's audio tracks are muted one by
    // one, as the timeline drives them directly. This relies on RebindOutputs having run.
    if (SoundManager::instantiated() && !SoundManager::instance()->soundEnabled() && director && director->timeline)
        for (const auto& track : director->timeline->tracks)
            if (TrackWork::ClassOf(*track) == typeid(tracks::AudioTrack))
                if (const auto source = director->TargetOf(*track).As<AudioSource>())
                    source->SetMute(true);
    // Set last, so that it holds true once binding, clip replacement and muting are all done.
    isInitialized = true;
}

// Undoes the scene in order: location changes and characters' cells are settled while the scene's
// figures still exist, then the listed characters, sprites and effects go, and the base class is
// torn down after that.
void TimelineController::OnDestroy()
{
    ResetCameraRotation();
    TimelineLocationChangesFinalizer(director).Process();
    SetCurrentPointsInCharacters();
    DisableAnimators();
    // The controllers may already be gone when the object is destroyed, hence the checks here and
    // in the Remove methods.
    if (Controllers::lua)
        Controllers::lua->FreePeople(LuaController::mainStreamId);
    RemoveCharacters();
    RemoveObjects();
    RemoveEffects();
    // The same condition as in StartRoutine, as a rewind hid nobody. The bystanders are moved
    // before they are shown, so they reappear in their new places.
    if (!IsInstantRewind())
    {
        OutAllOtherCharacter(true);
        AppearAllOtherCharactersBack();
    }
    TimelineControllerBase::OnDestroy();
    // Missing settings count as permission to run the behaviours.
    if (const auto& settings = ExternalSettingsDefinition::instance(); !settings || settings->runBackgroundBehavioursInDestroy)
        TryRunBackgroundBehavioursIfNeed();
}

// Returns true once there is a list and a stage director to hand it to, even if some entries are
// null and skipped.
bool TimelineController::TryRunBackgroundBehavioursIfNeed()
{
    if (behavioursToRunAfterMission.empty() || !Controllers::stageDirector)
        return false;
    for (const auto& behaviour : behavioursToRunAfterMission)
        if (behaviour)
            Controllers::stageDirector->EnqueueBehaviourForCharacters(behaviour);
    return true;
}

void TimelineController::ResetCameraRotation()
{
    if (Controllers::mainCamera)
        Controllers::mainCamera->Owner().SetEuler(Vec3(0.0f));
}

// The content lists.

void TimelineController::ActivateMaps()
{
    if (!Controllers::lua)
        return;
    for (const auto& entry : mapActivateSettings)
        Controllers::lua->MapActivate(entry.mapName);
}

// Goes by the names that the timeline uses, not by the settings list, which here merely names the
// area. A figure already known to the stage director or found in the scene is left as it is, so no
// second one appears.
void TimelineController::AddCharacters()
{
    if (IgnoresCharacters())
        return;
    if (!Controllers::stageDirector)
        return LegacyAddCharacters();
    const std::string currentMap = Controllers::lua ? Controllers::lua->currentMapName : std::string();
    for (const auto& name : GetUsedCharacterNames())
    {
        if (Controllers::stageDirector->GetCharacter(name))
            continue;
        // The name is compared again, so a result found under a different name does not count as
        // this character.
        if (const auto existing = FindObject(name);
            existing && existing->Name() == name && existing->GetComponent<CharacterBaseScriptController>())
            continue;
        std::string area = currentMap;
        // The first entry with this name and the add flag decides; without one, or with an empty
        // map, the current map stands.
        const auto entry = std::find_if(characterAddRemoveSettings.begin(), characterAddRemoveSettings.end(),
                                        [&](const auto& settings) { return settings.name == name && settings.add; });
        if (entry != characterAddRemoveSettings.end() && !entry->map.empty())
            area = entry->map;
        // Not on the map yet: it comes in where the scene first wants it, not on the area's corner.
        const Ref<PlayableDirector> source = director ? director : GetComponent<PlayableDirector>();
        if (const auto cell = ArrivalCell(source, name, area))
            LocationMapController::AddCharacter(name, area, area, Vec2{0.0f}, *cell, 0, 0.0f, 0);
        else
            LocationMapController::AddCharacter(name, area, 0, 0.0f, 0);
    }
}

// The way of adding when there is no stage director: it follows the settings list and its add
// flags instead of the timeline's names.
void TimelineController::LegacyAddCharacters()
{
    const std::string currentMap = Controllers::lua ? Controllers::lua->currentMapName : std::string();
    for (const auto& entry : characterAddRemoveSettings)
    {
        if (!entry.add || !NeedToAddCharacter(entry))
            continue;
        const std::string area = entry.map.empty() ? currentMap : entry.map;
        LocationMapController::AddCharacter(entry.name, area, area, 0, 0.0f, 0);
        MarkAreaChanged(entry.map);
    }
}

// Without the unique flag an entry adds its character even if one of that name exists. With it, an
// object of the same name that is no character does not stand in the way.
bool TimelineController::NeedToAddCharacter(const CharacterAddRemoveSettings& characterSettings) const
{
    if (!characterSettings.unique)
        return true;
    const auto existing = FindObject(characterSettings.name);
    return !existing || !existing->GetComponent<CharacterBaseScriptController>();
}

// Serves both ends of the scene: load picks the entries with the add flag, otherwise those with
// the delete flag. An entry with both is loaded before and unloaded after.
void TimelineController::ChangeListedSprites(bool load)
{
    if (!Controllers::lua || IsInstantRewind())
        return;
    for (const auto& entry : objectAddRemoveSettings)
    {
        if (load ? !entry.add : !entry.delete_)
            continue;
        std::vector<Ref<SceneObjectScriptController>> objects;
        // "Bench#2" means that one object, while "Bench" means every map object of the name. An id
        // that IdOf rejects, as in "Bench#x", is cut off and treated like plain "Bench".
        if (IdOf(entry.name))
        {
            if (const auto found = FindObjectOnScene(entry.name, &typeid(SceneObjectScriptController)))
                if (const auto object = found.As<SceneObjectScriptController>())
                    objects.push_back(object);
        }
        else
            for (const auto& object : FindSceneObjectsWithName(entry.name.substr(0, entry.name.find('#'))))
                if (const auto mapObject = object->GetComponent<SceneObjectScriptController>())
                    objects.push_back(mapObject);
        for (const auto& object : objects)
            SetSpriteLoaded(object, load);
    }
}

// The flag changes before the call, so that Load or Unload already finds the object in its new
// state.
void TimelineController::SetSpriteLoaded(const Ref<SceneObjectScriptController>& object, bool load)
{
    object->loadSprite = load;
    if (load)
        object->Load();
    else
        object->Unload();
}

void TimelineController::AddObjects()
{
    ChangeListedSprites(true);
}

void TimelineController::RemoveObjects()
{
    ChangeListedSprites(false);
}

// The script action carries the effect in resourceName and its holder in name; RemoveEffects fills
// the same two fields to name what it deletes.
void TimelineController::AddEffects()
{
    if (!Controllers::lua)
        return;
    for (const auto& entry : effectAddRemoveSettings)
    {
        if (!entry.add)
            continue;
        ActionScript action;
        action.resourceName = entry.name;
        action.name = entry.parent;
        action.tag = entry.idle;
        action.folder = entry.folder;
        Controllers::lua->AddEffect(action, nullptr, false);
    }
}

// Skips the same rewinds as AddCharacters, so characters that were not added for the scene are not
// deleted after it.
void TimelineController::RemoveCharacters()
{
    if (!Controllers::lua || IgnoresCharacters())
        return;
    for (const auto& entry : characterAddRemoveSettings)
    {
        if (!entry.delete_)
            continue;
        ActionScript action;
        action.name = entry.name;
        action.boolValue = true;
        Controllers::lua->CharacterDelete(action, LuaController::mainStreamId);
        MarkAreaChanged(entry.map);
    }
}

void TimelineController::RemoveEffects()
{
    if (!Controllers::lua)
        return;
    for (const auto& entry : effectAddRemoveSettings)
    {
        if (!entry.delete_)
            continue;
        ActionScript action;
        action.name = entry.parent;
        action.resourceName = entry.name;
        Controllers::lua->DeleteEffect(action, nullptr);
    }
}

// The list of scene objects is gathered on the first search and reused while it is not empty, so
// objects created later are missed. Those destroyed since are skipped by the null check.
std::vector<Ref<SceneObject>> TimelineController::FindSceneObjectsWithName(const std::string& name)
{
    if (sceneObjects.empty())
        findAllSceneObjects();
    std::vector<Ref<SceneObject>> found;
    for (const auto& object : sceneObjects)
        if (object && object->Name() == name)
            found.push_back(object);
    return found;
}

} // namespace game
template class engine::Registered<game::TimelineController>;
