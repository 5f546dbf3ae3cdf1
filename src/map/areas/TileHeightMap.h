#pragma once

#include "core/geometry/PointInArray.h"

#include <functional>
#include <map>
#include <vector>

namespace game
{

/// A tile of a passability or fog map, with the height of its cell.
struct TileBaseWithHeight
{
    /// The tile's index in its set; none for an empty place.
    int Tile = -1;
    int Height = 0;
};

/// Called for each tile of a passability or fog map while an area scans it.
using TileSetter = std::function<void(int x, int y, const TileBaseWithHeight& tile)>;
/// Called for each tile of an area's fine map.
using TileSetterParts = std::function<void(int x, int y, int tile)>;

/// One raised cell of a map's height list.
struct TileHeight
{
    static void Describe(Description<TileHeight>& d);

    int x = 0;
    int y = 0;
    int height = 0;
};

/// The heights of the raised cells of a tile map; a cell that is not listed is at 0.
class TileHeightMap final : public Component
{
public:
    static void Describe(Description<TileHeightMap>& d);

    /// A cell listed twice is reported, and its later entry counts.
    std::map<PointInArray, int> tiles() const;

    std::vector<TileHeight> _tiles;
};

}
