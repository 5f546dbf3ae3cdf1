#pragma once

#include "Outline.h"

namespace packer
{
/// A convex polygon of at most eight corners, counter-clockwise in the pixels of a grid (0, 0 at its bottom left), that holds
/// every cell that shows and the reach of filtering round it, within the grid; empty when the whole rectangle would do as
/// well.
Path TightHull(int width, int height, const std::function<bool(int x, int y)>& shows);

/// Gives the sprite files of the page the hulls of what they show, as fractions of their rectangles, for drawing fewer
/// transparent pixels.
void AddHulls(const Page& page, const std::string& png, Entries& entries);
}
