#pragma once

namespace game
{

class UnitedCellMap;

/// Outlines a group of boards, round its holes too. Each piece goes to the board of the cell that it belongs to; along a seam,
/// each board gets a glimpse of its neighbour's cells in place of a frame.
void GenerateFrames(const UnitedCellMap& map);

}
