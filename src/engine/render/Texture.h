#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>

namespace engine
{

class DeviceTexture;
class DrawList;

/// A picture that knows its size and how to come by its pixels, which it does only when a device draws it.
class Texture final : public Asset, public std::enable_shared_from_this<Texture>
{
public:
    enum class Kind
    {
        Color,
        /// One channel: the distance to the nearest edge of a glyph.
        DistanceField
    };

    Texture(int width, int height, std::function<Bitmap()> load, Kind kind = Kind::Color);
    /// What the list draws on a transparent ground.
    Texture(int width, int height, std::shared_ptr<const DrawList> drawing);
    ~Texture() override;

    static constexpr const char* suffix = ".texture.json";
    static AssetRef<Texture> Load(const AssetFile& file);
    static AssetRef<Texture> FromBitmap(Bitmap bitmap);
    static const AssetRef<Texture>& White();
    /// A picture that changes while it is shown, as a movie's does: it has no smaller copies, and the device takes each new
    /// picture in place of the old.
    static AssetRef<Texture> Streamed(Bitmap first);

    int width() const { return size.x; }
    int height() const { return size.y; }
    Kind kind() const { return textureKind; }

    Bitmap ReadPixels() const;
    /// The same into `picture`, whose memory serves again when it is of the same size.
    void ReadPixels(Bitmap& picture) const;
    /// Whether every pixel of the picture covers what lies behind it wholly, as its pixels showed when they were last
    /// loaded: false until then, and for a drawing or a streamed picture, whose pixels come and go.
    bool isOpaque() const { return opaque; }
    /// The pixels have changed: they are loaded anew at the next drawing.
    void Invalidate();
    /// How a texture whose pixels change a band of rows at a time comes by such a band: a picture of its width and `count`
    /// rows from `first` up.
    void LoadRowsWith(std::function<Bitmap(int first, int count)> loadRows);
    /// Rows `first` to `first + count` have changed and the others not (a font's atlas takes each new glyph so): the device
    /// keeps its copy and takes only the rows that changed at the next drawing. Without a way to load rows, as `Invalidate`.
    void ChangeRows(int first, int count);
    /// For a streamed texture: takes the next picture, of the same size, and gives back the one it replaces, so that its
    /// memory serves again.
    Bitmap Replace(Bitmap pixels);
    /// For a drawing made at the screen's size: when that changes, it is drawn anew at the new density and stays sharp.
    void FollowScreenDensity() { followsScreen = true; }
    /// Has the device hold the picture at its own size from its first drawing on, beside the smaller copies drawn: for a
    /// page drawn at its size now and then in the middle of play (the goal icons swell as a goal is counted), whose file
    /// would be decoded again just then.
    void KeepWhole() { keptWhole = true; }

private:
    friend class GlDevice;

    const DrawList* drawing() const { return drawList.get(); }
    Bitmap LoadBitmap() const;
    Vec2i shownSize() const;

    Vec2i size;
    Kind textureKind = Kind::Color;
    bool followsScreen = false;
    bool keptWhole = false;
    bool isStreamed = false;
    /// Counts the pictures of a streamed texture, and the changes of rows of one that loads rows, so that the device knows
    /// when its copy is old.
    std::uint64_t revision = 0;
    Bitmap streamedPixels;
    std::function<Bitmap()> load;
    std::function<Bitmap(int first, int count)> loadRows;
    /// The rows changed since the device's copy last took its pixels, from the first up to but not including the last.
    mutable int firstRowChanged = 0;
    mutable int lastRowChanged = 0;
    std::shared_ptr<const DrawList> drawList;
    mutable std::unique_ptr<DeviceTexture> onDevice;
    mutable bool opaque = false;
};

}
