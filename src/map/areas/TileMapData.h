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

/// Defaults of the map that the figures and the saved records read.
struct TileMapLoader
{
    /// The area of a figure or a record that names none.
    static constexpr const char* defaultMapName = "01_Area";
    /// The tint of objects that lie in an area not yet opened.
    static constexpr Color hideColor{0.65f, 0.65f, 0.65f, 1.0f};
};

}
