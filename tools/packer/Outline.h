#pragma once

#include "AtlasLayout.h"

namespace packer
{
using Path = std::vector<std::array<double, 2>>;

/// The edges between the cells of a grid that are in and those that are out, as closed paths with the inside on their
/// left, straightened until no corner lies further than `tolerance` from the line that replaces it. Cell (0, 0) is the
/// bottom left; a path's points are corners of cells.
std::vector<Path> TraceOutline(int width, int height, const std::function<bool(int x, int y)>& isIn, double tolerance);

/// Adds to the sprite files of the page the outlines that their drawings ask for, in world units about each pivot.
void AddOutlines(const Page& page, const std::string& png, Entries& entries);
}
