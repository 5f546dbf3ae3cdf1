#pragma once

#include "core/Game.h"

#include <functional>
#include <string>
#include <vector>

namespace game
{
class PartMapController;

/// The map's root: it builds its areas, restores their objects from the save, and swaps a lightweight area for its
/// full version once that is downloaded.
class MapPartsController final : public Component
{
public:
    static void Describe(Description<MapPartsController>& d);
    /// Outlives the scene, unless the map is being edited.
    void OnWake() override;

    void InitMaps();
    void InitMap(const Ref<PartMapController>& partMap);
    /// Applies the save to the objects, then loads every area.
    void LoadSaveDataToMaps();
    Routine ReplaceMaps(bool callLoadOnMaps);
    Routine ReplaceMap(Ref<PartMapController> partMap, bool callLoadOnMap);
    /// A new identifier for an object placed by the editing tools.
    static int getID() { return ++nextId; }

    void LoadAllMaps();
    void GetNextId();
    void UnloadAllMapsAndCheckLayers();
    void GetSpriteInEditor(const std::string& atlasName, const std::string& spriteName,
                           const std::function<void(AssetRef<Sprite>)>& callback);

    std::vector<Ref<PartMapController>> partMapControllers;
    static inline int nextId = 0;
};

/// A root of the map's scenery that the story shows and hides as one.
class MapGlobalParentController final : public Component
{
public:
    /// Outlives the scene, unless the map is being edited.
    void OnWake() override;
    void SetEnabled(bool enabled);
};

}
