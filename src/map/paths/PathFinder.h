#pragma once

#include "core/geometry/PointInArray.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace game
{
class PathNodePart;

/// Finds a walk over an area's sub-cells, round obstacles and other figures.
class PathFinder
{
public:
    using Parts = std::map<PointInArray, PathNodePart*>;
    using Path = std::vector<PathNodePart*>;

    /// The search the map uses. With scale the points are cells and the walk leads between their centres.
    static std::optional<Path> GetPathFast(const Parts& parts, PointInArray startPoint, PointInArray targetPoint, bool isFlying,
                                           bool scale);
    /// The exact search.
    static std::optional<Path> GetPath(const Parts& parts, PointInArray startPoint, PointInArray targetPoint, bool isFlying,
                                       bool scale);
    /// Exact walks between consecutive points, joined.
    static std::optional<Path> GetPath(const Parts& parts, const std::vector<PointInArray>& points, bool isFlying, bool scale);
    static bool ExistPass(const PathNodePart& from, const PathNodePart& to);

private:
    /// Reused by every expansion: there is one search at a time.
    static inline std::array<PathNodePart*, 9> neighboursContainer{};
};

}
