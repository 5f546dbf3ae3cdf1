/*
 * Brings up the map's areas and keeps them reachable by name through
 * LocationMapController::partMaps. Areas are built first; the save is applied to the scene's
 * objects afterwards, because building an area can turn on the isLoad flag that the restore reads.
 * Lightweight areas can later be swapped for full copies, and each copy goes through the same
 * build. The editing operations take a separate path through InitInEditor, and LoadAllMaps also
 * raises the shared id counter past the ids it finds.
 */
#include "map/areas/MapPartsController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "core/log/Logger.h"
#include "core/services/EventManager.h"
#include "engine/base/Strings.h"
#include "engine/describe/Description.h"
#include "engine/scene/Scene.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "map/hub/LocationMapEditController.h"
#include "objects/base/ObjectBaseScriptController.h"
#include "state/GameState.h"
#include "state/records/LocationsSetSaveData.h"
#include "state/records/SaveData.h"

namespace game
{
namespace
{
/// The map belongs to the editing scene while the editing tool is there.
void KeepUnlessEditing(const Component& component)
{
    if (!FindComponent<LocationMapEditController>(true))
        KeepAcrossScenes(component.Owner().Root());
}

void SendLoad(const Ref<PartMapController>& partMap)
{
    // A null area is passed over, so callers may hand in list entries unchecked.
    if (partMap)
        partMap->Owner().BroadcastMessage("Load");
}

/// What a deleted object's area raises, and what the object answers to.
constexpr const char* deletionEventSuffix = "DestoyObject";
// Sent to the deletion event's listeners as its second argument.
constexpr float deletionSeconds = 0.2f;
}

void MapPartsController::Describe(Description<MapPartsController>& d)
{
    d.Field("partMapControllers", &MapPartsController::partMapControllers);
    d.Operation("LoadAllMaps", &MapPartsController::LoadAllMaps);
    d.Operation("UnloadAllMapsAndCheckLayers", &MapPartsController::UnloadAllMapsAndCheckLayers);
}

void MapPartsController::OnWake()
{
    KeepUnlessEditing(*this);
}

void MapPartsController::InitMaps()
{
    for (const auto& partMap : partMapControllers)
    {
        // An empty slot is reported and skipped, so it does not keep the remaining areas from
        // being built.
        if (!partMap)
        {
            Logger::LogError("PartMap is null in MapPartsController");
            continue;
        }
        InitMap(partMap);
    }
}

void MapPartsController::InitMap(const Ref<PartMapController>& partMap)
{
    if (!partMap)
        return;
    // Init runs before the two broadcasts, so the area's cells and exits exist when its objects
    // answer them. The area is then registered under its object's name; a second area with the
    // same name would take over the entry.
    partMap->Init();
    partMap->Owner().BroadcastMessage("InitEventsSystem");
    partMap->Owner().BroadcastMessage("InitClickPoints");
    LocationMapController::partMaps[partMap->Owner().Name()] = partMap;
}

void MapPartsController::LoadSaveDataToMaps()
{
    // The restore is passed over in a new game and, through isLoadedFromSave, on a repeated call.
    // The Load message at the end goes out either way.
    if (!GameState::isNewGame() && !GameState::isLoadedFromSave)
    {
        auto& locations = GameState::saveData().locationsSetSaveData();
        std::vector<const LocationSaveData*> records;
        // Records are gathered from areas with isLoad set, so those of closed areas are not
        // applied here.
        for (const auto& partMap : partMapControllers)
            if (partMap && partMap->isLoad)
                records.push_back(&GameState::FindOrLoadLocation(partMap->Owner().Name()));

        // A record fits an object when name, id and current map all agree; a missing name or map
        // in the record is compared as an empty string.
        for (const auto& object : FindComponents<ObjectBaseScriptController>(true))
            for (const LocationSaveData* location : records)
                for (const CharacterOrObject& record : location->sceneObjectsList)
                    // An object that matches several records takes each of them in turn.
                    if (object && object->Owner().Name() == record.name.value_or("") && object->CompareId(record.id) &&
                        object->currentMapName == record.mapName.value_or(""))
                        object->Init(record, LocationMapController::engineTileWidth, LocationMapController::engineTileHeight,
                                     false, true);

        // Deletions are raised after the restore. Deleting "Box" with id 3 on map "Hall" raises
        // "HallDestoyObject" with "Box_3" as its first argument.
        for (const DeletedObject& deleted : locations.deletedObjectsList)
            EventManager::Invoke(deleted.mapName + deletionEventSuffix, std::any(deleted.name + "_" + std::to_string(deleted.id)),
                                 std::any(deletionSeconds), std::any(true));
        GameState::isLoadedFromSave = true;
    }
    for (const auto& partMap : partMapControllers)
        SendLoad(partMap);
}

Routine MapPartsController::ReplaceMaps(bool callLoadOnMaps)
{
    // A copy: each replacement changes the list.
    const std::vector<Ref<PartMapController>> areas = partMapControllers;
    // Each swap is awaited before the next begins, so the areas are loaded and replaced one at a
    // time.
    for (const auto& partMap : areas)
        co_await ReplaceMap(partMap, callLoadOnMaps);
}

Routine MapPartsController::ReplaceMap(Ref<PartMapController> partMap, bool callLoadOnMap)
{
    // Null and full areas end here, so passing the whole list touches nothing but the lightweight
    // ones.
    if (!partMap || !partMap->isLightweight)
        co_return;
    const std::string name = partMap->Owner().Name();
    // The bundle carries the area's name in lower case, while the asset inside keeps the name as
    // written.
    const auto load = AssetBundlesManager::instance()->LoadResourceAsync<SceneObject>(ToLower(name), name);
    co_await load.coroutine();
    const auto source = load.asset();
    // Nothing has been changed yet at this point, so a failed load leaves the lightweight area in
    // place and working as before.
    if (!source || !source->GetComponent<PartMapController>())
        co_return;

    const auto copy = Instantiate(source, OwnerRef());
    copy->SetLocalPosition(partMap->Owner().LocalPosition());
    // The copy must carry the old name, since partMaps, the saved location and the effects' parent
    // are all matched by it.
    copy->SetName(name);
    const auto full = copy->GetComponent<PartMapController>();
    // The full area joins the list and takes over the name before the old one is destroyed, so a
    // lookup by name during the waits below finds the new area. It goes to the end of the list,
    // which changes the order.
    partMapControllers.push_back(full);
    LocationMapController::partMaps[name] = full;
    std::erase(partMapControllers, partMap);
    const auto old = partMap->OwnerRef();
    Destroy(old);
    // The build waits until the old object's reference reads null, and then one frame more, so
    // that the two areas are not both there when InitMap broadcasts.
    co_await Until([old] { return !old; });
    co_await NextFrame();

    InitMap(full);
    if (callLoadOnMap)
        SendLoad(full);
    if (GameState::isNewGame())
        co_return;
    // Effects saved under this area are added again to the new copy, those of type 0 alone. Each
    // is handled as a loop copy, so changes made to it do not reach the save.
    for (Effect effect : GameState::saveData().locationsSetSaveData().effectsList)
        if (effect.parent == name)
        {
            LocationMapController::ReplaceFolder(effect);
            if (effect.type == 0)
                LocationMapController::AddEffect(effect.parent, effect.name, effect.folder, effect.idleAnimation, false);
        }
}

void MapPartsController::LoadAllMaps()
{
    for (const auto& partMap : partMapControllers)
        if (partMap)
            partMap->InitInEditor();
    GetNextId();
}

void MapPartsController::GetNextId()
{
    // The maximum starts from the current nextId, so the counter never goes down, and each id is
    // read after LoadForce. With nextId at 0 and ids 4 and 7, nextId ends at 8 and the next
    // getID() returns 9.
    for (const auto& object : FindComponents<ObjectBaseScriptController>(true))
    {
        object->LoadForce();
        nextId = std::max(nextId, object->id);
    }
    ++nextId;
}

void MapPartsController::UnloadAllMapsAndCheckLayers()
{
    // Areas are initialised first, which registers each of them in partMaps before any object is
    // told to unload.
    for (const auto& partMap : partMapControllers)
        if (partMap)
        {
            partMap->InitInEditor();
        }
    for (const auto& object : FindComponents<ObjectBaseScriptController>(true))
        object->Unload();
}

void MapPartsController::GetSpriteInEditor(const std::string&, const std::string&, const std::function<void(AssetRef<Sprite>)>&)
{
}

void MapGlobalParentController::OnWake()
{
    KeepUnlessEditing(*this);
}

void MapGlobalParentController::SetEnabled(bool enabled)
{
    // Acts on the owning object, not on this component alone.
    Owner().SetActive(enabled);
}

}

template class engine::Registered<game::MapPartsController>;
