// What stands on the map keeps the figures off its sub-cells for as long as it is there and enabled.
#include "map/placers/LockTilesMapPlacer.h"

#include "boot/loading/Controllers.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "objects/base/ObjectBaseScriptController.h"

#include <algorithm>

namespace game
{
namespace
{
// False also while no map is registered; OnEnable and OnDisable then leave the tiles alone, and
// LocationMap_Initialized takes them later if the placer is enabled.
bool MapIsReady()
{
    const auto& map = Controllers::locationMap();
    return map && map->isReady;
}
}

void LockTilesMapPlacer::Describe(Description<LockTilesMapPlacer>& d)
{
    d.Field("objectPoints", &LockTilesMapPlacer::objectPoints);
    d.Field("lockedPoints", &LockTilesMapPlacer::lockedPoints);
}

void LockTilesMapPlacer::OnWake()
{
    if (Enabled())
        OnEnable();
    // The subscription lasts as long as the placer, because the registered map can be replaced:
    // the handler leaves the old map before HookMap turns to the new one.
    Controllers::LocationMapSet.Add(this, [this](const Ref<LocationMapController>& previous) {
        if (previous)
            previous->Initialized.Remove(this);
        HookMap();
    });
    HookMap();
}

void LockTilesMapPlacer::HookMap()
{
    const auto& map = Controllers::locationMap();
    // Remembered even when it is not ready yet, so that OnDestroy unsubscribes from the map that
    // was hooked, whatever Controllers holds by then.
    hookedMap = map;
    if (!map)
        return;
    if (map->isReady)
        LocationMap_Initialized();
    else
        map->Initialized.Add(this, [this] { LocationMap_Initialized(); });
}

void LockTilesMapPlacer::OnEnable()
{
    if (MapIsReady())
        TakeTiles();
}

void LockTilesMapPlacer::OnDisable()
{
    if (MapIsReady())
        ReleaseTiles();
}

void LockTilesMapPlacer::OnDestroy()
{
    // Both handlers capture this as a raw pointer, so they have to go before the placer does; the
    // tiles are given back last, through the virtual ReleaseTiles.
    if (hookedMap)
        hookedMap->Initialized.Remove(this);
    Controllers::LocationMapSet.Remove(this);
    ReleaseTiles();
}

void LockTilesMapPlacer::LocationMap_Initialized()
{
    if (Enabled())
        TakeTiles();
}

void LockTilesMapPlacer::TakeTile(Vec2i point)
{
    const Vec2i locked = ProcessLockedPoint(point);
    if (const std::string area = GetCurrentMapName(); !area.empty())
        LocationMapController::SetNotPath(area, locked.x, locked.y, true);
}

void LockTilesMapPlacer::ReleaseTile(Vec2i point)
{
    const Vec2i locked = ProcessLockedPoint(point);
    if (const std::string area = GetCurrentMapName(); !area.empty())
        LocationMapController::SetPath(area, locked.x, locked.y, true);
}

void LockTilesMapPlacer::TakeTiles()
{
    if (!objectPoints || !lockedPoints)
        return;
    for (const Vec2i& point : *lockedPoints)
        TakeTile(point);
}

void LockTilesMapPlacer::ReleaseTiles()
{
    if (!objectPoints || !lockedPoints)
        return;
    for (const Vec2i& point : *lockedPoints)
        ReleaseTile(point);
}

void LockTilesMapPlacer::AddTile(Vec2i point)
{
    if (!lockedPoints)
        lockedPoints.emplace();
    lockedPoints->push_back(point);
    TakeTile(point);
}

bool LockTilesMapPlacer::TryRemoveTile(Vec2i point)
{
    if (!lockedPoints)
        return false;
    const auto last = std::find(lockedPoints->rbegin(), lockedPoints->rend(), point);
    if (last == lockedPoints->rend())
        return false;
    ReleaseTile(point);
    // The search ran from the back, and next(last).base() turns the reverse iterator into a
    // forward one to the same element: in {A, B, A} a search for A erases index 2 and keeps index
    // 0.
    lockedPoints->erase(std::next(last).base());
    return true;
}

void ObjectMapPlacer::Describe(Description<ObjectMapPlacer>& d)
{
    d.Inherit<LockTilesMapPlacer>();
}

void ObjectMapPlacer::OnWake()
{
    controller = GetComponent<ObjectBaseScriptController>();
    // Without its object the placer has nothing to stand for, and waits for no map.
    if (controller)
        LockTilesMapPlacer::OnWake();
}

std::string ObjectMapPlacer::GetCurrentMapName()
{
    // Asked again if the reference is still empty; with no object the name is empty, and TakeTile
    // and ReleaseTile then mark nothing.
    if (!controller)
        controller = GetComponent<ObjectBaseScriptController>();
    return controller ? controller->currentMapName : std::string();
}

void ObjectMapPlacer::TakeTiles()
{
    // OnEnable, OnDisable and OnDestroy can still arrive when OnWake found no controller, so the
    // condition is repeated here.
    if (controller)
        LockTilesMapPlacer::TakeTiles();
}

void ObjectMapPlacer::ReleaseTiles()
{
    if (controller)
        LockTilesMapPlacer::ReleaseTiles();
}

void SimpleEffectMapPlacer::Describe(Description<SimpleEffectMapPlacer>& d)
{
    d.Inherit<LockTilesMapPlacer>();
    d.Field("currentMapName", &SimpleEffectMapPlacer::currentMapName);
}

void EffectMapPlacer::Describe(Description<EffectMapPlacer>& d)
{
    d.Inherit<SimpleEffectMapPlacer>();
    d.Field("spriteRenderer", &EffectMapPlacer::spriteRenderer);
}

void EffectMapPlacer::OnWake()
{
    currentPointInArray = ProcessLockedPoint({0, 0});
    SimpleEffectMapPlacer::OnWake();
    AddTile(currentPointInArray);
}

// The result depends on where the owner stands now, not on the argument, which names a sub-cell
// taken earlier. A call can therefore free a sub-cell as well as answer.
Vec2i EffectMapPlacer::ProcessLockedPoint(Vec2i point)
{
    // The sub-cell under the foot of the sprite: its pivot, measured up from the bottom of its picture.
    Vec2 pivot{0.0f};
    if (spriteRenderer && spriteRenderer->sprite)
    {
        const Sprite& sprite = *spriteRenderer->sprite;
        const Vec2 size = sprite.bounds().Size();
        // The divisor is at least 1, so a picture of no size causes no division by zero: a pivot.y
        // of 0.5 gives 0.25 for a height of 0.5 and stays 0.5 for a height of 2.
        pivot = sprite.pivot() * size / glm::max(Vec2{1.0f}, size);
    }
    const Vec3 foot = Owner().Position() + Vec3{0.0f, -pivot.y, 0.0f};
    const auto area = LocationMapController::partMaps.find(currentMapName);
    const Vec2i under = area == LocationMapController::partMaps.end() || !area->second
                            ? Vec2i{0}
                            : area->second->GetPointInArray(foot, false, true).position();
    // A sub-cell left behind by a move is freed on the area itself, so that freeing it asks for no new point.
    if (isSet && point != under && point != Vec2i{0} && !currentMapName.empty())
        LocationMapController::SetPath(currentMapName, point.x, point.y, true);
    currentPointInArray = under;
    return under;
}

void EffectMapPlacer::TakeTile(Vec2i point)
{
    // Set before the point is processed, so that a move is noticed: with (5, 3) listed and the
    // effect now over (6, 3), the call frees (5, 3) and stores (6, 3).
    isSet = true;
    // No sub-cell under the effect: (0, 0) marks none, and the middle of cell (0, 0) stays free.
    if (ProcessLockedPoint(point) == Vec2i{0})
        return;
    // The base asks ProcessLockedPoint again; the stored point now equals the one found, so the
    // second call frees nothing.
    SimpleEffectMapPlacer::TakeTile(currentPointInArray);
}

void EffectMapPlacer::ReleaseTile(Vec2i point)
{
    isSet = true;
    if (ProcessLockedPoint(point) == Vec2i{0})
        return;
    SimpleEffectMapPlacer::ReleaseTile(currentPointInArray);
}

void EffectMapPlacer::LocationMap_Initialized()
{
    SimpleEffectMapPlacer::LocationMap_Initialized();
}

}

template class engine::Registered<game::ObjectMapPlacer>;
template class engine::Registered<game::SimpleEffectMapPlacer>;
template class engine::Registered<game::EffectMapPlacer>;
