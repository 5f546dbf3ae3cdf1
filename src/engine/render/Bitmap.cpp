/*
 * Converts between image files and bottom-up pixel memory, and reads and writes single colours.
 * SDL surfaces run from the top down with straight alpha, so `Decode` flips the rows and
 * premultiplies, and `EncodeToPng` undoes both through `GetPixel`. Failures of SDL are thrown as
 * exceptions.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace engine
{
namespace
{

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Call it directly on the result of the SDL call, while SDL's error text still belongs to that
// call.
SurfacePtr OwnSurface(SDL_Surface* surface)
{
    if (!surface)
        throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

std::uint8_t* RowFromBottom(SDL_Surface& surface, int row)
{
    // Row 0 of a surface 4 high is its row 3. The pitch is used because surface rows may be padded
    // beyond `width * 4`.
    return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t(surface.h - 1 - row) * surface.pitch;
}

// Byte offset of a pixel: (3, 2) at width 10 gives (2 * 10 + 3) * 4 = 92. One-channel bitmaps are
// refused as well, since callers touch four bytes.
std::size_t PixelOffset(const Bitmap& bitmap, int x, int y)
{
    if (bitmap.channels != 4 || x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height)
        throw std::out_of_range(fmt::format("No colour at ({}, {}) of a {}x{} bitmap", x, y, bitmap.width, bitmap.height));
    return (std::size_t(y) * bitmap.width + x) * 4;
}

std::uint8_t ChannelByte(float value)
{
    // Rounds to the nearest byte, so 0.5 becomes 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}

// The vector zeroes its bytes, so a new RGBA bitmap is wholly transparent.
Bitmap::Bitmap(int width, int height, int channels)
    : width(width), height(height), channels(channels), bytes(std::size_t(width) * height * channels)
{
}

Bitmap::Bitmap(int width, int height, Color fill) : Bitmap(width, height)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(x, y, fill);
}

Bitmap Bitmap::Decode(std::string_view bytes)
{
    // SDL_TRUE hands the memory reader to the loader to close. The bytes themselves are only
    // borrowed, for the length of this call.
    auto surface = OwnSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the indexing below
    // relies on.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = OwnSurface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));

    Bitmap bitmap(surface->w, surface->h);
    std::uint8_t* to = bitmap.bytes.data();
    for (int y = 0; y < bitmap.height; ++y)
    {
        const std::uint8_t* from = RowFromBottom(*surface, y);
        for (int x = 0; x < bitmap.width; ++x, from += 4, to += 4)
        {
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>((from[channel] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return bitmap;
}

std::string Bitmap::EncodeToPng() const
{
    const auto surface = OwnSurface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y)
    {
        std::uint8_t* to = RowFromBottom(*surface, y);
        for (int x = 0; x < width; ++x)
        {
            // Back to straight alpha, as PNG stores it. A round trip may shift a colour slightly:
            // 100 at alpha 128 comes back as 199, not 200.
            const Color color = GetPixel(x, y);
            for (const float value : {color.r, color.g, color.b, color.a})
                *to++ = ChannelByte(value);
        }
    }

    std::string png;
    // A stream that appends to `png`, whose address travels in the user data. It has no close
    // function, so the save call must be told not to close it.
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &png;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (IMG_SavePNG_RW(surface.get(), &sink, SDL_FALSE) != 0)
        throw std::runtime_error(SDL_GetError());
    return png;
}

Color Bitmap::GetPixel(int x, int y) const
{
    const std::uint8_t* pixel = &bytes[PixelOffset(*this, x, y)];
    // At least 1, so that a transparent pixel doesn't divide by zero. Dividing byte by byte yields
    // 0 to 1 directly: 64 at alpha 128 is 0.5.
    const float alpha = std::max<float>(pixel[3], 1.0f);
    return {pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha, pixel[3] / 255.0f};
}

void Bitmap::SetPixel(int x, int y, Color color)
{
    std::uint8_t* pixel = &bytes[PixelOffset(*this, x, y)];
    for (const float value : {color.r * color.a, color.g * color.a, color.b * color.a, color.a})
        *pixel++ = ChannelByte(value);
}

}
