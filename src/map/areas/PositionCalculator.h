#pragma once

#include "core/Game.h"

#include <string>

namespace game
{
class PartMapController;

/// Turns an area's cells into world points and depths: x steps right and up, y left and up, and depth falls with x + y.
class PositionCalculator
{
public:
    /// For the map's default area.
    PositionCalculator();
    explicit PositionCalculator(const Ref<PartMapController>& partMap) : partMap(partMap) {}
    /// That area, or the default one when no area has the name.
    explicit PositionCalculator(const std::string& mapName);

    static Vec3 directionX();
    static Vec3 directionY();

    Vec3 Get(int x, int y);
    /// Sub-cells take the depth of their cell, so z is left to the caller.
    Vec3 GetPart(int fineX, int fineY);
    float GetZ(int x, int y);
    /// Of the cell under the point; (0, 0) when none holds it.
    float GetZ(float x, float y);
    Vec3 Get(float x, float y);
    /// The cell's place when the world point is (0, 0), and the cell's depth when the cell is not (0, 0).
    Vec3 Get(float x, float y, int cellX, int cellY);
    /// Spreads the figures on one cell over its spots, by the cell's place count.
    Vec3 GetForCharacter(int x, int y);
    Vec3 GetForCharacter(float x, float y);
    Vec3 GetForCharacter(float x, float y, int cellX, int cellY);

    bool isPartMap() const { return static_cast<bool>(partMap); }

    Ref<PartMapController> partMap;
    bool logShown = false;
};

}
