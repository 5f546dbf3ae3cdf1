#pragma once

#include "Outline.h"
#include "engine/render/Bitmap.h"

namespace packer
{
/// A convex polygon of at most eight corners, counter-clockwise in the pixels of a grid (0, 0 at its bottom left), that holds
/// every cell that shows and the reach of filtering round it, within the grid; empty when the whole rectangle would do as
/// well.
Path TightHull(int width, int height, const std::function<bool(int x, int y)>& shows);

/// How many texels round the rectangle (left, bottom, width, height) of the picture, itself wholly opaque, are opaque too,
/// up to `mostOpaqueReach`: what filtering may read of a sprite drawn there. -1 when the rectangle itself is not, 0 when
/// only it is.
constexpr int mostOpaqueReach = 16;
int OpaqueReach(const engine::Bitmap& pixels, int left, int bottom, int width, int height);

/// Gives the sprite files of the page the hulls of what they show, as fractions of their rectangles, for drawing fewer
/// transparent pixels; and, to a sprite opaque as far as filtering reaches round it, that reach (`opaqueReach`), so that
/// it is drawn without blending whatever else its page holds.
void AddHulls(const Page& page, const std::string& png, Entries& entries);
}
