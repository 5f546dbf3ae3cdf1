/*
 * Holds a picture's size from the start and gets its pixels later, from one of three sources: a
 * loading function, a draw list that the device renders, or the latest picture of a stream.
 * Changes reach the device's copy in two ways: dropping the copy, or raising the revision beside a
 * record of the changed rows or a new streamed picture.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Archive.h"
#include "engine/base/Console.h"
#include "engine/describe/Description.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/backend/GraphicsDevice.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine
{

template class AssetKind<Texture>;

Texture::Texture(int width, int height, std::function<Bitmap()> load, Kind kind)
    : size(width, height), textureKind(kind), load(std::move(load))
{
}

Texture::Texture(int width, int height, std::shared_ptr<const DrawList> drawing)
    : size(width, height), drawList(std::move(drawing))
{
}

// Defined here because destroying the device's copy needs its full type, which the header only
// declares.
Texture::~Texture() = default;

AssetRef<Texture> Texture::Load(const AssetFile& file)
{
    const Data data = file.Json();
    const auto size = data["size"].As<Vec2i>();
    if (size.x <= 0 || size.y <= 0)
        data["size"].Fail("a texture cannot be empty");

    // The picture lies beside its description: "a/b.texture.json" leads to "a/b.png".
    const std::string path = file.path.substr(0, file.path.rfind(suffix)) + ".png";
    // The function runs after this call has returned, so it captures its own copies of what it
    // needs and nothing of the file by reference.
    return std::make_shared<Texture>(size.x, size.y, [files = file.pack.Files(), path, packName = file.pack.Name()] {
        try
        {
            return Bitmap::Decode(files->Read(path));
        }
        catch (const std::exception& error)
        {
            Console::Error(packName + "/" + path + ": " + error.what());
            // A picture that can't be read is reported and replaced by a single pixel, so the
            // error doesn't escape into the drawing that asked for it.
            return Bitmap(1, 1);
        }
    });
}

AssetRef<Texture> Texture::FromBitmap(Bitmap bitmap)
{
    // Read before the bitmap is moved into the function below, which returns a copy at each call
    // so that the pixels can be loaded again.
    const int width = bitmap.width;
    const int height = bitmap.height;
    return std::make_shared<Texture>(width, height, [bitmap = std::move(bitmap)] { return bitmap; });
}

const AssetRef<Texture>& Texture::White()
{
    static const auto white = FromBitmap(Bitmap(1, 1, Color{1, 1, 1, 1}));
    return white;
}

AssetRef<Texture> Texture::Streamed(Bitmap first)
{
    // The loading function is empty, and calling it would throw; the streamed flag makes
    // LoadBitmap return before it gets there.
    auto texture = std::make_shared<Texture>(first.width, first.height, std::function<Bitmap()>());
    texture->isStreamed = true;
    texture->streamedPixels = std::move(first);
    return texture;
}

Bitmap Texture::Replace(Bitmap pixels)
{
    if (!isStreamed || pixels.width != size.x || pixels.height != size.y || pixels.channels != streamedPixels.channels)
        throw std::invalid_argument("a streamed texture takes pictures of its own size only");
    ++revision;
    return std::exchange(streamedPixels, std::move(pixels));
}

Bitmap Texture::ReadPixels() const
{
    Bitmap picture;
    ReadPixels(picture);
    return picture;
}

void Texture::ReadPixels(Bitmap& picture) const
{
    if (drawList)
        GraphicsDevice::current().ReadPixels(*this, picture);
    else
        picture = LoadBitmap();
}

void Texture::Invalidate()
{
    onDevice.reset();
}

void Texture::LoadRowsWith(std::function<Bitmap(int first, int count)> rows)
{
    loadRows = std::move(rows);
}

void Texture::ChangeRows(int first, int count)
{
    if (!loadRows)
    {
        Invalidate();
        return;
    }
    first = std::clamp(first, 0, size.y);
    const int last = std::clamp(first + count, first, size.y);
    if (last == first)
        return;
    // An empty range means that nothing is waiting. Otherwise the two ranges merge into one that
    // spans both: rows 10 to 20 and then 40 to 45 become 10 to 45, the unchanged rows between
    // included.
    const bool noneBefore = lastRowChanged <= firstRowChanged;
    firstRowChanged = noneBefore ? first : std::min(firstRowChanged, first);
    lastRowChanged = noneBefore ? last : std::max(lastRowChanged, last);
    ++revision;
}

Vec2i Texture::shownSize() const
{
    // Multiplies before the whole-number division: a 1280 by 720 drawing on a screen 1080 high
    // becomes 1280 * 1080 / 720 = 1920 by 1080. Dividing first would round 1.5 down to 1.
    return followsScreen ? glm::max(size * Screen::height() / size.y, 1) : size;
}

Bitmap Texture::LoadBitmap() const
{
    if (isStreamed)
        return streamedPixels;
    Bitmap pixels = load();
    constexpr std::uint8_t wholly = 255;
    // Only pictures with four channels are searched, at bytes 3, 7, 11 and so on, and the first
    // alpha below 255 ends the search. Others, and empty ones, count as not opaque.
    bool covers = pixels.channels == 4 && !pixels.bytes.empty();
    for (std::size_t alpha = 3; covers && alpha < pixels.bytes.size(); alpha += 4)
        covers = pixels.bytes[alpha] == wholly;
    opaque = covers;
    return pixels;
}

}
