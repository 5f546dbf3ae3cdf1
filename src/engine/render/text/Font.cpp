#include "engine/render/text/Font.h"

#include "engine/assets/AssetPack.h"
#include "engine/base/Fault.h"
#include "engine/render/DrawingSettings.h"
#include "engine/render/Texture.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace engine
{
namespace
{

constexpr float subpixels = 64;

/// The width, in spaces, of a blank that typefaces often lack.
std::optional<float> BlankWidth(char32_t code)
{
    switch (code)
    {
    case U'\t':
        return 4.0f;
    case U'\u00A0':
        return 1.0f;
    case U'\u2009':
    case U'\u202F':
        return 0.55f;
    case U'\u00AD':
    case U'\u200B':
    case U'\uFEFF':
        return 0.0f;
    default:
        return code < U' ' ? std::optional(0.0f) : std::nullopt;
    }
}

/// The field is a little uneven, which large letters would show as a ragged edge.
std::uint8_t SmoothedLevel(const FT_Bitmap& field, int column, int row)
{
    int sum = 0;
    for (const int down : {-1, 0, 0, 1})
        for (const int across : {-1, 0, 0, 1})
            sum += field.buffer[std::clamp(row + down, 0, static_cast<int>(field.rows) - 1) * field.pitch +
                                std::clamp(column + across, 0, static_cast<int>(field.width) - 1)];
    return static_cast<std::uint8_t>((sum + 8) / 16);
}

}

/// The FreeType face, and the places of its glyphs on the atlas.
class Font::Face
{
public:
    explicit Face(std::string fileBytes) : bytes(std::move(fileBytes))
    {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        library.reset(opened);
        if (FT_New_Memory_Face(opened, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face) != 0)
            throw std::runtime_error("not a font");
        FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
        FT_Property_Set(opened, "sdf", "spread", &spread);
        FT_Property_Set(opened, "bsdf", "spread", &spread);
    }

    /// A glyph, and the rows of the atlas that its cell takes, none for a blank.
    struct Measured
    {
        Glyph glyph;
        int firstRow = 0;
        int rows = 0;
    };

    Measured Measure(char32_t code)
    {
        const auto blank = BlankWidth(code);
        const FT_UInt index = FT_Get_Char_Index(face, blank ? U' ' : code);
        if (FT_Load_Glyph(face, index, loadFlags) != 0)
            return {};
        const float advance = static_cast<float>(face->glyph->advance.x) / subpixels / pixelsPerEm;
        if (blank || face->glyph->outline.n_points == 0)
            return {{advance * blank.value_or(1)}};

        FT_BBox box;
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        const Vec2i low = Vec2i(glm::floor(Vec2(box.xMin, box.yMin) / subpixels)) - spread;
        const Vec2i size = Vec2i(glm::ceil(Vec2(box.xMax, box.yMax) / subpixels)) + spread - low;
        const auto place = Reserve(size);
        if (!place)
            return {{advance}};

        waiting.push_back({index, *place, low, size});
        const auto divided = [](Vec2 corner, Vec2 extent, float by) {
            return Rect{corner.x / by, corner.y / by, extent.x / by, extent.y / by};
        };
        return {{advance, divided(low, size, pixelsPerEm), divided(*place, size, atlasSize)}, place->y, size.y};
    }

    float Kerning(char32_t left, char32_t right) const
    {
        FT_Vector kerning{};
        if (FT_HAS_KERNING(face))
            FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNFITTED, &kerning);
        return static_cast<float>(kerning.x) / subpixels / pixelsPerEm;
    }

    /// The whole atlas, for the device to take. The face keeps only the rows that its glyphs fill, most of the atlas being
    /// empty: a few hundred kilobytes rather than four megabytes.
    Bitmap Rasterise()
    {
        PaintWaiting();
        Bitmap pixels(atlasSize, atlasSize, 1);
        std::ranges::copy(painted, pixels.bytes.begin());
        return pixels;
    }

    /// The atlas's rows from `first` up, `count` of them, with the glyphs measured since painted: what the device's copy
    /// takes of new glyphs, in place of the whole.
    Bitmap RasteriseRows(int first, int count)
    {
        PaintWaiting();
        Bitmap pixels(atlasSize, count, 1);
        const auto row = [this](int at) {
            return painted.begin() + static_cast<std::ptrdiff_t>(std::clamp(at, 0, shelfTop)) * atlasSize;
        };
        std::copy(row(first), row(first + count), pixels.bytes.begin());
        return pixels;
    }

private:
    struct Cell
    {
        FT_UInt index;
        Vec2i place;
        /// The cell's bottom left, in pixels from the pen.
        Vec2i low;
        Vec2i size;
    };

    static constexpr FT_Int32 loadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

    std::optional<Vec2i> Reserve(Vec2i size)
    {
        if (shelf.x + size.x > atlasSize)
            shelf = {0, shelfTop};
        if (shelf.y + size.y > atlasSize)
            return std::nullopt;
        Vec2i place = shelf;
        shelf.x += size.x;
        shelfTop = std::max(shelfTop, shelf.y + size.y);
        return place;
    }

    void PaintWaiting()
    {
        painted.resize(static_cast<std::size_t>(shelfTop) * atlasSize);
        for (const Cell& cell : waiting)
            Paint(cell);
        waiting.clear();
        painted.shrink_to_fit();
    }

    // The field is taken from the filled glyph, not its outline, whose overlapping strokes would leave seams.
    void Paint(const Cell& cell)
    {
        if (FT_Load_Glyph(face, cell.index, loadFlags | FT_LOAD_RENDER) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0)
            return;
        const FT_Bitmap& field = face->glyph->bitmap;
        for (int row = 0; row < static_cast<int>(field.rows); ++row)
            for (int column = 0; column < static_cast<int>(field.width); ++column)
            {
                const Vec2i at = Vec2i(face->glyph->bitmap_left + column, face->glyph->bitmap_top - 1 - row) - cell.low;
                if (at.x >= 0 && at.y >= 0 && at.x < cell.size.x && at.y < cell.size.y)
                    painted[(cell.place.y + at.y) * atlasSize + cell.place.x + at.x] = SmoothedLevel(field, column, row);
            }
    }

    std::string bytes;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    /// Owned by the library.
    FT_Face face = nullptr;

    Vec2i shelf{};
    int shelfTop = 0;
    std::vector<Cell> waiting;
    /// The atlas's rows from the bottom up to the top of its highest glyph.
    std::vector<std::uint8_t> painted;
};

