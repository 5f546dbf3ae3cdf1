#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine
{

class Texture;

/// A typeface. Its glyphs are distance fields on one texture, so one copy serves every size and outline.
class Font final : public Asset
{
public:
    struct Glyph
    {
        /// In ems.
        float advance = 0;
        /// The quad to draw, in ems from the pen on the baseline; empty for a blank.
        Rect area{};
        Rect uv{};
    };

    /// Takes a TrueType or OpenType file's bytes; throws when they are damaged.
    explicit Font(std::string bytes);
    ~Font() override;

    static constexpr const char* suffix = ".ttf";
    static AssetRef<Font> Load(const AssetFile& file);
    /// The font that the resources' drawing settings name.
    static const AssetRef<Font>& Default();

    /// Measures the glyph; it is rasterised only when the texture is drawn.
    const Glyph& GlyphOf(char32_t code);
    /// In ems.
    float Kerning(char32_t left, char32_t right) const;
    const Texture* texture() const { return atlas.get(); }

    /// The level of the distance field this many ems outside a glyph's edge.
    static float LevelAt(float swell) { return 128.0f / 255 * (1 - swell * pixelsPerEm / spread); }
    /// How much the level would change over the whole width of the texture.
    static constexpr float Steepness() { return 128.0f / 255 / spread * atlasSize; }

private:
    class Face;

    /// Room for some 800 glyphs.
    static constexpr int atlasSize = 2048;
    static constexpr int pixelsPerEm = 64;
    /// How far from an edge the field reaches, in pixels.
    static constexpr int spread = 12;

    std::shared_ptr<Face> face;
    std::shared_ptr<Texture> atlas;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}
