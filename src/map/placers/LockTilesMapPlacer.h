#pragma once

#include "core/geometry/PointInArray.h"

#include <optional>
#include <string>
#include <vector>

namespace game
{
class LocationMapController;
class ObjectBaseScriptController;

/// Keeps figures off the sub-cells under something placed on an area, for as long as it stands there.
class LockTilesMapPlacer : public Component
{
public:
    static void Describe(Description<LockTilesMapPlacer>& d);
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The area whose sub-cells the points name.
    virtual std::string GetCurrentMapName() = 0;
    /// The point that a listed point actually locks.
    virtual Vec2i ProcessLockedPoint(Vec2i point) { return point; }
    virtual void TakeTile(Vec2i point);
    virtual void ReleaseTile(Vec2i point);
    virtual void TakeTiles();
    virtual void ReleaseTiles();
    virtual void LocationMap_Initialized();

    void AddTile(Vec2i point);
    /// Releases the last equal point; false when none is listed.
    bool TryRemoveTile(Vec2i point);

    std::optional<std::vector<PointInArray>> objectPoints;
    std::optional<std::vector<Vec2i>> lockedPoints;

private:
    /// Takes the points once the map is ready, now or when it says so.
    void HookMap();

    /// The map whose readiness this placer waits for.
    Ref<LocationMapController> hookedMap;
};

/// Locks the sub-cells under a map object, in the object's area.
class ObjectMapPlacer final : public LockTilesMapPlacer
{
public:
    static void Describe(Description<ObjectMapPlacer>& d);
    void OnWake() override;

    std::string GetCurrentMapName() override;
    void TakeTiles() override;
    void ReleaseTiles() override;

    Ref<ObjectBaseScriptController> controller;
};

/// Locks sub-cells of an area that content or a caller names.
class SimpleEffectMapPlacer : public LockTilesMapPlacer
{
public:
    static void Describe(Description<SimpleEffectMapPlacer>& d);

    std::string GetCurrentMapName() override { return currentMapName; }
    void SetCurrentMapName(const std::string& mapName) { currentMapName = mapName; }

    std::string currentMapName;
};

/// Locks the one sub-cell under an effect's sprite, once the map is ready.
class EffectMapPlacer final : public SimpleEffectMapPlacer
{
public:
    static void Describe(Description<EffectMapPlacer>& d);
    void OnWake() override;

    Vec2i ProcessLockedPoint(Vec2i point) override;
    void TakeTile(Vec2i point) override;
    void ReleaseTile(Vec2i point) override;
    void LocationMap_Initialized() override;

    Ref<SpriteRenderer> spriteRenderer;
    Vec2i currentPointInArray{0};
    bool isSet = false;
};

}
