#pragma once

#include "engine/render/Bitmap.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine
{

class DrawList;
class Texture;

/// A device's copy of a texture, which the texture owns.
class DeviceTexture
{
public:
    virtual ~DeviceTexture() = default;
};

/// Turns draw lists into pixels.
class GraphicsDevice
{
public:
    virtual ~GraphicsDevice() = default;

    /// The window's device while one is open, else a silent one.
    static GraphicsDevice& current();
    /// None goes back to the silent device.
    static void SetCurrent(GraphicsDevice* device);

    /// Draws the list into this rectangle of the window, in pixels from its bottom left.
    virtual void Show(const DrawList& list, const Rect& viewport) = 0;
    Bitmap ReadPixels(const Texture& texture)
    {
        Bitmap picture;
        ReadPixels(texture, picture);
        return picture;
    }
    /// Reads the texture's pixels into `picture`, whose memory serves again when it is of the same size already: a reading
    /// each frame (a film, a benchmark) neither allocates nor clears one.
    virtual void ReadPixels(const Texture& texture, Bitmap& picture) = 0;
    /// What the device's copies of textures hold, in bytes.
    virtual std::size_t TextureBytes() const { return 0; }
    /// The textures that the device holds copies of now, each by its name with the bytes of its copy.
    virtual std::vector<std::pair<std::string, std::size_t>> TexturesHeld() const { return {}; }
    /// With `whole`, readings of the screen are drawn whole, nothing kept of the picture before: as the first frame of a
    /// scene, one after a window closes or one while the camera moves is drawn.
    virtual void SetReadingsDrawnWhole(bool /*whole*/) {}
};

}
