#pragma once

#include "core/geometry/PointInArray.h"

namespace game
{

/// A direction to face, or a part of a map.
enum class DirPart
{
    Top,
    TopRight,
    Right,
    TopLeft,
    Center,
    DownRight,
    Left,
    DownLeft,
    Down
};

/// A cell of a map area that a script sends a character to.
class PointToMove final : public SettingsAsset
{
public:
    static void Describe(Description<PointToMove>& d);

    const std::string& GetName() const { return name; }
    /// The area's name; empty when the index is outside the table of areas.
    std::string GetTargetMapString() const;
    PointInArray GetPointInArray() const { return {TargetPoint.x, TargetPoint.y}; }

    int TargetMapIndex = 0;
    Vec2i TargetPoint{0};
    DirPart currentDir = DirPart::Top;
};

}
