#pragma once

namespace engine
{
class DrawList;
}

// The overdraw of a frame drawn whole, read from its recording: what the rasteriser is asked to cover, before any part of
// it is kept from the frame before.

namespace bench
{

/// How many screens of pixels the recording's triangles cover, one over another: the overdraw of a frame drawn whole.
double ScreensCovered(const engine::DrawList& list);
/// How many of those screens are blended with what lies beneath, as the device draws the recording now: all but those of
/// batches that cover wholly and read only opaque texels of their pictures' copies.
double ScreensBlended(const engine::DrawList& list);
/// How many layers of the recording lie over the whole screen: a backdrop or a veil, of one quad or of tiles side by side,
/// each counted once. A layer is made of large pieces drawn one after another, triangles of quads of a sixteenth of the
/// screen or more, that cover nearly every point of the screen (all but a hundredth of it, the seams and rims that a layer
/// may leave), each cut to its batch's clip; pieces covering it twice over in a row are two layers. A ground of cells or a
/// crowd of pictures that happens to fill the screen is no layer.
int FullScreenLayers(const engine::DrawList& list);

}