Font::Font(std::string bytes)
    : face(std::make_shared<Face>(std::move(bytes))),
      atlas(std::make_shared<Texture>(
          atlasSize, atlasSize, [face = face] { return face->Rasterise(); }, Texture::Kind::DistanceField))
{
    atlas->LoadRowsWith([face = face](int first, int count) { return face->RasteriseRows(first, count); });
}

Font::~Font() = default;

template class AssetKind<Font>;

AssetRef<Font> Font::Load(const AssetFile& file)
{
    try
    {
        return std::make_shared<Font>(file.bytes);
    }
    catch (const std::runtime_error& error)
    {
        throw ContentError(file.label + ": " + error.what());
    }
}

const AssetRef<Font>& Font::Default()
{
    return DrawingSettings::Get().defaultFont;
}

const Font::Glyph& Font::GlyphOf(char32_t code)
{
    auto found = glyphs.find(code);
    if (found == glyphs.end())
    {
        const auto measured = face->Measure(code);
        found = glyphs.emplace(code, measured.glyph).first;
        // The device keeps its copy of the atlas and takes only the rows of the new glyph's cell.
        if (measured.rows > 0)
            atlas->ChangeRows(measured.firstRow, measured.rows);
    }
    return found->second;
}

float Font::Kerning(char32_t left, char32_t right) const
{
    return face->Kerning(left, right);
}

}
