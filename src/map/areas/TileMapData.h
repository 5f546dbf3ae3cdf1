#pragma once

#include "core/Game.h"

#include <string>

namespace game
{

/// A layer of the map that the story may have hidden for good: it stays hidden when the map is built again.
class TileLayerController final : public Component
{
public:
    static void Describe(Description<TileLayerController>& d);
    void OnWake() override;

    static constexpr const char* unloadSuffix = "_Unload";
};

/// A tile placed by hand in an area's content, with the two names it was drawn under.
class IsometricTile final : public Component
{
public:
    static void Describe(Description<IsometricTile>& d);

    std::string first;
    std::string second;
    Ref<SpriteRenderer> sprite;
};

/// Defaults of the map that the figures and the saved records read, and the building of the manor's areas from their
/// Tiled maps.
struct TileMapLoader
{
    /// The area of a figure or a record that names none.
    static constexpr const char* defaultMapName = "01_Area";
    /// The tint of objects that lie in an area not yet opened.
    static constexpr Color hideColor{0.65f, 0.65f, 0.65f, 1.0f};
    /// Every area of the manor where it lies, each the drawing of its bundle.
    static constexpr const char* manorTemplate = "map/Manor";
    /// The name of the map's root, by which it is the map's group of areas.
    static constexpr const char* mapRootName = "Map";

    /// The map's root: the manor's areas with their grids, among the scenery round them. An area whose map is
    /// damaged or has no zone is logged with its file and left out; the others open.
    static Ref<SceneObject> LoadMap();
    /// Makes the root's bare children its areas, under its parts controller; one whose map fails goes, and a child with
    /// parts of its own is scenery and stays.
    static void BuildAreas(const Ref<SceneObject>& root);
    /// Gives the area object its grid from the Tiled map at the address ("01_street/01_Street"): the passability and fog
    /// maps, the exits, whether it is open, and its zone, which stops taps on it while it is closed. False, with an error
    /// that names the file, when the map cannot be read or has no zone.
    static bool BuildArea(const Ref<SceneObject>& area, const std::string& mapAddress);
    /// Where an area's Tiled map lies: in the bundle of its lower-cased name.
    static std::string AreaMapAddress(const std::string& areaName);
};

}
