#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// Pixels in memory, rows from the bottom up: premultiplied RGBA, or one channel.
struct Bitmap
{
    Bitmap() = default;
    Bitmap(int width, int height, int channels = 4);
    Bitmap(int width, int height, Color fill);

    /// Reads a PNG or JPEG file's bytes; throws when they are damaged.
    static Bitmap Decode(std::string_view bytes);
    std::string EncodeToPng() const;

    /// The straight-alpha colour of an RGBA pixel, counted from the bottom left.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> bytes;
};

}
